/*
 * Applies a macro to each item of an argument list, by a recursion that the preprocessor does not
 * allow directly: each step leaves a postponed call to itself, and each rescan expands one more.
 */
#pragma once

/// Expands to `macro(context, item)` for each of up to 85 items.
#define ENGINE_FOR_EACH(macro, context, ...) \
    __VA_OPT__(ENGINE_RESCAN(ENGINE_FOR_EACH_STEP(macro, context, __VA_ARGS__)))

#define ENGINE_FOR_EACH_STEP(macro, context, first, ...) \
    macro(context, first) __VA_OPT__(ENGINE_FOR_EACH_AGAIN ENGINE_PARENTHESES(macro, context, __VA_ARGS__))
#define ENGINE_FOR_EACH_AGAIN() ENGINE_FOR_EACH_STEP
// Kept apart from the name before it, so that the name is not yet a call while its own step is
// being expanded.
#define ENGINE_PARENTHESES ()
// Each level makes four calls and adds one scan of its own: 4 * 1 + 1 = 5, 4 * 5 + 1 = 21, 4 * 21
// + 1 = 85.
#define ENGINE_RESCAN(...) ENGINE_RESCAN_21(ENGINE_RESCAN_21(ENGINE_RESCAN_21(ENGINE_RESCAN_21(__VA_ARGS__))))
#define ENGINE_RESCAN_21(...) ENGINE_RESCAN_5(ENGINE_RESCAN_5(ENGINE_RESCAN_5(ENGINE_RESCAN_5(__VA_ARGS__))))
#define ENGINE_RESCAN_5(...) ENGINE_RESCAN_1(ENGINE_RESCAN_1(ENGINE_RESCAN_1(ENGINE_RESCAN_1(__VA_ARGS__))))
#define ENGINE_RESCAN_1(...) __VA_ARGS__

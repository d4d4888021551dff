#pragma once

#include "engine/core/enum.h"

namespace Quillane {

/// The languages that texts come in. The numbers are stored in the preferences, and leave room for others.
enum class ESystemLanguage : int {
    Arabic = 1,
    English = 10,
    French = 14,
    German = 15,
    Indonesian = 20,
    Italian = 21,
    Japanese = 22,
    Korean = 23,
    Portuguese = 28,
    Russian = 30,
    Spanish = 34,
    Thai = 36,
    Turkish = 37,
    ChineseSimplified = 40,
    ChineseTraditional = 41,
    Unknown = 42,
};
ENGINE_ENUM(ESystemLanguage, Arabic, English, French, German, Indonesian, Italian, Japanese, Korean, Portuguese,
            Russian, Spanish, Thai, Turkish, ChineseSimplified, ChineseTraditional, Unknown)

}  // namespace Quillane

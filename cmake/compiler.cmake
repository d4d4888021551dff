if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    message(FATAL_ERROR "GCC 12 and older free temporaries inside co_await twice. Use clang 19 (scripts/build does).")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Rewards and damage are rounded up from float products, so a fused multiply-add would change them.
add_compile_options(-ffp-contract=off -Wall -Wextra -Wno-missing-field-initializers)
# Debian 12's standard library trips this warning inside its own stable_sort.
add_compile_options(-Wno-deprecated-declarations)
# A system update can rewrite a header with the same bytes and a new time. A precompiled header that the compiler
# cache hands back would then be refused for the time alone; comparing the contents keeps it usable.
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    add_compile_options(-fpch-validate-input-files-content)
endif()

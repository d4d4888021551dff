find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(Boost 1.81 REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
pkg_check_modules(Yaml REQUIRED IMPORTED_TARGET yaml-cpp)
pkg_check_modules(TinyGltf REQUIRED IMPORTED_TARGET tinygltf)
pkg_check_modules(Platform REQUIRED IMPORTED_TARGET sdl2 SDL2_image glesv2 freetype2 openal libcrypto libzstd)
# The web client is opened by name on the first request (engine/platform/curl_library.h): only its headers are
# built against, and the program does not link it.
pkg_check_modules(Curl REQUIRED libcurl)
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)

# What the engine's headers show, and so all that the layers above it may include.
add_library(public_libraries INTERFACE)
target_link_libraries(public_libraries INTERFACE Boost::headers fmt::fmt glm::glm Threads::Threads)
target_include_directories(public_libraries INTERFACE ${PROJECT_SOURCE_DIR}/src)

# What stays behind them.
add_library(engine_libraries INTERFACE)
target_include_directories(engine_libraries SYSTEM INTERFACE ${RECAST_INCLUDE_DIR} ${Curl_INCLUDE_DIRS})
target_link_libraries(engine_libraries INTERFACE PkgConfig::Platform PkgConfig::Yaml PkgConfig::TinyGltf
                      nlohmann_json::nlohmann_json CLI11::CLI11 Recast Detour meshoptimizer ${CMAKE_DL_LIBS})

# Builds for 64-bit ARM Linux with clang against Debian's arm64 packages, installed beside the host's through
# multiarch (scripts/install-packages puts them there). The programs run here under qemu-user.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

set(CMAKE_CXX_COMPILER clang++-19)
set(CMAKE_CXX_COMPILER_TARGET aarch64-linux-gnu)

# Debian's yaml-cpp headers cannot be installed for two architectures at once, so the host's serve, and the
# pkg-config file beside this one names the arm64 library.
set(PKG_CONFIG_EXECUTABLE aarch64-linux-gnu-pkg-config CACHE FILEPATH "")
set(ENV{PKG_CONFIG_PATH} ${CMAKE_CURRENT_LIST_DIR}/aarch64-linux-gnu)

find_program(TARNWICK_QEMU qemu-aarch64-static REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${TARNWICK_QEMU} -L /)

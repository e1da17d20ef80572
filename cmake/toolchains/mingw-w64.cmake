# Cross-builds for 64-bit Windows with Debian's MinGW-w64 compilers (the posix thread model,
# which the framework's std::thread users need). Used by scripts/build-windows.sh.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(QRVL_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${QRVL_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${QRVL_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${QRVL_MINGW_TRIPLET}-windres)

# Libraries and headers come from the MinGW sysroot and from the folder where the build script
# installs what it cross-builds itself (QRVL_WINDOWS_PREFIX); programs run on the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${QRVL_MINGW_TRIPLET} ${QRVL_WINDOWS_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
# The framework's CMake package is the build machine's (its juceaide runs here); it adds the
# module sources, which compile for whichever system the compiler targets.
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
list(APPEND CMAKE_PREFIX_PATH /usr/lib/x86_64-linux-gnu/cmake)

# The programs need nothing beside them: the compiler's runtime and the thread library are
# linked in.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static-libgcc -static-libstdc++ -static")
set(ZLIB_USE_STATIC_LIBS ON)

# Tests run under Wine.
set(CMAKE_CROSSCOMPILING_EMULATOR /usr/lib/wine/wine64)

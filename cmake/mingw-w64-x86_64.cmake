# Cross build for 64-bit Windows with Debian's MinGW-w64 (the POSIX-threads variant, which has
# std::thread and the whole C++20 library). Programs are linked statically, so no MinGW DLL has
# to be shipped beside them. Tests run under Wine (Debian's wine64) in a private Wine prefix in
# the build folder, without a display.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TRELVO_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TRELVO_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TRELVO_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${TRELVO_MINGW_TRIPLET}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${TRELVO_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# GoogleTest built for the target from Debian's source package.
set(TRELVO_GTEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest sources built for the target")

find_program(TRELVO_WINE NAMES wine64 PATHS /usr/lib/wine NO_DEFAULT_PATH)
find_program(TRELVO_WINE NAMES wine64 wine)
find_program(TRELVO_WINESERVER NAMES wineserver PATHS /usr/lib/wine NO_DEFAULT_PATH)
if(TRELVO_WINE)
  # quiet, never asking (no Mono or Gecko installer), no window system
  set(CMAKE_CROSSCOMPILING_EMULATOR /usr/bin/env -u DISPLAY -u WAYLAND_DISPLAY
    WINEPREFIX=${CMAKE_BINARY_DIR}/wine-prefix WINEDEBUG=-all
    "WINEDLLOVERRIDES=mscoree,mshtml=" ${TRELVO_WINE})
endif()

# Cross-compiling the 32-bit Windows build (Windows 7 to 11) with Debian's MinGW-w64.
set(CMAKE_SYSTEM_PROCESSOR x86)
set(triple i686-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-common.cmake)

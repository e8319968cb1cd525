# Toolchain file: compiles for Windows with Debian's MinGW packages. TOVA_MINGW is "i686" or "x86_64".

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR ${TOVA_MINGW})
set(CMAKE_TRY_COMPILE_PLATFORM_VARIABLES TOVA_MINGW)

set(CMAKE_C_COMPILER ${TOVA_MINGW}-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER ${TOVA_MINGW}-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER ${TOVA_MINGW}-w64-mingw32-windres)

# The results run without the compiler's own DLLs.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
set(CMAKE_SHARED_LINKER_FLAGS_INIT -static)

if(TOVA_MINGW STREQUAL x86_64)
    set(CMAKE_CROSSCOMPILING_EMULATOR /usr/lib/wine/wine64)
endif()

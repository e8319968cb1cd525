# Toolchain file: builds for Windows with Debian's MinGW packages. TOVA_MINGW is "i686" or "x86_64";
# TOVA_WINDOWS_PREFIX is the folder of the libraries built by packaging/windows/dependencies.sh.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR ${TOVA_MINGW})
set(CMAKE_TRY_COMPILE_PLATFORM_VARIABLES TOVA_MINGW TOVA_WINDOWS_PREFIX)

set(CMAKE_C_COMPILER ${TOVA_MINGW}-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER ${TOVA_MINGW}-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER ${TOVA_MINGW}-w64-mingw32-windres)

if(NOT TOVA_WINDOWS_PREFIX)
    set(TOVA_WINDOWS_PREFIX "$ENV{TOVA_WINDOWS_PREFIX}")
endif()
if(NOT IS_DIRECTORY "${TOVA_WINDOWS_PREFIX}")
    message(FATAL_ERROR "TOVA_WINDOWS_PREFIX names no folder; packaging/windows/dependencies.sh makes it")
endif()
set(TOVA_WINDOWS_PREFIX "${TOVA_WINDOWS_PREFIX}" CACHE PATH "The libraries built for Windows")

# Libraries and packages come from the prefix and MinGW's own folder; programs such as moc from Debian.
set(CMAKE_FIND_ROOT_PATH ${TOVA_WINDOWS_PREFIX} /usr/${TOVA_MINGW}-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(ENV{PKG_CONFIG_LIBDIR} ${TOVA_WINDOWS_PREFIX}/lib/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")

# What we build carries the compiler's run-time inside, so that it needs no DLL of MinGW's. Qt and FFmpeg,
# built as Debian builds them, do need those DLLs: the folder that is shipped has them beside.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
set(CMAKE_SHARED_LINKER_FLAGS_INIT -static)
set(CMAKE_MODULE_LINKER_FLAGS_INIT -static)

if(TOVA_MINGW STREQUAL x86_64)
    set(CMAKE_CROSSCOMPILING_EMULATOR /usr/lib/wine/wine64)
endif()

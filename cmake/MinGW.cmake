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
#
# But for 32 bits the compiler unwinds exceptions by tables of its own, which a program or library gives, as it
# starts, to the unwinder in MinGW's DLL whenever that DLL is loaded already; beside Qt it always is. An
# unwinder carried inside would then know no tables and find no handler: every exception, even one caught a
# line further, would end the program. So there only the C++ library is carried inside, and the unwinder is
# MinGW's DLL (with the threads library that it needs). The 64-bit unwinder is Windows' own.
if(TOVA_MINGW STREQUAL i686)
    set(runtime "-static-libstdc++ -shared-libgcc")
else()
    set(runtime -static)
endif()
set(CMAKE_EXE_LINKER_FLAGS_INIT ${runtime})
set(CMAKE_SHARED_LINKER_FLAGS_INIT ${runtime})
set(CMAKE_MODULE_LINKER_FLAGS_INIT ${runtime})
# A 32-bit program gets 4 GB of address space on a 64-bit Windows, instead of 2, only when it says that it
# copes with addresses above 2 GB. A classroom full of video decoders needs them.
if(TOVA_MINGW STREQUAL i686)
    string(APPEND CMAKE_EXE_LINKER_FLAGS_INIT " -Wl,--large-address-aware")
endif()

# The tests run under Wine: the 64-bit ones in a 64-bit Windows, the 32-bit ones in a 32-bit Windows, whose
# programs Debian's 32-bit Wine runs (scripts/wine.sh sets up their prefixes).
if(TOVA_MINGW STREQUAL i686)
    set(CMAKE_CROSSCOMPILING_EMULATOR /usr/lib/wine/wine)
else()
    set(CMAKE_CROSSCOMPILING_EMULATOR /usr/lib/wine/wine64)
endif()

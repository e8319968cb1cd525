# Takes the place of Dependencies.cmake when the project is checked for Windows on Debian (docs/windows.md).
# Debian has none of the libraries for MinGW, so their targets carry just the headers of the Linux packages:
# every source can be compiled, but only what needs nothing but the system can be linked.

find_package(Threads REQUIRED)

# tova_add_headers(<target> <entry>...): a target with these files and folders of /usr/include. They are linked
# into a folder of their own, so that a source which asks for a Linux header does not find it.
function(tova_add_headers target)
    string(MAKE_C_IDENTIFIER ${target} name)
    set(folder ${PROJECT_BINARY_DIR}/headers/${name})
    file(MAKE_DIRECTORY ${folder})
    foreach(entry ${ARGN})
        find_file(path_of_${entry} ${entry} PATHS /usr/include /usr/include/${host_triplet} NO_DEFAULT_PATH REQUIRED)
        file(CREATE_LINK ${path_of_${entry}} ${folder}/${entry} SYMBOLIC)
    endforeach()
    add_library(${target} INTERFACE IMPORTED)
    target_include_directories(${target} INTERFACE ${folder})
endfunction()

execute_process(COMMAND g++ -print-multiarch OUTPUT_VARIABLE host_triplet OUTPUT_STRIP_TRAILING_WHITESPACE
    COMMAND_ERROR_IS_FATAL ANY)

tova_add_headers(PkgConfig::Sodium sodium.h sodium)
tova_add_headers(PkgConfig::Qrencode qrencode.h)
tova_add_headers(PkgConfig::Ffmpeg libavcodec libavdevice libavformat libavutil libswresample libswscale)
tova_add_headers(PkgConfig::Httplib httplib.h)
tova_add_headers(PkgConfig::Sqlite sqlite3.h)

# Debian's configuration header of SDL describes Linux; a few facts about the C library stand in for it.
add_library(PkgConfig::Sdl2 INTERFACE IMPORTED)
target_include_directories(PkgConfig::Sdl2 INTERFACE /usr/include/SDL2)
file(CONFIGURE OUTPUT headers/sdl/SDL2/_real_SDL_config.h CONTENT [[
#include "SDL_platform.h"
#define STDC_HEADERS 1
#define HAVE_STDINT_H 1
#define HAVE_STDIO_H 1
#define HAVE_STRING_H 1
]])
target_include_directories(PkgConfig::Sdl2 INTERFACE ${PROJECT_BINARY_DIR}/headers/sdl)

set(qt_headers /usr/include/${host_triplet}/qt5)
function(tova_add_qt_headers module)
    add_library(Qt5::${module} INTERFACE IMPORTED)
    target_include_directories(Qt5::${module} INTERFACE ${qt_headers} ${qt_headers}/Qt${module})
    target_link_libraries(Qt5::${module} INTERFACE ${ARGN})
endfunction()

tova_add_qt_headers(Core)
tova_add_qt_headers(Gui Qt5::Core)
tova_add_qt_headers(Widgets Qt5::Gui)
tova_add_qt_headers(Network Qt5::Core)
tova_add_qt_headers(Xml Qt5::Core)
tova_add_qt_headers(WebSockets Qt5::Network)

# What the code generators write is the same for every system. AUTOMOC asks for the version.
set(Qt5Core_VERSION_MAJOR 5)
set(Qt5Core_VERSION_MINOR 15)
foreach(tool moc rcc)
    add_executable(Qt5::${tool} IMPORTED)
    set_target_properties(Qt5::${tool} PROPERTIES IMPORTED_LOCATION /usr/lib/qt5/bin/${tool})
endforeach()

# GoogleTest is packaged as source too.
set(INSTALL_GTEST OFF)
add_subdirectory(/usr/src/googletest googletest EXCLUDE_FROM_ALL SYSTEM)

# The target "objects" compiles the sources of every target, and links nothing.
add_custom_target(objects)
function(tova_collect_objects folder)
    get_directory_property(targets DIRECTORY ${folder} BUILDSYSTEM_TARGETS)
    foreach(target ${targets})
        get_target_property(type ${target} TYPE)
        if(type MATCHES "EXECUTABLE|STATIC|SHARED|MODULE")
            add_custom_target(${target}_objects DEPENDS $<TARGET_OBJECTS:${target}>)
            add_dependencies(objects ${target}_objects)
        endif()
    endforeach()
    get_directory_property(children DIRECTORY ${folder} SUBDIRECTORIES)
    list(FILTER children EXCLUDE REGEX "^/usr/src/")
    foreach(child ${children})
        tova_collect_objects(${child})
    endforeach()
endfunction()
cmake_language(DEFER CALL tova_collect_objects ${PROJECT_SOURCE_DIR})

# One target a folder: these functions keep each folder's CMakeLists.txt to a line or two.

# The include roots: "platform/…" and "devserver/…", "foundation/…", "sigwire/…", and "BuildSettings.h".
add_library(tova_includes INTERFACE)
target_include_directories(tova_includes INTERFACE
    ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/client ${PROJECT_SOURCE_DIR}/outside ${PROJECT_BINARY_DIR}/generated)

# Adds every sub-folder of the given folders that has a CMakeLists.txt.
function(tova_add_folders)
    foreach(parent ${ARGN})
        file(GLOB lists CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${parent}/*/CMakeLists.txt)
        foreach(list ${lists})
            cmake_path(GET list PARENT_PATH folder)
            add_subdirectory(${folder})
        endforeach()
    endforeach()
endfunction()

# Gives the target all sources in and below the current folder, except those that match `exclude`.
function(tova_use_folder target exclude)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.cpp *.h)
    if(exclude)
        list(FILTER sources EXCLUDE REGEX "${exclude}")
    endif()
    target_sources(${target} PRIVATE ${sources})
    target_link_libraries(${target} PUBLIC tova_includes)

    # Without this, moc overlooks a header that is added to a folder which was built before.
    if(NOT "${sources}" STREQUAL "${TOVA_SOURCES_OF_${target}}")
        file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
        set(TOVA_SOURCES_OF_${target} "${sources}" CACHE INTERNAL "")
    endif()
endfunction()

# tova_add_library(<name> [SHARED | MODULE] [NO_QT] [EXCLUDE <regex>] [DEPENDS <target>...])
function(tova_add_library name)
    cmake_parse_arguments(ARG "SHARED;MODULE;NO_QT" "EXCLUDE" "DEPENDS" ${ARGN})
    if(ARG_SHARED)
        add_library(${name} SHARED)
    elseif(ARG_MODULE)
        add_library(${name} MODULE)
    else()
        add_library(${name} STATIC)
    endif()
    tova_use_folder(${name} "${ARG_EXCLUDE}")
    target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
    if(NOT ARG_NO_QT)
        set_target_properties(${name} PROPERTIES AUTOMOC ON AUTOGEN_ORIGIN_DEPENDS OFF)
    endif()
endfunction()

# tova_add_tests(<name> [NO_QT] [HEAVY] [EXCLUDE <regex>] [DEPENDS <target>...] [NEEDS <program target>...])
# Builds bin/tests/<name>_tests. CTest runs each test as "<name>.Suite.Test" in a process of its own.
# A HEAVY test runs several programs at once: it counts as four jobs, and may take longer.
function(tova_add_tests name)
    cmake_parse_arguments(ARG "NO_QT;HEAVY" "EXCLUDE" "DEPENDS;NEEDS" ${ARGN})
    set(target ${name}_tests)
    add_executable(${target})
    tova_use_folder(${target} "${ARG_EXCLUDE}")
    target_compile_options(${target} PRIVATE -O0)
    if(NOT WIN32) # there a program has to lie beside its DLLs
        set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin/tests)
    endif()
    if(ARG_NO_QT)
        target_link_libraries(${target} PRIVATE ${ARG_DEPENDS} GTest::gmock GTest::gtest)
    else()
        target_link_libraries(${target} PRIVATE ${ARG_DEPENDS} test_main)
        set_target_properties(${target} PROPERTIES AUTOMOC ON AUTOGEN_ORIGIN_DEPENDS OFF)
    endif()
    if(ARG_NEEDS)
        add_dependencies(${target} ${ARG_NEEDS})
    endif()
    set(limits TIMEOUT 300)
    if(ARG_HEAVY)
        set(limits TIMEOUT 900 PROCESSORS 4)
    endif()
    gtest_discover_tests(${target} TEST_PREFIX ${name}. NO_PRETTY_VALUES
        DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES ${limits})
endfunction()

# tova_add_support_library(<name> [EXCLUDE <regex>] [USES <target>...])
# One of the shared libraries in libs/: without Qt, and exporting only what its header marks.
function(tova_add_support_library name)
    cmake_parse_arguments(ARG "" "EXCLUDE" "USES" ${ARGN})
    add_library(${name} SHARED)
    tova_use_folder(${name} "${ARG_EXCLUDE}")
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/libs)
    target_link_libraries(${name} PRIVATE ${ARG_USES})
    set_target_properties(${name} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
    if(WIN32)
        # The DLLs are named as their users load them: "mrqplog.dll", not "libmrqplog.dll".
        set_target_properties(${name} PROPERTIES PREFIX "" IMPORT_PREFIX "")
    else()
        target_link_options(${name} PRIVATE LINKER:--exclude-libs,ALL
            LINKER:--version-script=${PROJECT_SOURCE_DIR}/cmake/exports.map)
    endif()
endfunction()

# tova_add_program_manifest(<target>)
# On Windows, gives a program the application manifest that every program of the shipped folder carries
# (packaging/windows/dist.sh checks it).
function(tova_add_program_manifest target)
    if(NOT WIN32)
        return()
    endif()
    set(manifest ${PROJECT_SOURCE_DIR}/cmake/Program.manifest)
    configure_file(${PROJECT_SOURCE_DIR}/cmake/Manifest.rc.in ${target}-manifest.rc @ONLY)
    set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${target}-manifest.rc
        PROPERTIES OBJECT_DEPENDS ${manifest})
    target_sources(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/${target}-manifest.rc)
endfunction()

# tova_add_program_resources(<target>)
# On Windows, gives a program the client's icon, a version resource with TOVA_VERSION, and the manifest.
function(tova_add_program_resources target)
    if(NOT WIN32)
        return()
    endif()
    tova_add_program_manifest(${target})
    string(REGEX MATCHALL "[0-9]+" numbers "${TOVA_VERSION}.0.0.0")
    list(SUBLIST numbers 0 4 numbers)
    list(JOIN numbers "," version_numbers)
    set(icon ${CMAKE_CURRENT_BINARY_DIR}/tovaPcClient.ico)
    tova_add_picture_file(${target}_icon ${PROJECT_SOURCE_DIR}/client/res login/tovaPcClient.ico ${icon})
    add_dependencies(${target} ${target}_icon)

    configure_file(${PROJECT_SOURCE_DIR}/cmake/Program.rc.in ${target}.rc @ONLY)
    set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${target}.rc PROPERTIES OBJECT_DEPENDS ${icon})
    target_sources(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc)
endfunction()

# How everything is compiled and linked, and where the results go.

set(CMAKE_CXX_STANDARD 17)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_OPTIMIZE_DEPENDENCIES ON)

set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)

add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -Werror)
if(WIN32)
    # Windows 7 is the oldest system that Qt 5.15 runs on.
    add_compile_definitions(_WIN32_WINNT=0x0601 NOMINMAX)

    # MinGW's shared run-time, which Qt and FFmpeg link, lies beside the programs in bin/ too, as in the folder
    # that is shipped. On i686 what is built here needs it as well (cmake/MinGW.cmake).
    if(CMAKE_SYSTEM_PROCESSOR STREQUAL i686)
        set(TOVA_MINGW_UNWINDER libgcc_s_dw2-1.dll)
    else()
        set(TOVA_MINGW_UNWINDER libgcc_s_seh-1.dll)
    endif()
    foreach(name ${TOVA_MINGW_UNWINDER} libwinpthread-1.dll)
        execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${name}
            OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
        file(COPY ${path} DESTINATION ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
        file(COPY ${path} DESTINATION ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/tests)
    endforeach()
endif()

set(TOVA_SANITIZERS "" CACHE STRING "Value of -fsanitize=, for example address,undefined")
if(TOVA_SANITIZERS)
    add_compile_options(-fsanitize=${TOVA_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${TOVA_SANITIZERS})
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD AND NOT WIN32)
    add_link_options(-fuse-ld=mold -Wl,--as-needed)
endif()

# Pictures are kept as a manifest and SVGs, and rendered by the build.

# Debian's own Python comes first: it has the packaged Pillow.
find_program(TOVA_PYTHON NAMES python3 python HINTS /usr/bin REQUIRED)
find_program(TOVA_RSVG_CONVERT rsvg-convert REQUIRED)
find_path(TOVA_ICONS_DIR x-lg.svg PATHS /usr/share/bootstrap-icons/svg REQUIRED NO_CMAKE_FIND_ROOT_PATH)

set(TOVA_RENDERER ${PROJECT_SOURCE_DIR}/scripts/render_pictures.py)
set(TOVA_RENDER ${TOVA_PYTHON} ${TOVA_RENDERER} --icons ${TOVA_ICONS_DIR} --rsvg-convert ${TOVA_RSVG_CONVERT})

# tova_add_pictures(<name> <folder>)
# Renders <folder>/pictures.txt into the resource tree ":/<name>/", in a library called <name>.
function(tova_add_pictures name folder)
    file(GLOB_RECURSE inputs CONFIGURE_DEPENDS ${folder}/svg/* ${folder}/files/*)
    add_custom_command(
        OUTPUT qrc_${name}.cpp
        COMMAND ${TOVA_RENDER} ${folder}/pictures.txt ${CMAKE_CURRENT_BINARY_DIR} --name ${name}
        COMMAND Qt5::rcc --name ${name} --format-version 1 --output qrc_${name}.cpp ${name}.qrc
        DEPENDS ${folder}/pictures.txt ${TOVA_RENDERER} ${inputs}
        COMMENT "Rendering the pictures of :/${name}/"
        VERBATIM)
    add_library(${name} STATIC qrc_${name}.cpp)
    target_link_libraries(${name} PRIVATE Qt5::Core)
endfunction()

# tova_add_picture_file(<target> <folder> <path> <file>)
# Renders the one picture <path> of <folder>/pictures.txt into <file>, for use outside Qt's resources.
function(tova_add_picture_file target folder path file)
    file(GLOB_RECURSE inputs CONFIGURE_DEPENDS ${folder}/svg/*)
    add_custom_command(
        OUTPUT ${file}
        COMMAND ${TOVA_RENDER} ${folder}/pictures.txt ${CMAKE_CURRENT_BINARY_DIR} --single ${path} ${file}
        DEPENDS ${folder}/pictures.txt ${TOVA_RENDERER} ${inputs}
        COMMENT "Rendering ${path}"
        VERBATIM)
    add_custom_target(${target} DEPENDS ${file})
endfunction()

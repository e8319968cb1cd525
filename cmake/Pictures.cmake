# Pictures are kept as a manifest and SVGs, and rendered by the build.

# Debian's own Python comes first: it has the packaged Pillow.
find_program(TOVA_PYTHON NAMES python3 python HINTS /usr/bin REQUIRED)
find_program(TOVA_RSVG_CONVERT rsvg-convert REQUIRED)
find_path(TOVA_ICONS_DIR x-lg.svg PATHS /usr/share/bootstrap-icons/svg REQUIRED NO_CMAKE_FIND_ROOT_PATH)

# tova_add_pictures(<name> <folder>)
# Renders <folder>/pictures.txt into the resource tree ":/<name>/", in a library called <name>.
function(tova_add_pictures name folder)
    set(renderer ${PROJECT_SOURCE_DIR}/scripts/render_pictures.py)
    file(GLOB_RECURSE inputs CONFIGURE_DEPENDS ${folder}/svg/* ${folder}/files/*)
    add_custom_command(
        OUTPUT qrc_${name}.cpp
        COMMAND ${TOVA_PYTHON} ${renderer} ${folder}/pictures.txt ${CMAKE_CURRENT_BINARY_DIR} --name ${name}
                --icons ${TOVA_ICONS_DIR} --rsvg-convert ${TOVA_RSVG_CONVERT}
        COMMAND Qt5::rcc --name ${name} --format-version 1 --output qrc_${name}.cpp ${name}.qrc
        DEPENDS ${folder}/pictures.txt ${renderer} ${inputs}
        COMMENT "Rendering the pictures of :/${name}/"
        VERBATIM)
    add_library(${name} STATIC qrc_${name}.cpp)
    target_link_libraries(${name} PRIVATE Qt5::Core)
endfunction()

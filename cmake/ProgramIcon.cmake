# SPDX-License-Identifier: MIT
# The program's icon, the SVG that the desktop entry names, rendered to PNGs at build
# time, so that no edition needs an SVG library when it runs.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(TRIANGLE_ICON_SVG ${PROJECT_SOURCE_DIR}/data/org.triangletool.triangle.svg)

# triangle_icon_pngs(VARIABLE PATTERN SIZE...): one square PNG of each size, at PATTERN
# with @SIZE@ replaced by the size; VARIABLE gets their paths.
function(triangle_icon_pngs variable pattern)
    set(pngs)
    foreach(size IN LISTS ARGN)
        string(REPLACE "@SIZE@" ${size} png ${pattern})
        get_filename_component(folder ${png} DIRECTORY)
        add_custom_command(OUTPUT ${png}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
            COMMAND ${RSVG_CONVERT} --width ${size} --height ${size} --output ${png} ${TRIANGLE_ICON_SVG}
            DEPENDS ${TRIANGLE_ICON_SVG}
            VERBATIM)
        list(APPEND pngs ${png})
    endforeach()
    set(${variable} ${pngs} PARENT_SCOPE)
endfunction()

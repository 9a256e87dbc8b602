# SPDX-License-Identifier: MIT
# The form is described once, in ui/unit1.ui, which Qt Designer edits; what the other
# front ends need of it is generated from it at build time by form_generator.py.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(FORM_DESCRIPTION ${PROJECT_SOURCE_DIR}/ui/unit1.ui)
set(FORM_GENERATOR ${PROJECT_SOURCE_DIR}/cmake/form_generator.py)

# A C++ header of the form's design, for kind "qt" or "win32". The page's template is
# read too: no part of the form may take an id of the page's own.
function(triangle_form_header kind output)
    add_custom_command(OUTPUT ${output}
        COMMAND Python3::Interpreter ${FORM_GENERATOR} ${kind} ${FORM_DESCRIPTION} ${output}
        DEPENDS ${FORM_DESCRIPTION} ${FORM_GENERATOR} ${PROJECT_SOURCE_DIR}/web/index.html.in
        COMMENT "Generating ${kind} form design from unit1.ui"
        VERBATIM)
endfunction()

# SPDX-License-Identifier: MIT
# For Emscripten and MinGW, the header-only libraries come from the build machine. Only
# their own folders are made visible: the whole /usr/include would put glibc's headers
# in front of the target's own C library.
set(host_headers ${CMAKE_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${host_headers})
foreach(folder IN ITEMS boost doctest)
    if(NOT EXISTS ${host_headers}/${folder})
        file(CREATE_LINK /usr/include/${folder} ${host_headers}/${folder} SYMBOLIC)
    endif()
endforeach()
add_library(Boost::headers INTERFACE IMPORTED)
target_include_directories(Boost::headers SYSTEM INTERFACE ${host_headers})
add_library(doctest::doctest INTERFACE IMPORTED)
target_include_directories(doctest::doctest SYSTEM INTERFACE ${host_headers})

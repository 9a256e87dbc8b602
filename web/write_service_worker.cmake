# SPDX-License-Identifier: MIT
# Writes the page's service worker into the page's folder, with the build's own list of
# the files it serves, each with the SHA-256 of its contents, and a cache name from a
# hash of that list, so that any change of a file makes a new worker. Only the files
# named are listed: whatever else lies in the folder is no part of the build.
#
# usage: cmake -DWEB_DIR=FOLDER -DFILES=a,b,... -DTEMPLATE=service_worker.js.in -P write_service_worker.cmake
string(REPLACE "," ";" files "${FILES}")
list(SORT files)
set(digest "")
set(precache "")
foreach(file IN LISTS files)
    if(NOT EXISTS ${WEB_DIR}/${file})
        message(FATAL_ERROR "${file}: no such file in ${WEB_DIR}")
    endif()
    file(SHA256 ${WEB_DIR}/${file} sum)
    string(APPEND digest "${file} ${sum}\n")
    string(APPEND precache "    ['${file}', '${sum}'],\n")
endforeach()
string(SHA256 hash "${digest}")
string(SUBSTRING ${hash} 0 16 hash)
set(TRIANGLE_CACHE triangle-${hash})
set(TRIANGLE_PRECACHE "${precache}")
configure_file(${TEMPLATE} ${WEB_DIR}/service_worker.js @ONLY)

# SPDX-License-Identifier: MIT
# Writes the page's service worker into the page's folder, with the list of every file
# there (the worker itself aside) and a cache name from a hash of their names and
# contents, so that any change of a file makes a new worker.
#
# usage: cmake -DWEB_DIR=FOLDER -DTEMPLATE=service_worker.js.in -P write_service_worker.cmake
file(GLOB files LIST_DIRECTORIES false RELATIVE ${WEB_DIR} ${WEB_DIR}/*)
list(REMOVE_ITEM files service_worker.js)
list(SORT files)
set(digest "")
set(precache "")
foreach(file IN LISTS files)
    file(SHA256 ${WEB_DIR}/${file} sum)
    string(APPEND digest "${file} ${sum}\n")
    string(APPEND precache "    '${file}',\n")
endforeach()
string(SHA256 hash "${digest}")
string(SUBSTRING ${hash} 0 16 hash)
set(TRIANGLE_CACHE triangle-${hash})
set(TRIANGLE_PRECACHE "${precache}")
configure_file(${TEMPLATE} ${WEB_DIR}/service_worker.js @ONLY)

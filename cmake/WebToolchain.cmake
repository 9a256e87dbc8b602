# SPDX-License-Identifier: MIT
# The web edition (TRIANGLE_WEB) is built with Emscripten's own toolchain file, unless
# one is given: looked for beside the emcc on PATH (in its real folder, where Debian's
# /usr/bin/emcc leads), in $EMSCRIPTEN, in $EMSDK/upstream/emscripten, and in
# /usr/share/emscripten. Included before project().
if(NOT CMAKE_TOOLCHAIN_FILE)
    set(places)
    find_program(TRIANGLE_EMCC emcc)
    if(TRIANGLE_EMCC)
        file(REAL_PATH ${TRIANGLE_EMCC} emcc)
        get_filename_component(emcc_folder ${emcc} DIRECTORY)
        list(APPEND places ${emcc_folder})
    endif()
    if(DEFINED ENV{EMSCRIPTEN})
        list(APPEND places $ENV{EMSCRIPTEN})
    endif()
    if(DEFINED ENV{EMSDK})
        list(APPEND places $ENV{EMSDK}/upstream/emscripten)
    endif()
    list(APPEND places /usr/share/emscripten)
    list(REMOVE_DUPLICATES places)
    foreach(place IN LISTS places)
        if(EXISTS ${place}/cmake/Modules/Platform/Emscripten.cmake)
            set(CMAKE_TOOLCHAIN_FILE ${place}/cmake/Modules/Platform/Emscripten.cmake CACHE FILEPATH "Emscripten's toolchain file")
            break()
        endif()
    endforeach()
    list(JOIN places ", " looked)
    if(NOT CMAKE_TOOLCHAIN_FILE)
        message(FATAL_ERROR "The web edition needs Emscripten, whose toolchain file was not found in: ${looked}. "
            "./tools/setup-deps test installs Debian's; or give -DCMAKE_TOOLCHAIN_FILE.")
    endif()
    message(STATUS "Emscripten's toolchain file: ${CMAKE_TOOLCHAIN_FILE} (looked in: ${looked})")
endif()

# Debian's Emscripten runs its JavaScript tools at link time with the modules Debian
# packages (acorn among them), which node finds only through NODE_PATH: every link gets
# it, however the build is started.
if(EXISTS /usr/share/nodejs/acorn)
    set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
endif()

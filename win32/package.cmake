# SPDX-License-Identifier: MIT
# Makes the portable zip and the installer of the Windows edition, the same bytes from
# every build of the same sources: the zip's entries stamped with SOURCE_DATE_EPOCH (or
# the release's day), the installer storing no file's time.
#
# usage: cmake -DEXE=Triangletool.exe -DICON=Triangletool.ico -DLICENSE=LICENSE
#              -DNOTICES=THIRD-PARTY-NOTICES.txt -DNSI=installer.nsi -DVERSION=1.0.0 -DEPOCH=seconds -DOUT=folder
#              -DMAKENSIS=makensis -DZIP=zip [-DSIGN_COMMAND=command] -P package.cmake
foreach(path IN ITEMS EXE ICON LICENSE NOTICES NSI OUT)
    get_filename_component(${path} ${${path}} ABSOLUTE)
endforeach()
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    set(ENV{SOURCE_DATE_EPOCH} ${EPOCH})
endif()
# A zip entry's time is written in the local zone: UTC, whatever the builder's.
set(ENV{TZ} UTC)
set(base triangletool-${VERSION}-windows-x64)
set(stage ${OUT}/${base}.stage)
file(REMOVE_RECURSE ${stage})
file(MAKE_DIRECTORY ${stage})
file(COPY_FILE ${EXE} ${stage}/Triangletool.exe)
file(COPY_FILE ${LICENSE} ${stage}/LICENSE.txt)
file(COPY_FILE ${NOTICES} ${stage}/THIRD-PARTY-NOTICES.txt)
set(files Triangletool.exe LICENSE.txt THIRD-PARTY-NOTICES.txt)
foreach(file IN LISTS files)
    file(CHMOD ${stage}/${file} PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
endforeach()
# Each entry with its modification time alone (-X: no access or change time, no owner),
# and that time the release's.
file(REMOVE ${OUT}/${base}.zip)
execute_process(COMMAND touch -d @$ENV{SOURCE_DATE_EPOCH} ${files} WORKING_DIRECTORY ${stage})
execute_process(COMMAND ${ZIP} -X -D -q ${OUT}/${base}.zip ${files}
    WORKING_DIRECTORY ${stage} RESULT_VARIABLE zipped)
if(NOT zipped EQUAL 0)
    message(FATAL_ERROR "could not make ${base}.zip")
endif()
# makensis reads the licence as the installer shows it: with Windows line ends.
file(READ ${LICENSE} licence)
string(REPLACE "\n" "\r\n" licence "${licence}")
file(WRITE ${stage}/LICENSE.rtf.txt "${licence}")
# A release signs the program and the uninstaller inside the installer, and the
# installer itself, with SIGN_COMMAND FILE (tools/sign-windows).
set(sign)
if(SIGN_COMMAND)
    set(sign "-DSIGN_COMMAND=${SIGN_COMMAND}")
endif()
execute_process(COMMAND ${MAKENSIS} -V2 -INPUTCHARSET UTF8 -DVERSION=${VERSION} -DEXE=${stage}/Triangletool.exe -DICON=${ICON}
        -DLICENSE=${stage}/LICENSE.rtf.txt -DNOTICES=${stage}/THIRD-PARTY-NOTICES.txt -DOUTFILE=${OUT}/${base}-setup.exe ${sign} ${NSI}
    RESULT_VARIABLE made)
if(NOT made EQUAL 0)
    message(FATAL_ERROR "makensis could not make ${base}-setup.exe")
endif()
file(REMOVE_RECURSE ${stage})

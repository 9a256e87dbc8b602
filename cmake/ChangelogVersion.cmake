# SPDX-License-Identifier: MIT
# Reads debian/changelog, the one place the version stands. Of its newest entry:
# TRIANGLE_CHANGELOG_VERSION (1.0.0, the upstream version), TRIANGLE_RELEASE_DATE
# (2026-12-22, from the entry's trailer line) and TRIANGLE_RELEASE_EPOCH, that day's
# midnight UTC in seconds since 1970, the time stamp of reproducible packages where
# SOURCE_DATE_EPOCH is unset. Of every entry, newest first: TRIANGLE_RELEASES_XML, the
# metainfo's releases, one <release> with its date and the entry's items for each, an
# item's further lines joined to it.
set(changelog ${CMAKE_CURRENT_LIST_DIR}/../debian/changelog)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${changelog})

# The date of an entry's trailer line, as YYYY-MM-DD.
function(changelog_trailer_date trailer out)
    if(NOT trailer MATCHES "  [A-Z][a-z][a-z], ([0-9]+) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
        message(FATAL_ERROR "debian/changelog: no date in the trailer line: ${trailer}")
    endif()
    set(day ${CMAKE_MATCH_1})
    set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    list(FIND months ${CMAKE_MATCH_2} month)
    math(EXPR month "${month} + 1")
    if(day LESS 10)
        set(day 0${day})
    endif()
    if(month LESS 10)
        set(month 0${month})
    endif()
    set(${out} ${CMAKE_MATCH_3}-${month}-${day} PARENT_SCOPE)
endfunction()

# An item's text as XML.
function(changelog_item_xml item out)
    string(REPLACE "&" "&amp;" item "${item}")
    string(REPLACE "<" "&lt;" item "${item}")
    string(REPLACE ">" "&gt;" item "${item}")
    set(${out} "          <li>${item}</li>\n" PARENT_SCOPE)
endfunction()

file(STRINGS ${changelog} lines)
list(GET lines 0 heading)
# The upstream version; a Debian revision after it (1.0.0-1) is the package's alone.
if(NOT heading MATCHES "^[a-z0-9.+-]+ \\(([0-9]+\\.[0-9]+\\.[0-9]+)(-[0-9A-Za-z.+~]+)?\\)")
    message(FATAL_ERROR "debian/changelog: no version in its first line: ${heading}")
endif()
set(TRIANGLE_CHANGELOG_VERSION ${CMAKE_MATCH_1})

set(TRIANGLE_RELEASE_DATE "")
set(TRIANGLE_RELEASES_XML "")
set(items "")
set(item "")
foreach(line IN LISTS lines)
    if(line MATCHES "^[a-z0-9.+-]+ \\(([0-9.]+)(-[0-9A-Za-z.+~]+)?\\)")
        set(version ${CMAKE_MATCH_1})
        set(items "")
    elseif(line MATCHES "^  \\* (.*)$")
        if(NOT item STREQUAL "")
            changelog_item_xml("${item}" xml)
            string(APPEND items "${xml}")
        endif()
        set(item "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^    +(.*)$" AND NOT item STREQUAL "")
        string(APPEND item " ${CMAKE_MATCH_1}")
    elseif(line MATCHES "^ -- ")
        changelog_trailer_date("${line}" date)
        if(TRIANGLE_RELEASE_DATE STREQUAL "")
            set(TRIANGLE_RELEASE_DATE ${date})
        endif()
        if(NOT item STREQUAL "")
            changelog_item_xml("${item}" xml)
            string(APPEND items "${xml}")
            set(item "")
        endif()
        string(APPEND TRIANGLE_RELEASES_XML "    <release version=\"${version}\" date=\"${date}\">\n"
            "      <description>\n        <ul>\n${items}        </ul>\n      </description>\n    </release>\n")
    endif()
endforeach()
if(TRIANGLE_RELEASE_DATE STREQUAL "")
    message(FATAL_ERROR "debian/changelog: the newest entry has no trailer line")
endif()
string(STRIP "${TRIANGLE_RELEASES_XML}" TRIANGLE_RELEASES_XML)

# Days since 1970-01-01 of the civil date, by the usual era arithmetic; month and day
# without their leading zeros.
string(REGEX MATCH "^([0-9]+)-([0-9]+)-([0-9]+)$" date ${TRIANGLE_RELEASE_DATE})
set(year ${CMAKE_MATCH_1})
math(EXPR month "1${CMAKE_MATCH_2} - 100")
math(EXPR day "1${CMAKE_MATCH_3} - 100")
if(month GREATER 2)
    set(shifted_year ${year})
    math(EXPR shifted_month "${month} - 3")
else()
    math(EXPR shifted_year "${year} - 1")
    math(EXPR shifted_month "${month} + 9")
endif()
math(EXPR era "${shifted_year} / 400")
math(EXPR year_of_era "${shifted_year} - ${era} * 400")
math(EXPR day_of_year "(153 * ${shifted_month} + 2) / 5 + ${day} - 1")
math(EXPR day_of_era "${year_of_era} * 365 + ${year_of_era} / 4 - ${year_of_era} / 100 + ${day_of_year}")
math(EXPR TRIANGLE_RELEASE_EPOCH "(${era} * 146097 + ${day_of_era} - 719468) * 86400")

foreach(name IN ITEMS changelog lines heading items item xml version date year month day shifted_year shifted_month era
        year_of_era day_of_year day_of_era)
    unset(${name})
endforeach()

# Installs the project into an empty DESTDIR and checks that the desktop entry, the AppStream
# metadata and the icons lie where a desktop looks for them by the component ID, the launchable
# desktop ID and the entry's Icon key; then validates the files installed.
#   cmake -DBUILD=... -DTREE=... -DDESKTOP_FILE_VALIDATE=... -DAPPSTREAMCLI=...
#         -P CheckInstallTree.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/Checks.cmake)

file(REMOVE_RECURSE ${TREE})
execute_process(COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${TREE}
    ${CMAKE_COMMAND} --install ${BUILD} --prefix /usr
    RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install into ${TREE} failed")
endif()
set(share ${TREE}/usr/share)

# AppStream finds the metadata by its file name, the component ID.
file(GLOB metainfo RELATIVE ${share}/metainfo ${share}/metainfo/*)
if(NOT metainfo MATCHES "^([^;]+)\\.metainfo\\.xml$")
    message(FATAL_ERROR "share/metainfo holds ${metainfo}, not one <ID>.metainfo.xml")
endif()
set(id ${CMAKE_MATCH_1})
file(READ ${share}/metainfo/${metainfo} component)
if(NOT component MATCHES "<id>${id}</id>")
    message(FATAL_ERROR "${metainfo} names another component ID")
endif()
if(NOT component MATCHES "<launchable type=\"desktop-id\">([^<]+)</launchable>")
    message(FATAL_ERROR "${metainfo} names no desktop ID")
endif()
set(desktop_id ${CMAKE_MATCH_1})
set(entry ${share}/applications/${desktop_id})
if(NOT desktop_id STREQUAL "${id}.desktop" OR NOT EXISTS ${entry})
    message(FATAL_ERROR "the desktop ID ${desktop_id} is not ${id}.desktop in share/applications")
endif()

# The icon is named after the desktop ID, so that no other program's icon stands in for it,
# and lies in every size in the folder of that size.
file(STRINGS ${entry} icon REGEX "^Icon=")
if(NOT icon STREQUAL "Icon=${id}")
    message(FATAL_ERROR "${desktop_id} has ${icon}, not Icon=${id}")
endif()
set(expected_icons)
foreach(size 16 32 48 64 128 256)
    set(file ${size}x${size}/apps/${id}.png)
    list(APPEND expected_icons ${file})
    if(EXISTS ${share}/icons/hicolor/${file})
        read_png_size(${share}/icons/hicolor/${file} width height)
        if(NOT width EQUAL size OR NOT height EQUAL size)
            message(FATAL_ERROR "hicolor/${file} is ${width}x${height}")
        endif()
    endif()
endforeach()
file(GLOB_RECURSE icons RELATIVE ${share}/icons/hicolor ${share}/icons/hicolor/*)
list(SORT icons)
list(SORT expected_icons)
if(NOT icons STREQUAL expected_icons)
    message(FATAL_ERROR "share/icons/hicolor holds\n  ${icons}\nnot\n  ${expected_icons}")
endif()

expect_no_remarks(${DESKTOP_FILE_VALIDATE} ${entry})
expect_no_remarks(${APPSTREAMCLI} validate-tree --no-net --pedantic ${TREE}/usr)

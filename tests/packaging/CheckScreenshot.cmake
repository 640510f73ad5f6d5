# Checks the screenshot that the AppStream metadata names: committed beside it under the
# published name, a PNG of the size the metadata gives, and of the shape that software
# centres show best, 16:9 and at least 620 pixels wide.
#   cmake -DMETAINFO=... -P CheckScreenshot.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/Checks.cmake)

file(READ ${METAINFO} component)
set(image "<image type=\"source\" width=\"([0-9]+)\" height=\"([0-9]+)\">https://[^<]+/(screenshots/[^</]+)</image>")
if(NOT component MATCHES "<screenshot type=\"default\">.*${image}.*</screenshot>")
    message(FATAL_ERROR "${METAINFO} has no default screenshot of a given size")
endif()
set(width ${CMAKE_MATCH_1})
set(height ${CMAKE_MATCH_2})
get_filename_component(folder ${METAINFO} DIRECTORY)
set(file ${folder}/${CMAKE_MATCH_3})
if(NOT EXISTS ${file})
    message(FATAL_ERROR "${file} is missing: tools/screenshot/make-screenshot.sh makes it")
endif()
read_png_size(${file} file_width file_height)
if(NOT file_width EQUAL width OR NOT file_height EQUAL height)
    message(FATAL_ERROR "${file} is ${file_width}x${file_height}, the metadata says ${width}x${height}")
endif()
math(EXPR wide "${width} * 9")
math(EXPR high "${height} * 16")
if(NOT wide EQUAL high OR width LESS 620)
    message(FATAL_ERROR "${width}x${height} is not 16:9 and at least 620 wide")
endif()

# Helpers of the packaging checks, for scripts run with cmake -P.

# expect_no_remarks(COMMAND...): runs a validator and fails on its failure and on every remark
# it makes, hints and pedantic ones too, which do not change its exit code.
function(expect_no_remarks)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE output
        ERROR_VARIABLE output)
    # One list item a line; a semicolon in the output would split one.
    string(REPLACE ";" "," lines "${output}")
    string(REPLACE "\n" ";" lines "${lines}")
    list(FILTER lines INCLUDE REGEX "^ *[EWIP]: |: (error|warning|hint): ")
    if(NOT result EQUAL 0 OR lines)
        list(JOIN ARGN " " command)
        message(FATAL_ERROR "${command}\nexited with ${result} and said:\n${output}")
    endif()
endfunction()

# read_png_size(FILE WIDTH HEIGHT): the size that a PNG file's header gives; fails on a file
# that is no PNG.
function(read_png_size file width_variable height_variable)
    file(READ ${file} header LIMIT 24 HEX)
    # The signature, then the header chunk's length and type, then its width and height.
    set(word "[0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f]")
    if(NOT header MATCHES "^89504e470d0a1a0a0000000d49484452(${word})(${word})$")
        message(FATAL_ERROR "${file} is no PNG picture")
    endif()
    math(EXPR width "0x${CMAKE_MATCH_1}")
    math(EXPR height "0x${CMAKE_MATCH_2}")
    set(${width_variable} ${width} PARENT_SCOPE)
    set(${height_variable} ${height} PARENT_SCOPE)
endfunction()

# The arguments that follow "--" on the cmake -P command line.
function(script_arguments variable)
    set(arguments)
    set(seen FALSE)
    math(EXPR last "${CMAKE_ARGC} - 1")
    foreach(index RANGE ${last})
        if(seen)
            list(APPEND arguments "${CMAKE_ARGV${index}}")
        elseif(CMAKE_ARGV${index} STREQUAL "--")
            set(seen TRUE)
        endif()
    endforeach()
    set(${variable} ${arguments} PARENT_SCOPE)
endfunction()

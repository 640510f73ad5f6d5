# cmake -DMAN=... -DLEXGROG=... -DPAGE=... -P CheckManPage.cmake
# Fails on any warning of man (groff's and man's own), as lintian reads the page, and when
# lexgrog finds no NAME line for whatis and apropos.
set(ENV{LC_ALL} C.UTF-8)
set(ENV{MANROFFSEQ} "")
set(ENV{MANWIDTH} 80)
execute_process(COMMAND ${MAN} --warnings -E UTF-8 -l ${PAGE}
    RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE warnings)
if(NOT status EQUAL 0 OR NOT warnings STREQUAL "")
    message(FATAL_ERROR "man -l ${PAGE}: exit code ${status}\n${warnings}")
endif()
execute_process(COMMAND ${LEXGROG} ${PAGE}
    RESULT_VARIABLE status OUTPUT_VARIABLE whatis ERROR_VARIABLE whatis)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "lexgrog ${PAGE}: exit code ${status}\n${whatis}")
endif()

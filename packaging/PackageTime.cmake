# Included by cpack before it makes the package. CPack gives every file and member of the
# package the time in SOURCE_DATE_EPOCH, the build's own time when it is unset; so that the
# same sources make the same package, it is the time of the last commit where none is given
# and the sources are a git checkout of their own.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
    return()
endif()
set(source ${CPACK_PROJECT1_SOURCE_DIR})
find_program(GIT git)
if(GIT)
    execute_process(COMMAND ${GIT} -C ${source} rev-parse --show-toplevel
        RESULT_VARIABLE status OUTPUT_VARIABLE top OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    file(REAL_PATH ${source} source_path)
    if(status EQUAL 0 AND top STREQUAL source_path)
        execute_process(COMMAND ${GIT} -C ${source} log -1 --format=%ct
            RESULT_VARIABLE status OUTPUT_VARIABLE time OUTPUT_STRIP_TRAILING_WHITESPACE
            ERROR_QUIET)
        if(status EQUAL 0 AND time MATCHES "^[0-9]+$")
            set(ENV{SOURCE_DATE_EPOCH} ${time})
            return()
        endif()
    endif()
endif()
message(WARNING "SOURCE_DATE_EPOCH is not set and ${source} is no git checkout: the "
    "package's files carry the time of this build, and no two builds make the same package.")

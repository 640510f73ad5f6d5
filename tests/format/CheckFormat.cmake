file(GLOB_RECURSE sources RELATIVE ${ROOT}
    ${ROOT}/base/*.cpp ${ROOT}/base/*.h
    ${ROOT}/platform/*.cpp ${ROOT}/platform/*.h ${ROOT}/app/*.cpp ${ROOT}/app/*.h
    ${ROOT}/password/*.cpp ${ROOT}/password/*.h
    ${ROOT}/tools/*.cpp ${ROOT}/tools/*.h ${ROOT}/tests/*.cpp ${ROOT}/tests/*.h
    ${ROOT}/bench/*.cpp ${ROOT}/bench/*.h)
execute_process(COMMAND ${CLANG_FORMAT} --dry-run --Werror ${sources}
    WORKING_DIRECTORY ${ROOT} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "Some files are not formatted: run clang-format -i on them.")
endif()

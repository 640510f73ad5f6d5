# Checks the names in every C++ file of the project with clang-tidy, as the
# .clang-tidy at the top sets it up, over the build's compile_commands.json.
#   cmake -DCLANG_TIDY=... -DRUN_CLANG_TIDY=... -DROOT=... -DBUILD=... -P CheckNaming.cmake
# RUN_CLANG_TIDY may be empty; the files are then checked one after the other.
file(READ ${BUILD}/compile_commands.json database)
string(JSON count LENGTH "${database}")
math(EXPR last "${count} - 1")
set(slotFiles)
set(otherFiles)
foreach(index RANGE ${last})
    string(JSON file GET "${database}" ${index} file)
    file(RELATIVE_PATH relative ${ROOT} ${file})
    if(NOT relative MATCHES "^(platform|app|tools|tests|bench)/")
        continue() # moc output and the like
    endif()
    if(relative MATCHES "(^|/)tst_[^/]*\\.cpp$")
        list(APPEND slotFiles ${file})
    else()
        list(APPEND otherFiles ${file})
    endif()
endforeach()
list(LENGTH slotFiles slotCount)
list(LENGTH otherFiles otherCount)
if(slotCount EQUAL 0 OR otherCount EQUAL 0)
    message(FATAL_ERROR "No project files in ${BUILD}/compile_commands.json")
endif()

# .clang-tidy lets methods be lowerCamelCase for QtTest's slots; only the
# QtTest files are given that.
set(noLowerMethods "{InheritParentConfig: true, CheckOptions: [{key: \
readability-identifier-naming.MethodIgnoredRegexp, value: ''}]}")

set(failed FALSE)
function(check files config)
    if(RUN_CLANG_TIDY)
        # run-clang-tidy takes regular expressions; these are whole paths.
        set(patterns)
        foreach(file IN LISTS files)
            string(REGEX REPLACE "([][.+*?()^$|\\\\{}])" "\\\\\\1" pattern "${file}")
            list(APPEND patterns "^${pattern}$")
        endforeach()
        execute_process(COMMAND ${RUN_CLANG_TIDY} -quiet -clang-tidy-binary ${CLANG_TIDY}
            -p ${BUILD} -config=${config} ${patterns} RESULT_VARIABLE result)
    else()
        execute_process(COMMAND ${CLANG_TIDY} --quiet -p ${BUILD} --config=${config} ${files}
            RESULT_VARIABLE result)
    endif()
    if(NOT result EQUAL 0)
        set(failed TRUE PARENT_SCOPE)
    endif()
endfunction()

check("${otherFiles}" "${noLowerMethods}")
check("${slotFiles}" "")
if(failed)
    message(FATAL_ERROR "Some names do not follow .clang-tidy: see above.")
endif()
message(STATUS "Names checked in ${otherCount} + ${slotCount} (QtTest) translation units.")

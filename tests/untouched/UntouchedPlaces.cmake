# The places outside a test run's temporary folders that its tests, or the programs and tools
# they start, could write to: the machine's fontconfig cache and the folders of the user's home
# that fontconfig, D-Bus, dconf, AT-SPI, the window managers, Qt and the program use.
#   cmake -DMODE=record|compare -DLISTING=FILE -DTEST_HOME=FOLDER
#         -DMACHINE_PLACES=PATH|... -DHOME_PLACES=PATH|... -P UntouchedPlaces.cmake
# record lists every file and folder in them, with its type, size and time of modification,
# and makes TEST_HOME, the home folder and XDG folders that the tests get instead of the
# user's; compare lists them again, removes TEST_HOME and fails naming every path that
# appeared, changed or went in between. HOME_PLACES are relative to $HOME.
string(REPLACE "|" ";" places "${MACHINE_PLACES}")
string(REPLACE "|" ";" homePlaces "${HOME_PLACES}")
foreach(place IN LISTS homePlaces)
    list(APPEND places "$ENV{HOME}/${place}")
endforeach()

# One line a path: "PATH<tab>TYPE SIZE MTIME", as find prints them, or "PATH<tab>absent".
function(list_places result)
    set(lines)
    set(present)
    foreach(place IN LISTS places)
        if(EXISTS "${place}" OR IS_SYMLINK "${place}")
            list(APPEND present "${place}")
        else()
            list(APPEND lines "${place}\tabsent")
        endif()
    endforeach()
    if(present)
        execute_process(COMMAND find ${present} -printf "%p\\t%y %s %T@\\n"
            OUTPUT_VARIABLE found ERROR_VARIABLE errors RESULT_VARIABLE status)
        if(NOT status EQUAL 0)
            message(FATAL_ERROR "find could not list the places: ${errors}")
        endif()
        string(REPLACE ";" "\\;" found "${found}")
        string(REPLACE "\n" ";" found "${found}")
        list(APPEND lines ${found})
    endif()
    list(FILTER lines EXCLUDE REGEX "^$")
    list(SORT lines)
    set(${result} "${lines}" PARENT_SCOPE)
endfunction()

# The paths of `lines` into `paths`, and what is known of each into `states`, in step.
function(split_lines lines paths states)
    set(pathList)
    set(stateList)
    foreach(line IN LISTS lines)
        string(FIND "${line}" "\t" tab REVERSE)
        string(SUBSTRING "${line}" 0 ${tab} path)
        math(EXPR after "${tab} + 1")
        string(SUBSTRING "${line}" ${after} -1 state)
        list(APPEND pathList "${path}")
        list(APPEND stateList "${state}")
    endforeach()
    set(${paths} "${pathList}" PARENT_SCOPE)
    set(${states} "${stateList}" PARENT_SCOPE)
endfunction()

if(MODE STREQUAL "record")
    list_places(lines)
    string(REPLACE ";" "\n" text "${lines}")
    file(WRITE "${LISTING}" "${text}\n")
    file(REMOVE_RECURSE "${TEST_HOME}")
    file(MAKE_DIRECTORY "${TEST_HOME}/.cache" "${TEST_HOME}/.config" "${TEST_HOME}/.local/share"
        "${TEST_HOME}/runtime")
    # Owner-only, as XDG wants the runtime folder; Qt warns about any other mode.
    file(CHMOD "${TEST_HOME}/runtime" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
    return()
endif()

if(NOT MODE STREQUAL "compare")
    message(FATAL_ERROR "MODE is record or compare, not \"${MODE}\"")
endif()
file(REMOVE_RECURSE "${TEST_HOME}")
if(NOT EXISTS "${LISTING}")
    message(FATAL_ERROR "${LISTING} is missing: the places were not recorded before the run")
endif()
file(STRINGS "${LISTING}" before)
list_places(after)
split_lines("${before}" beforePaths beforeStates)
split_lines("${after}" afterPaths afterStates)

# A path that is absent counts as one that isn't there, so that a place appearing is named by
# the paths in it.
set(written)
foreach(path state IN ZIP_LISTS afterPaths afterStates)
    list(FIND beforePaths "${path}" index)
    if(index EQUAL -1)
        if(NOT state STREQUAL "absent")
            list(APPEND written "appeared: ${path} (${state})")
        endif()
        continue()
    endif()
    list(GET beforeStates ${index} was)
    if(NOT was STREQUAL state)
        if(was STREQUAL "absent")
            list(APPEND written "appeared: ${path} (${state})")
        elseif(state STREQUAL "absent")
            list(APPEND written "went: ${path} (was ${was})")
        else()
            list(APPEND written "changed: ${path} (was ${was}, now ${state})")
        endif()
    endif()
endforeach()
foreach(path state IN ZIP_LISTS beforePaths beforeStates)
    list(FIND afterPaths "${path}" index)
    if(index EQUAL -1 AND NOT state STREQUAL "absent")
        list(APPEND written "went: ${path} (was ${state})")
    endif()
endforeach()
if(written)
    list(JOIN written "\n  " text)
    set(hint "")
    if(text MATCHES "/var/cache/fontconfig")
        # fontconfig rewrites a cache that it takes for stale, and as root the machine's own.
        string(CONCAT hint "\nfontconfig found the machine's cache stale: under faketime "
            "without NO_FAKE_STAT=1, or after another such program, of the run or not, left it "
            "so. fc-cache brings it up to date.")
    endif()
    message(FATAL_ERROR "The test run wrote outside its temporary folders (type, size in bytes "
        "and time of modification in seconds):\n  ${text}${hint}")
endif()

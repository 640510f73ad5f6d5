# The installed binaries are stripped as Debian's packages are (packaging/strip.sh.in), by
# `cmake --install --strip` and by CPack alike: both run CMAKE_STRIP, as it was where each
# install() was called, so this comes before the folders that install binaries.
if(CMAKE_STRIP)
    set(real_strip ${CMAKE_STRIP})
    set(CMAKE_STRIP ${PROJECT_BINARY_DIR}/packaging/strip.sh)
    configure_file(${CMAKE_CURRENT_LIST_DIR}/strip.sh.in ${CMAKE_STRIP} @ONLY
        FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
            WORLD_READ WORLD_EXECUTE)
endif()

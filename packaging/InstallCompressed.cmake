include_guard(GLOBAL)
find_program(GZIP gzip REQUIRED)

# install_compressed(FILE DESTINATION): installs FILE as FILE.gz, compressed as Debian ships
# man pages and changelogs: gzip -9n leaves the name and the time out, so that the same text
# always makes the same bytes.
function(install_compressed file destination)
    get_filename_component(name ${file} NAME)
    set(copy ${CMAKE_CURRENT_BINARY_DIR}/${name})
    add_custom_command(OUTPUT ${copy}.gz
        COMMAND ${CMAKE_COMMAND} -E copy ${file} ${copy}
        COMMAND ${GZIP} -9nf ${copy}
        DEPENDS ${file}
        COMMENT "Compressing ${name}"
        VERBATIM)
    add_custom_target(compressed-${name} ALL DEPENDS ${copy}.gz)
    install(FILES ${copy}.gz DESTINATION ${destination})
endfunction()

# The Debian package, made from a build tree by `cpack -G DEB`: project1_1.0.0_amd64.deb.
include(${CMAKE_CURRENT_LIST_DIR}/InstallCompressed.cmake)

set(package_doc_dir ${CMAKE_INSTALL_DATADIR}/doc/project1)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright DESTINATION ${package_doc_dir})
install_compressed(${CMAKE_CURRENT_LIST_DIR}/changelog ${package_doc_dir})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME project1)
set(CPACK_PACKAGE_VENDOR "The Project1 developers")
set(CPACK_PACKAGE_CONTACT "Project1 maintainers <maintainers@example.com>")
set(CPACK_PACKAGE_HOMEPAGE_URL https://example.com/project1)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "elliptical login window with a live clock that opens a picture window")
# Lines of at most 80 characters, as they are shown; CPack keeps them as they are.
set(CPACK_PACKAGE_DESCRIPTION [[
Project1 shows a black login window cut to the shape of an ellipse, with the
program's Arabic title, the live time and date, two pictures, a masked
password box and the buttons ENTER and EXIT. The right password opens a
content window with a large picture, the live time and date, and credit labels
whose colours change with the seconds.

The login password is kept only as its Argon2id digest; the access-digest tool
makes one and writes it into the user's or the system's settings file.]])
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION x11)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_STRIP_FILES ON)
# The libraries that the binaries link come from dpkg-shlibdeps; Qt's X11 platform plugin and
# its picture formats come with libqt6gui6. What it can't see are the faces that the windows ask
# for (Liberation), draw Arabic in (Amiri, DejaVu Sans) and the clocks' CJK markers in.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-liberation, fonts-hosny-amiri, fonts-dejavu-core, fonts-wqy-microhei")
# Qt's Wayland platform plugin, which the program falls back on where no X server answers.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)
# The time that the package's files and members carry (packaging/PackageTime.cmake), worked
# out as cpack runs, so that it is that of the sources packaged.
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/PackageTime.cmake)
set(CPACK_PROJECT1_SOURCE_DIR ${PROJECT_SOURCE_DIR})
include(CPack)

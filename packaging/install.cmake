# What `cmake --install` puts where, and the Debian package that CPack builds from it.
# Included from the top-level CMakeLists.txt (LP_APP_ID is set there).
#
#   bin/light-phenomena
#   share/applications/LP_APP_ID.desktop
#   share/metainfo/LP_APP_ID.metainfo.xml
#   share/icons/hicolor/{32x32,48x48,64x64,128x128,256x256}/apps/LP_APP_ID.png
#   share/icons/hicolor/scalable/apps/LP_APP_ID.svg
#   share/man/man1/light-phenomena.1.gz
#   share/doc/light-phenomena/{copyright,changelog.gz}

include(GNUInstallDirs)

set(lp_packaging ${PROJECT_SOURCE_DIR}/packaging)
foreach(file ${LP_APP_ID}.desktop ${LP_APP_ID}.metainfo.xml)
    if(NOT EXISTS ${lp_packaging}/${file})
        message(FATAL_ERROR "packaging/${file} is missing: its name must be the app id")
    endif()
endforeach()

# (BUNDLE: on macOS the program is an application bundle, put at the prefix's top.)
install(TARGETS light-phenomena RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} BUNDLE DESTINATION .)

# The rest is for the desktops that read desktop entries, AppStream metadata, icon
# themes and manual pages, and the Debian package: elsewhere the program alone is
# installed.
if(NOT UNIX OR APPLE)
    return()
endif()

install(FILES ${lp_packaging}/${LP_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${lp_packaging}/${LP_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Icons: 32 x 32 is the window icon itself; the larger ones and the scalable one are its
# smooth drawing. The PNGs are committed (assets/icon/render_pngs.py makes them), so
# building needs no SVG renderer.
foreach(size 32 48 64 128 256)
    install(FILES ${PROJECT_SOURCE_DIR}/assets/icon/png/light-phenomena-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${LP_APP_ID}.png)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/assets/icon/light-phenomena.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${LP_APP_ID}.svg)

# The manual page and the changelog, compressed as Debian wants them (gzip -9n: the
# same bytes on every build).
set(lp_compressed)
foreach(file light-phenomena.1 changelog)
    add_custom_command(OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/packaging/${file}.gz
                       COMMAND ${CMAKE_COMMAND} -E make_directory packaging
                       COMMAND gzip -9n -c ${lp_packaging}/${file} > packaging/${file}.gz
                       DEPENDS ${lp_packaging}/${file}
                       WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
                       COMMENT "Compressing packaging/${file}")
    list(APPEND lp_compressed ${CMAKE_CURRENT_BINARY_DIR}/packaging/${file}.gz)
endforeach()
add_custom_target(lp_packaging_files ALL DEPENDS ${lp_compressed})
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/packaging/light-phenomena.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${lp_packaging}/copyright ${CMAKE_CURRENT_BINARY_DIR}/packaging/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The Debian package: `cpack -G DEB` in the build folder.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME light-phenomena)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Световые явления developers")
# A role address on the project's own domain; .invalid is reserved (RFC 2606), so it
# can belong to no one else.
set(CPACK_PACKAGE_CONTACT "Световые явления developers <maintainers@light-phenomena.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "test about light for school pupils")
set(CPACK_PACKAGE_DESCRIPTION [=[
«Световые явления» (Light Phenomena) is a test for school physics lessons.
In one window the pupil picks a level of difficulty and answers ten
multiple-choice questions about light: sources of light, shadows, mirrors,
refraction, lenses, the eye and colours, each with a picture. The number of
each answered question turns green or red, and at the end the program gives
a school grade from 2 to 5.

The thirty questions and their pictures are built into the program. It needs
no network and reads and writes no files.]=])
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Qt, libjpeg and the C++ runtime are found by dpkg-shlibdeps; the face that stands in
# for the window's "MS Sans Serif" is loaded at run time, so it is named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-liberation2)
# On a Wayland desktop the toolkit's Wayland platform lets the window run natively; without
# it the program still runs through the desktop's X11 compatibility layer.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_SOURCE_GENERATOR "")
include(CPack)

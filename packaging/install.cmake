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

# Installed beside the system's libraries, the program finds them by the system's search
# path: the toolkit's project setup gives it a search path of its own folder and ../lib
# (for a program shipped with its libraries beside it), which would make it look in
# /usr/lib first and which RPM-based systems reject in a package.
set_target_properties(light-phenomena PROPERTIES INSTALL_RPATH "")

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

# RPM's changelog, written from the Debian one when the build is configured, so there is
# one changelog to keep: each entry's trailer and heading become RPM's heading
# ("* Sat Dec 12 2026 NAME <ADDRESS> - VERSION-1"), its items "- " lines.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${lp_packaging}/changelog)
file(STRINGS ${lp_packaging}/changelog lp_debian_changelog ENCODING UTF-8)
set(lp_rpm_changelog "")
foreach(line IN LISTS lp_debian_changelog)
    if(line MATCHES "^light-phenomena \\(([^)]+)\\)")
        set(lp_entry_version ${CMAKE_MATCH_1})
        set(lp_entry_items "")
    elseif(line MATCHES "^  \\* (.*)$")
        string(APPEND lp_entry_items "- ${CMAKE_MATCH_1}\n")
    elseif(line MATCHES "^    (.*)$")
        string(APPEND lp_entry_items "  ${CMAKE_MATCH_1}\n")
    elseif(line MATCHES "^ -- (.+)  ([A-Z][a-z][a-z]), ([0-9]+) ([A-Z][a-z][a-z]) ([0-9]+) ")
        string(APPEND lp_rpm_changelog "* ${CMAKE_MATCH_2} ${CMAKE_MATCH_4} ${CMAKE_MATCH_3} "
               "${CMAKE_MATCH_5} ${CMAKE_MATCH_1} - ${lp_entry_version}-1\n${lp_entry_items}\n")
    endif()
endforeach()
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/packaging/rpm-changelog "${lp_rpm_changelog}")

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
# Qt (with its JPEG reader) and the C++ runtime are found by dpkg-shlibdeps; the face that stands in
# for the window's "MS Sans Serif" is loaded at run time, so it is named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-liberation2)
# On a Wayland desktop the toolkit's Wayland platform lets the window run natively; without
# it the program still runs through the desktop's X11 compatibility layer.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)

# The RPM package: `cpack -G RPM`, the same files for RPM-based systems. rpmbuild reads
# the libraries the program links from the binary itself and requires them by soname
# (libQt6Widgets.so.6()(64bit), libQt6Gui.so.6()(64bit), ...), so the package names no
# distribution's own packages and installs wherever Qt 6 is. The face is
# required by the capability that rpm's font dependency generator gives its files.
set(CPACK_RPM_FILE_NAME RPM-DEFAULT)
set(CPACK_RPM_PACKAGE_RELEASE 1)
set(CPACK_RPM_PACKAGE_LICENSE GPL-3.0-or-later)
# (RPM's summary is a capitalised phrase, Debian's synopsis a lower-case one.)
set(CPACK_RPM_PACKAGE_SUMMARY "Test about light for school pupils")
set(CPACK_RPM_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
# Not relocatable: the desktop finds the entry, metadata and icons under /usr only.
set(CPACK_PACKAGE_RELOCATABLE OFF)
set(CPACK_RPM_PACKAGE_AUTOREQPROV ON)
set(CPACK_RPM_PACKAGE_REQUIRES "font(liberationsans)")
set(CPACK_RPM_CHANGELOG_FILE ${CMAKE_CURRENT_BINARY_DIR}/packaging/rpm-changelog)
# The packager is the contact the Debian package names as its maintainer; and no links
# to the program under /usr/lib/.build-id, which the Debian package does not have.
set(CPACK_RPM_SPEC_MORE_DEFINE "%define packager ${CPACK_PACKAGE_CONTACT}
%define _build_id_links none")
# The package owns its files and its documentation folder; the folders it puts them in
# belong to the system (the filesystem package, the hicolor icon theme, AppStream).
set(CPACK_RPM_EXCLUDE_FROM_AUTO_FILELIST_ADDITION
    /usr/share/applications /usr/share/man /usr/share/man/man1 /usr/share/metainfo
    /usr/share/icons /usr/share/icons/hicolor)
foreach(size 32x32 48x48 64x64 128x128 256x256 scalable)
    list(APPEND CPACK_RPM_EXCLUDE_FROM_AUTO_FILELIST_ADDITION
         /usr/share/icons/hicolor/${size} /usr/share/icons/hicolor/${size}/apps)
endforeach()

set(CPACK_SOURCE_GENERATOR "")
include(CPack)

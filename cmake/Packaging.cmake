# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Greek writing suite developers
# Debian packages (`cpack -G DEB` in the release build): one per program and one for greektext,
# so that whoever wants only the converter or the command-line tool gets neither a browser engine
# nor a media library. Included last, once every program has been added.

get_property(greeksuite_programs GLOBAL PROPERTY GREEKSUITE_PROGRAMS)
set(greeksuite_packages ${greeksuite_programs} greektext)

# What a package says of itself (the description's lines as Debian shows them, at most 80
# columns), and what it needs on top of what dpkg-shlibdeps finds in its executable.
set(greeksuite_summary_veskara "polytonic Greek editor with a live HTML preview")
set(greeksuite_about_veskara
    "Type Greek with the signs of breathing, accent and iota subscript before"
    "the vowel and see the polytonic text in an HTML page as you type; turn a"
    "page back into the markup, and polytonic text into monotonic Greek.")
set(greeksuite_summary_numerel "Greek alphabetic numeral calculator")
set(greeksuite_about_numerel
    "The value of Greek words and phrases in the Greek alphabetic numeral"
    "system, and a search of a text for the runs of words of a given value.")
set(greeksuite_summary_marlet "forum post previewer")
set(greeksuite_about_marlet
    "Write a forum post with bracket tags ([b], [quote], [color=red],"
    "[size=4]) and see it rendered as an HTML page as you type.")
set(greeksuite_summary_greeklish "Greeklish to Greek letters and back")
set(greeksuite_about_greeklish
    "Converts Greek written with Latin letters into Greek letters, and Greek"
    "into Greeklish.")
set(greeksuite_summary_trellan "folder media player that resumes where it stopped")
set(greeksuite_about_trellan
    "Plays every media file of a folder one after another, in order or"
    "shuffled, and resumes at the same file and second; a preview mode, ID3v1"
    "tags and an icon in the notification area.")
set(greeksuite_summary_greektext "Greek text conversions on the command line")
set(greeksuite_about_greektext
    "Greeklish, the Greek alphabetic numerals, polytonic markup and forum"
    "post tags converted on standard input, for scripts and batch work: the"
    "engines of the Greek writing suite.")

# The page previews fall back on these fonts for the polytonic letters (common/browser).
list(JOIN GREEKSUITE_PREVIEW_FONT_PACKAGES ", " greeksuite_fonts)
# Every windowed program loads Qt's Greek translation for the standard buttons and dialogs.
set(greeksuite_translations "qt6-translations-l10n")
set(greeksuite_depends_veskara "${greeksuite_fonts}, ${greeksuite_translations}")
set(greeksuite_depends_marlet "${greeksuite_fonts}, ${greeksuite_translations}")
set(greeksuite_depends_numerel "${greeksuite_translations}")
set(greeksuite_depends_greeklish "${greeksuite_translations}")
# The player draws its window and tray icon from SVG through Qt's plugins, which dpkg-shlibdeps
# cannot see.
set(greeksuite_depends_trellan "libqt6svg6, ${greeksuite_translations}")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME greek-writing-suite)
set(CPACK_PACKAGE_VENDOR "The Greek writing suite developers")
set(CPACK_PACKAGE_CONTACT
    "The Greek writing suite developers <maintainers@greek-writing-suite.example.org>")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://greek-writing-suite.example.org/")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_COMPONENTS_ALL ${greeksuite_packages})

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SECTION text)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)

# Every package carries the licence and a change log in its documentation folder, as Debian
# policy asks; the change log is compressed the same way as the manual page.
set(greeksuite_changelog "${PROJECT_BINARY_DIR}/packaging/changelog")
configure_file("${PROJECT_SOURCE_DIR}/cmake/changelog.in" "${greeksuite_changelog}" @ONLY)
find_program(GZIP gzip REQUIRED)
add_custom_command(OUTPUT "${greeksuite_changelog}.gz"
    COMMAND "${GZIP}" -9 -n -c "${greeksuite_changelog}" > "${greeksuite_changelog}.gz"
    DEPENDS "${greeksuite_changelog}" VERBATIM)
add_custom_target(greeksuite_changelog ALL DEPENDS "${greeksuite_changelog}.gz")

foreach(package IN LISTS greeksuite_packages)
    string(TOUPPER "${package}" upper)
    set(CPACK_DEBIAN_${upper}_PACKAGE_NAME "${package}")
    string(JOIN "\n" about ${greeksuite_about_${package}})
    set(CPACK_DEBIAN_${upper}_DESCRIPTION "${greeksuite_summary_${package}}\n${about}")
    if(greeksuite_depends_${package})
        set(CPACK_DEBIAN_${upper}_PACKAGE_DEPENDS "${greeksuite_depends_${package}}")
    endif()
    install(FILES "${PROJECT_SOURCE_DIR}/cmake/copyright"
            DESTINATION "${CMAKE_INSTALL_DATAROOTDIR}/doc/${package}" COMPONENT ${package})
    install(FILES "${greeksuite_changelog}.gz"
            DESTINATION "${CMAKE_INSTALL_DATAROOTDIR}/doc/${package}" COMPONENT ${package})
endforeach()

include(CPack)

if(BUILD_TESTING)
    add_test(NAME metainfo
             COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
                     -DVERSION=${PROJECT_VERSION}
                     -P ${PROJECT_SOURCE_DIR}/cmake/ValidateMetainfo.cmake)
    set_tests_properties(metainfo PROPERTIES SKIP_REGULAR_EXPRESSION "skipped: ")
    add_test(NAME installed_layout
             COMMAND ${PROJECT_SOURCE_DIR}/cmake/check-installed-layout ${PROJECT_BINARY_DIR}
                     ${PROJECT_BINARY_DIR}/installed-layout)
    set_tests_properties(installed_layout PROPERTIES SKIP_REGULAR_EXPRESSION "skipped: "
                         TIMEOUT 300)
endif()

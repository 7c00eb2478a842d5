# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Greek writing suite developers
# Debian packages (`cpack -G DEB` in the release build): one per program and one for greektext
# (each install component of greeksuite_add_program and greeksuite_add_tool), so that whoever
# wants only the converter or the command-line tool gets neither a browser engine nor a media
# library. Each package's text and its own dependencies are declared in its folder
# (greeksuite_add_package). Included last, once every program has been added.

get_property(greeksuite_packages GLOBAL PROPERTY GREEKSUITE_COMPONENTS)
get_property(greeksuite_programs GLOBAL PROPERTY GREEKSUITE_PROGRAMS)

# Every windowed program loads Qt's Greek translation for the standard buttons and dialogs, and
# runs on a Wayland session without XWayland when Qt's Wayland plugin is there.
set(greeksuite_translations "qt6-translations-l10n")
set(greeksuite_wayland "qt6-wayland")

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
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# CPack would put the project's one-liner above each package's own; each package's summary is
# its synopsis (see cmake/CPackProjectConfig.cmake).
set(CPACK_PROJECT_CONFIG_FILE "${PROJECT_SOURCE_DIR}/cmake/CPackProjectConfig.cmake")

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
    get_property(summary GLOBAL PROPERTY GREEKSUITE_PACKAGE_SUMMARY_${package})
    get_property(about GLOBAL PROPERTY GREEKSUITE_PACKAGE_DESCRIPTION_${package})
    get_property(section GLOBAL PROPERTY GREEKSUITE_PACKAGE_SECTION_${package})
    get_property(depends GLOBAL PROPERTY GREEKSUITE_PACKAGE_DEPENDS_${package})
    get_property(recommends GLOBAL PROPERTY GREEKSUITE_PACKAGE_RECOMMENDS_${package})
    if(NOT summary)
        message(FATAL_ERROR "${package} is installed but has no package text: "
                            "greeksuite_add_package(${package} SUMMARY ... DESCRIPTION ...)")
    endif()
    if(package IN_LIST greeksuite_programs)
        list(APPEND depends ${greeksuite_translations})
        list(APPEND recommends ${greeksuite_wayland})
    endif()
    string(TOUPPER "${package}" upper)
    set(CPACK_DEBIAN_${upper}_PACKAGE_NAME "${package}")
    list(JOIN about "\n" about)
    set(CPACK_DEBIAN_${upper}_DESCRIPTION "${summary}\n${about}")
    set(CPACK_DEBIAN_${upper}_PACKAGE_SECTION "${section}")
    if(recommends)
        list(JOIN recommends ", " recommends)
        set(CPACK_DEBIAN_${upper}_PACKAGE_RECOMMENDS "${recommends}")
    endif()
    if(depends)
        list(JOIN depends ", " depends)
        set(CPACK_DEBIAN_${upper}_PACKAGE_DEPENDS "${depends}")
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

# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Greek writing suite developers
# Helpers shared by the programs' CMake files.

# Says that a part of the suite is not built and why, at once and again in the summary at the
# end of the configuration, so that nothing is left out silently.
function(greeksuite_skip what why)
    message(STATUS "Skipped ${what}: ${why}")
    set_property(GLOBAL APPEND PROPERTY GREEKSUITE_SKIPPED "${what} (${why})")
endfunction()

# A library of program logic: static, QtCore only.
function(greeksuite_add_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${name} PUBLIC Qt6::Core ${ARG_LINKS})
    target_compile_options(${name} PRIVATE -Wall -Wextra)
    target_compile_definitions(${name} PRIVATE QT_NO_CAST_FROM_ASCII)
endfunction()

# A library of windows: static, on Qt Widgets, with the same warnings as the logic libraries.
function(greeksuite_add_window_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${name} PUBLIC Qt6::Widgets ${ARG_LINKS})
    target_compile_options(${name} PRIVATE -Wall -Wextra)
endfunction()

# A QtTest executable registered with CTest; GUI tests run on the offscreen platform.
function(greeksuite_add_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE Qt6::Test ${ARG_LINKS})
    target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}")
    target_compile_definitions(${name} PRIVATE
        GREEKSUITE_SHARED_DATA="${GREEKSUITE_SHARED_DATA}"
        GREEKSUITE_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QTWEBENGINE_DISABLE_SANDBOX=1;QTWEBENGINE_CHROMIUM_FLAGS=--disable-gpu;LC_ALL=C.UTF-8"
        TIMEOUT 900)
endfunction()

# The prefix of the programs' AppStream ids: the reversed domain of the makers' address.
set(GREEKSUITE_APPSTREAM_PREFIX "org.example.greek_writing_suite")

# A desktop program with its .desktop entry, icon and AppStream metainfo (<DATA_DIR>/<name>.desktop,
# .svg and <GREEKSUITE_APPSTREAM_PREFIX>.<name>.metainfo.xml; DATA_DIR is data/ beside the calling
# CMake file unless given). Everything it installs is the install component <name>, one Debian
# package of its own (cmake/Packaging.cmake).
function(greeksuite_add_program name)
    cmake_parse_arguments(ARG "" "DATA_DIR" "SOURCES;LINKS" ${ARGN})
    if(NOT ARG_DATA_DIR)
        set(ARG_DATA_DIR "${CMAKE_CURRENT_SOURCE_DIR}/data")
    endif()
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LINKS})
    target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}")
    target_compile_options(${name} PRIVATE -Wall -Wextra)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")
    install(TARGETS ${name} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT ${name})
    install(FILES "${ARG_DATA_DIR}/${name}.desktop"
            DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT ${name})
    install(FILES "${ARG_DATA_DIR}/${name}.svg"
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps COMPONENT ${name})
    install(FILES "${ARG_DATA_DIR}/${GREEKSUITE_APPSTREAM_PREFIX}.${name}.metainfo.xml"
            DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT ${name})
    set_property(GLOBAL APPEND PROPERTY GREEKSUITE_PROGRAMS ${name})
endfunction()

# A program's manual page <source>, installed compressed as Debian wants it (best compression, no
# name or time stamp) in section 1 with the install component <component>.
function(greeksuite_add_manual source component)
    find_program(GZIP gzip REQUIRED)
    get_filename_component(page "${source}" NAME)
    set(manual "${CMAKE_CURRENT_BINARY_DIR}/${page}.gz")
    add_custom_command(OUTPUT "${manual}"
        COMMAND "${GZIP}" -9 -n -c "${CMAKE_CURRENT_SOURCE_DIR}/${source}" > "${manual}"
        DEPENDS "${source}" VERBATIM)
    add_custom_target(${component}_manual ALL DEPENDS "${manual}")
    install(FILES "${manual}" DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT ${component})
    if(BUILD_TESTING)
        # The page formats without a warning; a windowed program's page (one beside a windows/
        # folder) quotes only texts that the program's sources and common/ still hold.
        set(sources "")
        if(IS_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}/windows")
            set(sources "${CMAKE_CURRENT_SOURCE_DIR}" "${PROJECT_SOURCE_DIR}/common")
        endif()
        add_test(NAME ${component}_manual COMMAND "${PROJECT_SOURCE_DIR}/cmake/check-manual"
                 "${CMAKE_CURRENT_SOURCE_DIR}/${source}" ${sources})
        set_tests_properties(${component}_manual PROPERTIES SKIP_RETURN_CODE 77)
    endif()
endfunction()

# Runs a window test on one small offscreen screen (800x600, common/testing/small_screen.json), so
# that a window that would not fit such a screen fails its test.
function(greeksuite_test_on_small_screen name)
    set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT
        "QT_QPA_PLATFORM=offscreen:configfile=${PROJECT_SOURCE_DIR}/common/testing/small_screen.json")
endfunction()

# A desktop test: a script of common/tests/desktop/ that runs a program under a virtual X server
# with a window manager and drives it with real input events (label "desktop"). A machine that
# lacks one of the tools reports the test as skipped; scripts/install-deps brings them all.
function(greeksuite_add_desktop_test name)
    cmake_parse_arguments(ARG "" "SCRIPT" "ARGS" ${ARGN})
    add_test(NAME ${name}
             COMMAND bash "${PROJECT_SOURCE_DIR}/common/tests/desktop/${ARG_SCRIPT}" ${ARG_ARGS})
    set_tests_properties(${name} PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 180 LABELS desktop)
endfunction()

# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Greek writing suite developers
# Helpers shared by the programs' CMake files.

# Says that a part of the suite is not built and why, at once and again in the summary at the
# end of the configuration, so that nothing is left out silently.
function(greeksuite_skip what why)
    message(STATUS "Skipped ${what}: ${why}")
    set_property(GLOBAL APPEND PROPERTY GREEKSUITE_SKIPPED "${what} (${why})")
endfunction()

# The static library that the two functions below make: its sources, its include root (the project
# folder), its public and private links and the warnings. Unless castsFromAscii is on, Qt's
# implicit casts from 8-bit strings are off, so that every text is a QString literal, made when
# the code is compiled.
function(greeksuite_setup_library name castsFromAscii)
    cmake_parse_arguments(ARG "" "" "SOURCES;LINKS;PRIVATE_LINKS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${name} PUBLIC ${ARG_LINKS} PRIVATE ${ARG_PRIVATE_LINKS})
    target_compile_options(${name} PRIVATE -Wall -Wextra)
    if(NOT castsFromAscii)
        target_compile_definitions(${name} PRIVATE QT_NO_CAST_FROM_ASCII)
    endif()
endfunction()

# greeksuite_add_library(<name> SOURCES <files> [LINKS <public>] [PRIVATE_LINKS <private>]
#                        [ASCII_CASTS])
# A library of program logic: static, on QtCore and what it links. ASCII_CASTS keeps Qt's casts
# from 8-bit strings for the code that still relies on them.
function(greeksuite_add_library name)
    cmake_parse_arguments(ARG "ASCII_CASTS" "" "SOURCES;LINKS;PRIVATE_LINKS" ${ARGN})
    greeksuite_setup_library(${name} "${ARG_ASCII_CASTS}" SOURCES ${ARG_SOURCES}
        LINKS Qt6::Core ${ARG_LINKS} PRIVATE_LINKS ${ARG_PRIVATE_LINKS})
endfunction()

# greeksuite_add_window_library(<name> SOURCES <files> [LINKS <public>] [PRIVATE_LINKS <private>]
#                               [NO_ASCII_CASTS])
# A library of windows: static, on Qt Widgets, with the same warnings as the logic libraries.
# Qt's casts from 8-bit strings stay on unless NO_ASCII_CASTS turns them off.
function(greeksuite_add_window_library name)
    cmake_parse_arguments(ARG "NO_ASCII_CASTS" "" "SOURCES;LINKS;PRIVATE_LINKS" ${ARGN})
    if(ARG_NO_ASCII_CASTS)
        set(castsFromAscii OFF)
    else()
        set(castsFromAscii ON)
    endif()
    greeksuite_setup_library(${name} ${castsFromAscii} SOURCES ${ARG_SOURCES}
        LINKS Qt6::Widgets ${ARG_LINKS} PRIVATE_LINKS ${ARG_PRIVATE_LINKS})
endfunction()

# greeksuite_add_reference_library(<name> SOURCES <files> [LINKS <libraries>])
# A program's rules written plainly (<program>/tests/reference.cpp): the oracle of its tests, its
# fuzz targets and the baseline of its benchmarks, which include it as "reference.h".
function(greeksuite_add_reference_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    target_link_libraries(${name} PUBLIC Qt6::Core ${ARG_LINKS})
    target_include_directories(${name} PUBLIC "${CMAKE_CURRENT_SOURCE_DIR}/tests")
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
    set_property(GLOBAL APPEND PROPERTY GREEKSUITE_COMPONENTS ${name})
endfunction()

# greeksuite_add_tool(<name> SOURCES <files> [LINKS <libraries>])
# A command-line program: built into bin/ and installed as the install component <name>, a Debian
# package of its own like each desktop program.
function(greeksuite_add_tool name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LINKS})
    target_compile_options(${name} PRIVATE -Wall -Wextra)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")
    install(TARGETS ${name} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT ${name})
    set_property(GLOBAL APPEND PROPERTY GREEKSUITE_COMPONENTS ${name})
endfunction()

# greeksuite_add_package(<component> SUMMARY <line> DESCRIPTION <lines>... [SECTION <section>]
#                        [DEPENDS <packages>...] [RECOMMENDS <packages>...])
# What the Debian package of an install component says of itself (the summary, and the
# description's lines as Debian shows them, at most 80 columns), its archive section ("text"
# unless said), what it needs on top of what dpkg-shlibdeps finds in its executables, and what
# it works better with. Declared in the component's own folder; every built component must have
# one (cmake/Packaging.cmake makes the packages). A line may hold a ";".
function(greeksuite_add_package component)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "SUMMARY;SECTION" "DESCRIPTION;DEPENDS;RECOMMENDS")
    if(NOT ARG_SUMMARY OR NOT ARG_DESCRIPTION)
        message(FATAL_ERROR "The package ${component} needs a SUMMARY and a DESCRIPTION")
    endif()
    if(NOT ARG_SECTION)
        set(ARG_SECTION text)
    endif()
    set_property(GLOBAL PROPERTY GREEKSUITE_PACKAGE_SUMMARY_${component} "${ARG_SUMMARY}")
    set_property(GLOBAL PROPERTY GREEKSUITE_PACKAGE_DESCRIPTION_${component} "${ARG_DESCRIPTION}")
    set_property(GLOBAL PROPERTY GREEKSUITE_PACKAGE_SECTION_${component} "${ARG_SECTION}")
    set_property(GLOBAL PROPERTY GREEKSUITE_PACKAGE_DEPENDS_${component} "${ARG_DEPENDS}")
    set_property(GLOBAL PROPERTY GREEKSUITE_PACKAGE_RECOMMENDS_${component} "${ARG_RECOMMENDS}")
endfunction()

# greeksuite_add_cli_commands(<function> SOURCES <files> [LINKS <libraries>])
# A set of greektext commands: <files> define `std::vector<greektext::Command> <function>()`
# (greektext/cli.h) over the engines in <libraries>. They are built into greektext_cli, whose
# help lists the sets in the order they were added; call it before greektext/ is added.
function(greeksuite_add_cli_commands function)
    cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
    if(TARGET greektext_cli)
        message(FATAL_ERROR "The greektext commands ${function} come after greektext/ was added")
    endif()
    list(TRANSFORM ARG_SOURCES PREPEND "${CMAKE_CURRENT_SOURCE_DIR}/")
    set_property(GLOBAL APPEND PROPERTY GREEKSUITE_CLI_COMMAND_SETS ${function})
    set_property(GLOBAL APPEND PROPERTY GREEKSUITE_CLI_SOURCES ${ARG_SOURCES})
    set_property(GLOBAL APPEND PROPERTY GREEKSUITE_CLI_LINKS ${ARG_LINKS})
endfunction()

# greeksuite_add_benchmark(<name> SOURCES <files> [LINKS <libraries>])
# A Google Benchmark executable, built into bench/ in the build folder whichever folder declares
# it; common/testing/bench_data.h gives it the shared texts and generated input.
function(greeksuite_add_benchmark name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE benchmark::benchmark ${ARG_LINKS})
    target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}")
    target_compile_definitions(${name} PRIVATE
        GREEKSUITE_SHARED_DATA="${GREEKSUITE_SHARED_DATA}"
        GREEKSUITE_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bench")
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

# The screens the desktop tests try every window on: the smallest a program must fit.
set(GREEKSUITE_DESKTOP_SCREENS 800x600 1024x600)

# greeksuite_add_window_fits_test(<program>)
# Desktop tests desktop_<program>_fits_<size>: the program's main window opens whole, frame
# included, on each small screen, and on 1366x768 with large fonts (144 dpi);
# desktop_<program>_wayland: it starts and draws on a Wayland compositor without XWayland;
# desktop_<program>_accessible_names: a screen reader finds a name of its own on every control.
function(greeksuite_add_window_fits_test program)
    foreach(size IN LISTS GREEKSUITE_DESKTOP_SCREENS)
        string(REPLACE "x" ";" screen ${size})
        greeksuite_add_desktop_test(desktop_${program}_fits_${size}
            SCRIPT window_fits.sh ARGS $<TARGET_FILE:${program}> ${screen})
    endforeach()
    greeksuite_add_desktop_test(desktop_${program}_fits_1366x768_144dpi
        SCRIPT window_fits.sh ARGS $<TARGET_FILE:${program}> 1366 768 144)
    greeksuite_add_desktop_test(desktop_${program}_wayland
        SCRIPT wayland_starts.sh ARGS $<TARGET_FILE:${program}>)
    greeksuite_add_desktop_test(desktop_${program}_accessible_names
        SCRIPT accessible_names.sh ARGS $<TARGET_FILE:${program}>)
endfunction()

# greeksuite_add_secondary_window_test(<program> <window> MENU <n> [KEYS <keys>] TITLE <title>)
# Desktop tests desktop_<program>_<window>_fits_<size>: the user clicks the n-th title of the main
# window's menu bar (from the left), presses KEYS (xdotool key names, none when left out) to choose
# from its menu, and the window titled TITLE opens whole on each small screen.
function(greeksuite_add_secondary_window_test program window)
    cmake_parse_arguments(ARG "" "MENU;KEYS;TITLE" "" ${ARGN})
    if(NOT ARG_MENU OR NOT ARG_TITLE)
        message(FATAL_ERROR "The window test ${program} ${window} needs a MENU and a TITLE")
    endif()
    if(NOT ARG_KEYS)
        set(ARG_KEYS -)
    endif()
    foreach(size IN LISTS GREEKSUITE_DESKTOP_SCREENS)
        string(REPLACE "x" ";" screen ${size})
        greeksuite_add_desktop_test(desktop_${program}_${window}_fits_${size}
            SCRIPT secondary_window_fits.sh
            ARGS $<TARGET_FILE:${program}> ${screen} ${ARG_MENU} "${ARG_KEYS}" "${ARG_TITLE}")
    endforeach()
endfunction()

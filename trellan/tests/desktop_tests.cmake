# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Greek writing suite developers
# The player's ties to the desktop: starting with the session, ending on the system's request,
# MPRIS and the hand-over of a second start, without a window.
greeksuite_add_test(trellan_autostart_tests SOURCES autostart_tests.cpp LINKS trellan_desktop)
greeksuite_add_test(trellan_termination_tests SOURCES termination_tests.cpp
    LINKS trellan_desktop)

# MPRIS on a private session bus of its own, never the user's.
add_executable(trellan_mpris_tests mpris_tests.cpp)
target_link_libraries(trellan_mpris_tests PRIVATE Qt6::Test trellan_desktop)
find_program(DBUS_RUN_SESSION dbus-run-session)
if(DBUS_RUN_SESSION)
    add_test(NAME trellan_mpris_tests
             COMMAND ${DBUS_RUN_SESSION} -- $<TARGET_FILE:trellan_mpris_tests>)
    set_tests_properties(trellan_mpris_tests PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TRELLAN_PRIVATE_BUS=1" TIMEOUT 120)
else()
    add_test(NAME trellan_mpris_tests COMMAND trellan_mpris_tests)
    set_tests_properties(trellan_mpris_tests PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 120)
endif()

# The real program started twice, on a bus of its own.
greeksuite_add_test(trellan_second_start_tests SOURCES second_start_tests.cpp private_bus.h
    running_player.h test_media.h LINKS trellan_state trellan_single_instance)
target_compile_definitions(trellan_second_start_tests PRIVATE
    TRELLAN_PROGRAM="$<TARGET_FILE:trellan>")
add_dependencies(trellan_second_start_tests trellan)

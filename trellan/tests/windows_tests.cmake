# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Greek writing suite developers
greeksuite_add_test(trellan_window_tests SOURCES player_window_tests.cpp
    LINKS trellan_windows common_testing)
greeksuite_test_on_small_screen(trellan_window_tests)
greeksuite_add_test(trellan_listening_menu_tests SOURCES listening_menu_tests.cpp
    fake_media_player.h LINKS trellan_windows)
greeksuite_add_test(trellan_autostart_tests SOURCES autostart_tests.cpp LINKS trellan_windows)
greeksuite_add_test(trellan_termination_tests SOURCES termination_tests.cpp
    LINKS trellan_windows)

# The real program started twice, on a bus of its own.
greeksuite_add_test(trellan_second_start_tests SOURCES second_start_tests.cpp private_bus.h
    running_player.h test_media.h LINKS trellan_state trellan_single_instance)
target_compile_definitions(trellan_second_start_tests PRIVATE
    TRELLAN_PROGRAM="$<TARGET_FILE:trellan>")
add_dependencies(trellan_second_start_tests trellan)

# MPRIS on a private session bus of its own, never the user's.
add_executable(trellan_mpris_tests mpris_tests.cpp)
target_link_libraries(trellan_mpris_tests PRIVATE Qt6::Test trellan_windows)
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

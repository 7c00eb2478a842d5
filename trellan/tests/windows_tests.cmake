# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Greek writing suite developers
greeksuite_add_test(trellan_window_tests SOURCES player_window_tests.cpp
    LINKS trellan_windows common_testing)
greeksuite_test_on_small_screen(trellan_window_tests)
greeksuite_add_test(trellan_listening_menu_tests SOURCES listening_menu_tests.cpp
    fake_media_player.h LINKS trellan_windows)

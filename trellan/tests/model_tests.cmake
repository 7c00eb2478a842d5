# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Greek writing suite developers
# The player's model: state file, list building, tags, sequencer, and the greektext commands
# over them.
greeksuite_add_test(trellan_state_tests SOURCES state_tests.cpp LINKS trellan_state)
greeksuite_add_test(trellan_playlist_tests SOURCES playlist_tests.cpp LINKS trellan_playlist)
greeksuite_add_test(trellan_tags_tests SOURCES tags_tests.cpp LINKS trellan_tags)
greeksuite_add_test(trellan_sequencer_tests SOURCES sequencer_tests.cpp fake_media_player.h
    LINKS trellan_sequencer)
greeksuite_add_test(trellan_player_commands_tests SOURCES player_commands_tests.cpp
    LINKS greektext_cli trellan_state trellan_tags)

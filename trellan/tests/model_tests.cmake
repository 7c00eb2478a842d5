# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Greek writing suite developers
# The player's model: state file, list building, tags and sequencer (greektext's commands over
# them are tested in greektext/tests).
greeksuite_add_test(trellan_state_tests SOURCES state_tests.cpp LINKS trellan_state)
greeksuite_add_test(trellan_playlist_tests SOURCES playlist_tests.cpp LINKS trellan_playlist)
greeksuite_add_test(trellan_tags_tests SOURCES tags_tests.cpp LINKS trellan_tags)
greeksuite_add_test(trellan_sequencer_tests SOURCES sequencer_tests.cpp fake_media_player.h
    LINKS trellan_sequencer)

# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Greek writing suite developers
# Playback with real libmpv and its null outputs, on files the tests write themselves.
greeksuite_add_test(trellan_playback_tests SOURCES playback_tests.cpp test_media.h
    LINKS trellan_playback trellan_playlist trellan_tags)
greeksuite_add_test(trellan_video_window_tests SOURCES video_window_tests.cpp test_media.h
    LINKS trellan_playback Qt6::Widgets)
greeksuite_add_test(trellan_playback_sequence_tests SOURCES playback_sequence_tests.cpp test_media.h
    LINKS trellan_playback trellan_sequencer)

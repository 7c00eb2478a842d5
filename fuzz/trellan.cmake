# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Greek writing suite developers
# The player's readers of outside files: the state file and ID3v1 tags.
greeksuite_add_fuzzer(state_file SOURCES state_file_fuzzer.cpp LINKS trellan_state)
greeksuite_add_fuzzer(tag SOURCES tag_fuzzer.cpp LINKS trellan_tags)

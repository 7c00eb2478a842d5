# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Greek writing suite developers
greeksuite_add_benchmark(trellan_model_bench SOURCES trellan_model_bench.cpp
    LINKS trellan_state trellan_playlist trellan_sequencer)

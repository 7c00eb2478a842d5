# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Greek writing suite developers
if(TARGET trellan_windows)
    greeksuite_add_benchmark(trellan_windows_bench SOURCES trellan_windows_bench.cpp
        LINKS trellan_windows trellan_playback common_testing)
endif()

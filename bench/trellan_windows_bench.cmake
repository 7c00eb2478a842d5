# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Greek writing suite developers
if(TARGET trellan_windows)
    greeksuite_add_benchmark(trellan_windows_bench SOURCES trellan_windows_bench.cpp
        LINKS trellan_windows trellan_playback common_testing)
    # The real program started a second time with a file, on a bus of its own.
    greeksuite_add_benchmark(trellan_opening_bench SOURCES trellan_opening_bench.cpp
        LINKS Qt6::DBus)
    target_compile_definitions(trellan_opening_bench PRIVATE
        TRELLAN_PROGRAM="$<TARGET_FILE:trellan>")
    add_dependencies(trellan_opening_bench trellan)
endif()

# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Greek writing suite developers
greeksuite_add_benchmark(veskara_bench SOURCES veskara_bench.cpp
    LINKS veskara_engine veskara_page veskara_reference)
greeksuite_add_benchmark(veskara_editing_bench SOURCES veskara_editing_bench.cpp
    LINKS veskara_editing)
greeksuite_add_benchmark(beta_code_bench SOURCES beta_code_bench.cpp
    LINKS veskara_engine veskara_reference)

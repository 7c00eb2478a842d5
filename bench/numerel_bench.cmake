# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Greek writing suite developers
greeksuite_add_benchmark(numerel_bench SOURCES numerel_bench.cpp
    LINKS numerel_engine numerel_reference)

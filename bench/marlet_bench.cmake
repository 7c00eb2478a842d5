# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Greek writing suite developers
greeksuite_add_benchmark(marlet_bench SOURCES marlet_bench.cpp
    LINKS marlet_engine marlet_reference)

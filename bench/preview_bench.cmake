# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Greek writing suite developers
# From a key released in a page program's editing box to the preview painted with the new page.
if(TARGET veskara_windows AND TARGET marlet_windows)
    greeksuite_add_benchmark(preview_bench SOURCES preview_bench.cpp
        LINKS veskara_windows marlet_windows common_browser common_testing Qt6::Test)
endif()

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#
# window_fits.sh PROGRAM WIDTH HEIGHT [DPI]: on a screen of that size, with a window manager,
# the program's main window opens whole: its frame, title bar included, lies on the screen; with
# DPI, its fonts are drawn at that resolution (large fonts).
source "$(dirname "$0")/session.sh"

program=$1 width=$2 height=$3
if [ -n "${4:-}" ]; then
    export QT_FONT_DPI=$4
fi
start_desktop "$width" "$height"
start_program "$program"
frame_on_screen "$window" "$(basename "$program")"

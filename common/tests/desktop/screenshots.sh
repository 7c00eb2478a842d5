#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#
# screenshots.sh FOLDER PROGRAM... : pictures of each program's main window as it opens on
# screens of 800x600, 1024x600 and 1366x768 with a window manager, as FOLDER/<program>-<size>.png.
# Not a test: for people who look at the windows.
set -euo pipefail
here=$(dirname "$0")
folder=$1
shift
mkdir -p "$folder"
for program in "$@"; do
    for size in 800x600 1024x600 1366x768; do
        (
            source "$here/session.sh"
            start_desktop "${size%x*}" "${size#*x}"
            start_program "$program"
            wait_for_frame "$window"
            wait_for "$WaitLimit" "window at rest" window_at_rest "$window"
            wait_for_still_screen "$folder/$(basename "$program")-$size.png" 0 0 \
                "$screen_width" "$screen_height"
        )
    done
done

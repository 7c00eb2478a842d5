#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#
# window_fits.sh PROGRAM WIDTH HEIGHT: on a screen of that size, with a window manager, the
# program's main window opens whole: its frame, title bar included, lies on the screen.
source "$(dirname "$0")/session.sh"

program=$1 width=$2 height=$3
start_desktop "$width" "$height"
start_program "$program"
wait_for_frame "$window"
# The window manager may still move a window it has just framed: judge where it settles.
wait_for "$WaitLimit" "window at rest" window_at_rest "$window"

read -r x y w h < <(frame_rect "$window")
note "$(basename "$program") on ${width}x${height}: frame ${w}x${h} at $x,$y"
((x >= 0 && y >= 0)) || fail "the frame starts off screen, at $x,$y"
((x + w <= width && y + h <= height)) ||
    fail "the frame, ${w}x${h} at $x,$y, runs off the ${width}x${height} screen"

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#
# preview_keeps_place.sh PROGRAM PAGE_FILE [KEYS...]: in a page program on a 1024x600 screen, a
# long text pasted from the clipboard fills the preview; the user scrolls the preview down with
# the wheel and types on in the editing box, which keeps the focus, a Space at the start of the text (and then
# each of KEYS, xdotool key sequences that leave the page's text in view as it was), and every
# rewritten page is shown where the user left it, not at its top.
source "$(dirname "$0")/session.sh"

program=$1 page_file=$2
shift 2
start_with_long_page "$program" "$page_file"
wait_for_still_screen "$session_folder/top.png" "${strip[@]}"

xdotool mousemove "$preview_x" "$preview_y"
# Down and a little up: the preview moves whether the page was shown at its top or its end.
xdotool click --repeat 8 --delay 30 5
xdotool click --repeat 3 --delay 30 4
wait_for_still_screen "$session_folder/scrolled.png" "${strip[@]}"
moved=$(differing_pixels "$session_folder/top.png" "$session_folder/scrolled.png")
((moved > 200)) || fail "the wheel did not scroll the preview ($moved pixels changed)"

for keys in "ctrl+Home space" "$@"; do
    stamp=$(file_stamp "$page")
    # shellcheck disable=SC2086
    xdotool key --clearmodifiers $keys
    wait_for_rewrite "$page" "$stamp"
    wait_for_still_screen "$session_folder/after.png" "${strip[@]}"
    changed=$(differing_pixels "$session_folder/scrolled.png" "$session_folder/after.png")
    note "after '$keys': $changed pixels of the preview changed"
    ((changed < moved / 4)) || fail "the preview moved after '$keys' ($changed pixels changed)"
done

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
start_desktop 1024 600
start_program "$program"
wait_for_frame "$window"
wait_for "$WaitLimit" "window at rest" window_at_rest "$window"
read -r wx wy ww wh < <(window_rect "$window")

# The preview is the window's upper part; the editing box has the focus from the start.
preview_x=$((wx + ww / 2)) preview_y=$((wy + wh / 5))
strip=("$((wx + ww / 10))" "$((wy + wh / 10))" "$((ww * 8 / 10))" "$((wh / 6))")

for ((i = 1; i <= 150; i++)); do
    echo "γραμμή $i του κειμένου"
done >"$session_folder/long.txt"
put_on_clipboard "$session_folder/long.txt"

page="$program_folder/$page_file"
page_holds() {
    iconv -f windows-1253 -t utf-8 "$page" | grep -q "$1"
}

xdotool key --clearmodifiers ctrl+a ctrl+v ctrl+Home space
wait_for "$WaitLimit" "pasted text on the page" page_holds "γραμμή 150"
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

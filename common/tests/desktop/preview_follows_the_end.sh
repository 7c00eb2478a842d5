#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#
# preview_follows_the_end.sh PROGRAM PAGE_FILE: in a page program on a 1024x600 screen, a long
# text pasted from the clipboard fills the preview; the user scrolls the preview to its end with
# the wheel and writes new lines at the end of the text: the preview moves on with them, so that
# what is written shows instead of landing below the view.
source "$(dirname "$0")/session.sh"

program=$1 page_file=$2
start_with_long_page "$program" "$page_file"
xdotool mousemove "$preview_x" "$preview_y"
xdotool click --repeat 150 --delay 10 5
wait_for_still_screen "$session_folder/end.png" "${strip[@]}"

# Five new lines at the end: a preview that stays put shows the same lines as before.
stamp=$(file_stamp "$page")
xdotool key --clearmodifiers ctrl+End
for word in first second third fourth fifth; do
    xdotool key --clearmodifiers Return
    xdotool type --delay 20 "$word"
done
xdotool key --clearmodifiers space
wait_for "$WaitLimit" "the new lines on the page" page_holds "fifth"
wait_for_rewrite "$page" "$stamp"
wait_for_still_screen "$session_folder/after.png" "${strip[@]}"
changed=$(differing_pixels "$session_folder/end.png" "$session_folder/after.png")
note "after five new lines at the end: $changed pixels of the preview changed"
((changed > 200)) || fail "the preview stayed where it was: the new lines are below the view"

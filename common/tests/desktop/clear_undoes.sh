#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#
# clear_undoes.sh PROGRAM CLEAR_KEYS: the user writes a text in the editing box, empties it with
# the clear button (pressed with CLEAR_KEYS, its Alt shortcut) and takes the clearing back with
# Ctrl+Z: the text is in the box again, as a copy of the whole box shows.
source "$(dirname "$0")/session.sh"

program=$1 clear_keys=$2
start_desktop 1024 600
start_program "$program"
printf 'left on the clipboard' >"$session_folder/sentinel.txt"
printf 'alpha beta gamma' >"$session_folder/written.txt"
put_on_clipboard "$session_folder/sentinel.txt"

xdotool key --clearmodifiers ctrl+a
xdotool type --delay 20 "alpha beta gamma"
xdotool key --clearmodifiers ctrl+a ctrl+c
wait_for "$WaitLimit" "the written text on the clipboard" clipboard_holds "$session_folder/written.txt"
put_on_clipboard "$session_folder/sentinel.txt"

# shellcheck disable=SC2086
xdotool key --clearmodifiers $clear_keys
# An empty box has nothing to copy: the clipboard keeps what was there. The button acts a moment
# after its key (it is shown pressed first), so the box is copied until it is found empty.
box_is_empty() {
    put_on_clipboard "$session_folder/sentinel.txt"
    xdotool key --clearmodifiers ctrl+a ctrl+c
    sleep 0.3
    clipboard_holds "$session_folder/sentinel.txt"
}
wait_for "$WaitLimit" "box emptied by '$clear_keys'" box_is_empty

xdotool key --clearmodifiers ctrl+z ctrl+a ctrl+c
wait_for "$WaitLimit" "the text back after Ctrl+Z" clipboard_holds "$session_folder/written.txt"

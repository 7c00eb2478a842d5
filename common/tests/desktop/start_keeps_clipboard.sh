#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#
# start_keeps_clipboard.sh PROGRAM PAGE_FILE: the user copies a text, starts the program and
# finds the copied text still on the clipboard once the program has written and shown its page.
source "$(dirname "$0")/session.sh"

program=$1 page_file=$2
start_desktop 1024 600
printf 'ἐν ἀρχῇ ἦν ὁ λόγος\n' >"$session_folder/copied.txt"
put_on_clipboard "$session_folder/copied.txt"
start_program "$program"
wait_for "$WaitLimit" "the page of the program" test -s "$program_folder/$page_file"
wait_for_frame "$window"
wait_for "$WaitLimit" "window at rest" window_at_rest "$window"
read -r wx wy ww wh < <(window_rect "$window")
wait_for_still_screen "$session_folder/started.png" "$wx" "$wy" "$ww" "$wh"
clipboard_holds "$session_folder/copied.txt" ||
    fail "the clipboard lost the copied text: it holds '$(xclip -selection clipboard -out | head -c 80)'"

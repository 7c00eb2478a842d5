#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#
# typing_asks_nothing.sh PROGRAM: in the forum-post previewer the user writes a word, selects
# all, deletes it with Backspace and types on: no question window opens, the keys typed after
# the Backspace all land in the post, and the page shows them.
source "$(dirname "$0")/session.sh"

program=$1
start_desktop 1024 600
start_program "$program"
page="$program_folder/marlet.htm"

page_holds() {
    iconv -f windows-1253 -t utf-8 "$page" | grep -q "$1"
}

xdotool type --delay 20 "first"
wait_for "$WaitLimit" "the first word on the page" page_holds "first"
xdotool key --clearmodifiers ctrl+a BackSpace
xdotool type --delay 20 " second"
wait_for "$WaitLimit" "the second word on the page" page_holds "second"
page_holds "first" && fail "the deleted word is still on the page"
windows=$(program_window_count)
((windows == 1)) || fail "$windows windows are open: a question came up while typing"
window_has_focus "$window" || fail "the focus left the main window"

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#
# secondary_window_fits.sh PROGRAM WIDTH HEIGHT MENU KEYS TITLE: on a screen of that size, with a
# window manager, the user clicks the MENU-th title of the main window's menu bar, presses KEYS
# (xdotool key names; "-" for none) to choose from the menu that opens, and the window TITLE
# opens whole: its frame, title bar included, lies on the screen.
source "$(dirname "$0")/session.sh"

program=$1 width=$2 height=$3 menu=$4 keys=$5 title=$6
start_desktop "$width" "$height"
start_program "$program"
frame_on_screen "$window" "the main window"

# Whether a menu has been drawn over the window since click_menu_title found it still: the
# window below its menu bar (where the clicked title is highlighted) has changed by more than a
# blinking caret.
menu_drawn() {
    local x y w h below=$((MenuTextHeight + 6))
    read -r x y w h < <(window_rect "$window")
    shoot "$session_folder/window-now.png" "$x" "$((y + below))" "$w" "$((h - below))"
    convert "$session_folder/window-still.png" -crop "${w}x$((h - below))+0+$below" +repage \
        "$session_folder/window-still-below.png"
    (($(differing_pixels "$session_folder/window-still-below.png" \
        "$session_folder/window-now.png") > 300))
}

click_menu_title "$window" "$menu"
if [ "$keys" != - ]; then
    # Keys pressed before the menu is up would go to the main window.
    wait_for "$WaitLimit" "menu open" menu_drawn
    # shellcheck disable=SC2086 # one key name a word
    xdotool key --delay 50 $keys
fi

titled_window() {
    local id
    for id in $(program_windows); do
        if [ "$id" != "$window" ] && [ "$(xdotool getwindowname "$id")" = "$title" ]; then
            echo "$id"
            return 0
        fi
    done
    return 1
}
wait_for "$WaitLimit" "window \"$title\"" titled_window
frame_on_screen "$(titled_window)" "\"$title\""

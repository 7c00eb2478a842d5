#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#
# video_shows_its_picture.sh PLAYER: the user opens a video with the player and sees its picture
# in the video window: the colour bars of a generated test picture reach the screen (a window
# that stays black, or a file that fails to play, shows none of their yellow).
source "$(dirname "$0")/session.sh"

player=$1
need_tools ffmpeg
start_desktop 1024 600
video="$session_folder/bars.mp4"
ffmpeg -loglevel error -f lavfi -i testsrc=duration=30:size=320x240:rate=25 \
    -c:v libx264 -pix_fmt yuv420p "$video" || fail "ffmpeg made no test video"

start_program "$player" "$video"

yellow_pixels() {
    import -display "$DISPLAY" -window root "$session_folder/screen.png"
    convert "$session_folder/screen.png" -fuzz 10% -fill black +opaque "rgb(255,255,0)" \
        -fill white -opaque "rgb(255,255,0)" -format "%[fx:round(mean*w*h)]" info:
}
picture_shown() {
    [ "$(yellow_pixels)" -gt 1000 ]
}
wait_for "$WaitLimit" "picture of the video on the screen" picture_shown

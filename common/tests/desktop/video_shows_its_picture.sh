#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#
# video_shows_its_picture.sh PLAYER: the player runs, the user opens a video with it from the
# desktop (MPRIS OpenUri, as a file manager's "Open with" hands it over) and sees its picture in
# the video window: the colour bars of a generated test picture reach the screen (a window that
# stays black, or a file that fails to play, shows none of their yellow).
source "$(dirname "$0")/session.sh"

player=$1
need_tools ffmpeg dbus-run-session gdbus
# The desktop's session bus, a private one.
if [ -z "${VIDEO_TEST_ON_BUS:-}" ]; then
    VIDEO_TEST_ON_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi

start_desktop 1024 600
video="$session_folder/bars.mp4"
ffmpeg -loglevel error -f lavfi -i testsrc=duration=60:size=320x240:rate=25 \
    -c:v libx264 -pix_fmt yuv420p "$video" || fail "ffmpeg made no test video"

start_program "$player"
gdbus call --session --dest org.mpris.MediaPlayer2.trellan --object-path /org/mpris/MediaPlayer2 \
    --method org.mpris.MediaPlayer2.Player.OpenUri "file://$video" >/dev/null ||
    fail "the player took no video over MPRIS"

yellow_pixels() {
    import -display "$DISPLAY" -window root "$session_folder/screen.png"
    convert "$session_folder/screen.png" -fuzz 10% -fill black +opaque "rgb(255,255,0)" \
        -fill white -opaque "rgb(255,255,0)" -format "%[fx:round(mean*w*h)]" info:
}
picture_shown() {
    [ "$(yellow_pixels)" -gt 1000 ]
}
wait_for "$WaitLimit" "picture of the video on the screen" picture_shown

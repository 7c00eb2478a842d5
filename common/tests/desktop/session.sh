# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#
# The desktop of the desktop tests: a virtual X server with a window manager, a program of the
# suite started in a folder of its own, and the means to use it as a person does (keys, wheel,
# clicks, the clipboard) and to look at it from outside (the screen, its windows' frames, its
# files). Sourced by the test scripts; every wait is on a condition, with a time limit.

set -euo pipefail

# Exit status that CTest reads as "skipped".
readonly SkipStatus=77

# Seconds any one condition may take on a loaded machine before the test fails.
WaitLimit=${DESKTOP_WAIT_LIMIT:-30}

session_folder=$(mktemp -d "${TMPDIR:-/tmp}/desktop-test.XXXXXX")
# The test's own error output, which a failure inside a waited-for condition still reaches.
exec 4>&2
session_pids=()

end_session() {
    local pid
    for ((i = ${#session_pids[@]} - 1; i >= 0; i--)); do
        pid=${session_pids[i]}
        kill "$pid" 2>/dev/null || true
    done
    for pid in "${session_pids[@]}"; do
        wait "$pid" 2>/dev/null || true
    done
    if [ "${DESKTOP_KEEP:-}" = "" ]; then
        rm -rf "$session_folder"
    else
        echo "kept: $session_folder" >&2
    fi
}
trap end_session EXIT

fail() {
    echo "FAIL: $*" >&4
    if [ -n "${DISPLAY:-}" ]; then
        import -display "$DISPLAY" -window root "$session_folder/failure.png" 2>/dev/null &&
            cp "$session_folder/failure.png" "${DESKTOP_FAILURE_SHOT:-/dev/null}" 2>/dev/null || true
    fi
    exit 1
}

note() {
    echo "$*" >&4
}

# Skips the test when a tool it needs is missing (scripts/install-deps brings them all).
need_tools() {
    local tool
    for tool in "$@"; do
        if ! command -v "$tool" >/dev/null; then
            echo "SKIP: $tool is not installed (scripts/install-deps installs it)" >&2
            exit "$SkipStatus"
        fi
    done
}

# wait_for LIMIT DESCRIPTION COMMAND...: runs COMMAND every tenth of a second until it succeeds;
# fails the test after LIMIT seconds.
wait_for() {
    local limit=$1 what=$2
    shift 2
    local deadline=$((SECONDS + limit))
    until "$@" 2>/dev/null; do
        if ((SECONDS >= deadline)); then
            fail "no $what after ${limit}s"
        fi
        sleep 0.1
    done
}

# start_desktop WIDTH HEIGHT: a virtual screen of that size with a window manager on it.
start_desktop() {
    local width=$1 height=$2
    need_tools Xvfb openbox xdotool xprop xwininfo import compare convert
    screen_width=$width
    screen_height=$height
    local fd_file="$session_folder/display"
    Xvfb -displayfd 3 -screen 0 "${width}x${height}x24" -nolisten tcp -noreset \
        3>"$fd_file" 2>"$session_folder/xvfb.log" &
    session_pids+=($!)
    wait_for "$WaitLimit" "X server" test -s "$fd_file"
    export DISPLAY=":$(head -n1 "$fd_file")"
    # Openbox's own configuration stays in the session folder, out of the user's.
    export XDG_CONFIG_HOME="$session_folder/config" XDG_DATA_HOME="$session_folder/data"
    export XDG_CACHE_HOME="$session_folder/cache" XDG_RUNTIME_DIR="$session_folder/runtime"
    export HOME="$session_folder/home"
    mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$HOME"
    mkdir -m 700 -p "$XDG_RUNTIME_DIR"
    openbox --sm-disable >"$session_folder/openbox.log" 2>&1 &
    session_pids+=($!)
    wait_for "$WaitLimit" "window manager" window_manager_running
}

window_manager_running() {
    xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'
}

# start_program PATH [ARGS...]: starts the program from a folder of its own (a portable
# install, so its page and state files stay in the session) and waits for its main window,
# whose id is then in $window.
start_program() {
    local executable=$1
    shift
    program_folder="$session_folder/program"
    mkdir -p "$program_folder"
    local name
    name=$(basename "$executable")
    ln "$executable" "$program_folder/$name" 2>/dev/null || cp "$executable" "$program_folder/$name"
    # The player's launcher starts the player that lies beside it.
    if [ -e "$executable-player" ]; then
        ln "$executable-player" "$program_folder/" 2>/dev/null || cp "$executable-player" "$program_folder/"
    fi
    local engine_env=(QTWEBENGINE_CHROMIUM_FLAGS=--disable-gpu LC_ALL=C.UTF-8 LANG=el_GR.UTF-8
                      QT_QPA_PLATFORM=xcb)
    if [ "$(id -u)" -eq 0 ]; then
        engine_env+=(QTWEBENGINE_DISABLE_SANDBOX=1)
    fi
    (cd "$program_folder" && exec env "${engine_env[@]}" "./$name" "$@") \
        >"$session_folder/program.log" 2>&1 &
    program_pid=$!
    session_pids+=("$program_pid")
    wait_for "$WaitLimit" "window of $name" program_window_shown
    window=$(program_windows | head -n1)
    wait_for "$WaitLimit" "focus on the window of $name" window_has_focus "$window"
}

program_windows() {
    xdotool search --onlyvisible --pid "$program_pid" --name '.' 2>/dev/null
}

program_window_shown() {
    kill -0 "$program_pid" || fail "the program ended: $(tail -n5 "$session_folder/program.log")"
    [ -n "$(program_windows)" ]
}

window_has_focus() {
    [ "$(xdotool getwindowfocus)" = "$1" ] || [ "$(xdotool getactivewindow)" = "$1" ]
}

# The number of visible windows of the program.
program_window_count() {
    program_windows | wc -l
}

# frame_rect WINDOW: "x y width height" of the window with the window manager's frame.
frame_rect() {
    local id=$1 x y w h left right top bottom
    eval "$(xwininfo -id "$id" | awk '
        /Absolute upper-left X/ {print "x=" $NF}
        /Absolute upper-left Y/ {print "y=" $NF}
        /^ *Width:/ {print "w=" $NF}
        /^ *Height:/ {print "h=" $NF}')"
    read -r left right top bottom < <(xprop -id "$id" _NET_FRAME_EXTENTS |
        sed -n 's/.*= *//p' | tr -d ',')
    echo "$((x - ${left:-0})) $((y - ${top:-0})) $((w + ${left:-0} + ${right:-0})) \
$((h + ${top:-0} + ${bottom:-0}))"
}

# window_rect WINDOW: "x y width height" of the window's inside, on the screen.
window_rect() {
    xwininfo -id "$1" | awk '
        /Absolute upper-left X/ {x = $NF}
        /Absolute upper-left Y/ {y = $NF}
        /^ *Width:/ {w = $NF}
        /^ *Height:/ {h = $NF}
        END {print x, y, w, h}'
}

# Waits until the window manager has framed the window (its frame extents are set).
wait_for_frame() {
    wait_for "$WaitLimit" "frame around the window" has_frame "$1"
}

has_frame() {
    xprop -id "$1" _NET_FRAME_EXTENTS | grep -q '='
}

# shoot FILE X Y WIDTH HEIGHT: a picture of that part of the screen.
shoot() {
    import -display "$DISPLAY" -window root -crop "${4}x${5}+${2}+${3}" +repage "$1"
}

# differing_pixels A B: how many pixels of two pictures of one size differ noticeably.
differing_pixels() {
    compare -metric AE -fuzz 8% "$1" "$2" null: 2>&1 | cut -d' ' -f1 || true
}

# wait_for_still_screen FILE X Y WIDTH HEIGHT: waits until that part of the screen stays the
# same for half a second (the page has been painted), and leaves its picture in FILE. A blinking
# caret (a few dozen pixels) does not count as a change.
wait_for_still_screen() {
    local file=$1
    shift
    local deadline=$((SECONDS + WaitLimit)) previous="$session_folder/still-previous.png"
    local same=0
    shoot "$previous" "$@"
    while ((same < 5)); do
        ((SECONDS < deadline)) || fail "the screen did not settle after ${WaitLimit}s"
        sleep 0.1
        shoot "$file" "$@"
        if (($(differing_pixels "$previous" "$file") <= 40)); then
            same=$((same + 1))
        else
            same=0
            cp "$file" "$previous"
        fi
    done
}

# file_stamp FILE: the file's change time in nanoseconds (0 when it is missing).
file_stamp() {
    stat -c %.9Y "$1" 2>/dev/null | tr -d . || echo 0
}

# wait_for_rewrite FILE STAMP: waits until FILE's change time is no longer STAMP.
wait_for_rewrite() {
    wait_for "$WaitLimit" "rewrite of $(basename "$1")" file_changed "$1" "$2"
}

file_changed() {
    [ "$(file_stamp "$1")" != "$2" ]
}

# put_on_clipboard TEXT_FILE: the file's text on the clipboard, as a user's copy puts it.
put_on_clipboard() {
    need_tools xclip
    xclip -selection clipboard -in "$1" </dev/null >/dev/null 2>&1 &
    session_pids+=($!)
    wait_for "$WaitLimit" "text on the clipboard" clipboard_holds "$1"
}

clipboard_holds() {
    cmp -s <(xclip -selection clipboard -out) "$1"
}

# window_at_rest WINDOW: true when the window's frame stays where it was a tenth of a second ago.
window_at_rest() {
    local before after
    before=$(frame_rect "$1")
    sleep 0.1
    after=$(frame_rect "$1")
    [ "$before" = "$after" ]
}

# frame_on_screen WINDOW NAME: fails the test unless the window, once the window manager has
# framed it and let it settle, lies whole on the screen with its frame, title bar included.
frame_on_screen() {
    local id=$1 name=$2 x y w h
    wait_for_frame "$id"
    # The window manager may still move a window it has just framed: judge where it settles.
    wait_for "$WaitLimit" "window at rest" window_at_rest "$id"
    read -r x y w h < <(frame_rect "$id")
    note "$name on ${screen_width}x${screen_height}: frame ${w}x${h} at $x,$y"
    ((x >= 0 && y >= 0)) || fail "the frame of $name starts off screen, at $x,$y"
    ((x + w <= screen_width && y + h <= screen_height)) ||
        fail "the frame of $name, ${w}x${h} at $x,$y, runs off the" \
            "${screen_width}x${screen_height} screen"
}

# menu_title_centres WINDOW: the x of the middle of each title on the window's menu bar, left to
# right, in the window's own coordinates, read from the screen: the titles are the runs of
# dark text on the bar, and the gap between two titles is wider than a space between words.
menu_title_centres() {
    local id=$1 x y w h
    read -r x y w h < <(window_rect "$id")
    shoot "$session_folder/menu-bar.png" "$x" "$((y + 2))" "$w" "$MenuTextHeight"
    convert "$session_folder/menu-bar.png" -colorspace gray -threshold 50% -negate \
        -scale "${w}x1!" txt:- | awk -F'[,:]' -v gap="$MenuTitleGap" '
        NR > 1 {
            dark = ($0 !~ /gray\(0\)|#000000/)
            if (dark) {
                if (start < 0) start = $1
                last = $1
            } else if (start >= 0 && $1 - last > gap) {
                print int((start + last) / 2)
                start = -1
            }
        }
        BEGIN { start = -1 }
        END { if (start >= 0) print int((start + last) / 2) }'
}

# The height of the menu bar's text below its top, and the least gap between two titles.
readonly MenuTextHeight=16 MenuTitleGap=9

# menu_title_shown WINDOW N: whether the window's menu bar shows an N-th title yet (a slow
# program frames its window before it paints the bar).
menu_title_shown() {
    [ -n "$(menu_title_centres "$1" | sed -n "${2}p")" ]
}

# click_menu_title WINDOW N: clicks the N-th title (from 1) of the window's menu bar, once the
# window has been painted and is still.
click_menu_title() {
    local id=$1 n=$2 centre x y w h
    wait_for "$WaitLimit" "title $n on the menu bar" menu_title_shown "$id" "$n"
    read -r x y w h < <(window_rect "$id")
    wait_for_still_screen "$session_folder/window-still.png" "$x" "$y" "$w" "$h"
    centre=$(menu_title_centres "$id" | sed -n "${n}p")
    [ -n "$centre" ] || fail "the menu bar has no title $n"
    xdotool mousemove --window "$id" "$centre" "$((2 + MenuTextHeight / 2))" click 1
}

# start_with_long_page PROGRAM PAGE_FILE: a page program on a 1024x600 screen whose editing box
# holds 150 pasted lines, written to its page. Sets wx wy ww wh (the window's inside), preview_x
# and preview_y (a point in the preview), strip (a part of the preview to shoot) and page (the
# page file, which page_holds TEXT searches).
start_with_long_page() {
    local program=$1 page_file=$2
    start_desktop 1024 600
    start_program "$program"
    wait_for_frame "$window"
    wait_for "$WaitLimit" "window at rest" window_at_rest "$window"
    read -r wx wy ww wh < <(window_rect "$window")

    # The preview is the window's upper part; the editing box has the focus from the start.
    preview_x=$((wx + ww / 2)) preview_y=$((wy + wh / 5))
    strip=("$((wx + ww / 10))" "$((wy + wh / 10))" "$((ww * 8 / 10))" "$((wh / 6))")

    local i
    for ((i = 1; i <= 150; i++)); do
        echo "γραμμή $i του κειμένου"
    done >"$session_folder/long.txt"
    put_on_clipboard "$session_folder/long.txt"

    page="$program_folder/$page_file"
    xdotool key --clearmodifiers ctrl+a ctrl+v ctrl+Home space
    wait_for "$WaitLimit" "pasted text on the page" page_holds "γραμμή 150"
}

page_holds() {
    iconv -f windows-1253 -t utf-8 "$page" | grep -q "$1"
}

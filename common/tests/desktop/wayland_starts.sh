#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#
# wayland_starts.sh PROGRAM: on a Wayland compositor without XWayland (a headless weston), the
# program starts with Qt's Wayland plugin, makes its main window a top-level surface and draws
# into it. The protocol's log (WAYLAND_DEBUG) shows both.
source "$(dirname "$0")/session.sh"

program=$1
name=$(basename "$program")
need_tools weston dbus-run-session

export XDG_RUNTIME_DIR="$session_folder/runtime" HOME="$session_folder/home"
export XDG_CONFIG_HOME="$session_folder/config" XDG_DATA_HOME="$session_folder/data"
mkdir -m 700 -p "$XDG_RUNTIME_DIR"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME"
unset DISPLAY
socket=wayland-test
weston --backend=headless-backend.so --socket="$socket" --idle-time=0 --width=1366 \
    --height=768 >"$session_folder/weston.log" 2>&1 &
session_pids+=($!)
wait_for "$WaitLimit" "Wayland compositor" test -S "$XDG_RUNTIME_DIR/$socket"

program_folder="$session_folder/program"
mkdir -p "$program_folder"
ln "$program" "$program_folder/$name" 2>/dev/null || cp "$program" "$program_folder/$name"
# The player's launcher starts the player that lies beside it.
[ ! -e "$program-player" ] || cp "$program-player" "$program_folder/"
engine_env=(WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client
            LC_ALL=C.UTF-8 QTWEBENGINE_CHROMIUM_FLAGS=--disable-gpu)
if [ "$(id -u)" -eq 0 ]; then
    engine_env+=(QTWEBENGINE_DISABLE_SANDBOX=1)
fi
log="$session_folder/program.log"
(cd "$program_folder" && exec env "${engine_env[@]}" dbus-run-session -- "./$name") >"$log" 2>&1 &
program_pid=$!
session_pids+=("$program_pid")

drawn() {
    kill -0 "$program_pid" || fail "$name ended under Wayland: $(grep -v '^\[' "$log" | tail -n5)"
    grep -q 'xdg_surface@[0-9]*\.get_toplevel' "$log" && grep -q 'wl_surface@[0-9]*\.attach(wl_buffer' "$log"
}
wait_for "$WaitLimit" "window drawn by $name under Wayland" drawn
title=$(sed -n 's/.*xdg_toplevel@[0-9]*\.set_title("\(.*\)")$/\1/p' "$log" | head -n1)
note "$name under Wayland: a top-level window \"$title\", drawn"

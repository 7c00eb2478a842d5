#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Greek writing suite developers
#
# accessible_names.sh PROGRAM: with the accessibility bus on, as a screen reader has it, every
# control of the program's main window that the keyboard reaches has a name of its own
# (accessible_names.py reads the tree over AT-SPI).
if [ -z "${ACCESSIBLE_NAMES_BUS:-}" ] && command -v dbus-run-session >/dev/null; then
    ACCESSIBLE_NAMES_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi
source "$(dirname "$0")/session.sh"

program=$1
launcher=/usr/libexec/at-spi-bus-launcher
need_tools dbus-run-session
if [ ! -x "$launcher" ] || ! /usr/bin/python3 -c 'import pyatspi' 2>/dev/null; then
    echo "SKIP: at-spi2-core or python3-pyatspi is not installed (scripts/install-deps installs them)" >&2
    exit "$SkipStatus"
fi
start_desktop 1366 768
"$launcher" --launch-immediately >"$session_folder/at-spi.log" 2>&1 &
session_pids+=($!)
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_program "$program"
names="$(dirname "$0")/accessible_names.py"
pids=("$program_pid" $(pgrep -P "$program_pid" || true))
wait_for "$WaitLimit" "controls in the accessibility tree" \
    /usr/bin/python3 "$names" --present "${pids[@]}"
/usr/bin/python3 "$names" "${pids[@]}" >&4 ||
    fail "a control of $(basename "$program") has no name of its own"

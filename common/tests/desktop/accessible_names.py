# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Greek writing suite developers
"""Reads the accessibility tree of the programs with the given process ids, as a screen reader
reads it over AT-SPI, and lists the controls that the keyboard can reach and that are on the
screen: each must have a name, and no two controls of one kind the same name.
Usage: accessible_names.py PID...   (exit status 1 when a control fails)
       accessible_names.py --present PID...   (exit status 0 once the tree shows a control)"""
import sys

import pyatspi

present_only = sys.argv[1:2] == ["--present"]
pids = {int(pid) for pid in sys.argv[1:] if pid != "--present"}


def controls(node, path):
    try:
        count = node.childCount
        state = node.getState()
    except Exception:  # a control that went away while it was read
        return
    if state.contains(pyatspi.STATE_FOCUSABLE) and state.contains(pyatspi.STATE_SHOWING):
        yield node.name, node.getRoleName(), path
    for i in range(count):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from controls(child, f"{path}/{child.getRoleName()}")


found = []
for app in pyatspi.Registry.getDesktop(0):
    try:
        if app is not None and app.get_process_id() in pids:
            found.extend(controls(app, app.name))
    except Exception:
        continue
if not found:
    print("no control of the program in the accessibility tree")
    sys.exit(1)
if present_only:
    sys.exit(0)

unnamed = [(role, path) for name, role, path in found if not name.strip()]
seen = {}
for name, role, path in found:
    if name.strip():
        seen.setdefault((name, role), []).append(path)
shared = {key: paths for key, paths in seen.items() if len(paths) > 1}

print(f"{len(found) - len(unnamed)} of {len(found)} controls have a name")
for name, role, _ in found:
    print(f"  {role}: {name!r}")
for role, path in unnamed:
    print(f"no name: {role} at {path}")
for (name, role), paths in shared.items():
    print(f"{len(paths)} controls of kind {role} all called {name!r}")
sys.exit(1 if unnamed or shared else 0)

# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Greek writing suite developers
"""Reads the accessibility tree of the programs with the given process ids, as a screen reader
reads it over AT-SPI, and lists the controls that the keyboard can reach and that are on the
screen: each must have a name, and no two controls of one kind the same name. A page shown in
a preview must be read too: its document has a title or text.
Usage: accessible_names.py PID...   (exit status 1 when a control fails)
       accessible_names.py --present PID...   (exit status 0 once the tree shows a control)"""
import sys
import time

import pyatspi

present_only = sys.argv[1:2] == ["--present"]
pids = {int(pid) for pid in sys.argv[1:] if pid != "--present"}


def text_of(node, depth=0):
    """The document's title and text, as far as a screen reader would begin to read it."""
    parts = [node.name]
    try:
        text = node.queryText()
        parts.append(text.getText(0, min(text.characterCount, 200)))
    except Exception:
        pass
    if depth < 6:
        for i in range(min(node.childCount, 20)):
            child = node.getChildAtIndex(i)
            if child is not None:
                parts.append(text_of(child, depth + 1))
    return " ".join(part for part in parts if part and part.strip())


documents = []


def controls(node, path):
    try:
        count = node.childCount
        state = node.getState()
    except Exception:  # a control that went away while it was read
        return
    if node.getRoleName() == "document web":
        documents.append((text_of(node), path))
    if state.contains(pyatspi.STATE_FOCUSABLE) and state.contains(pyatspi.STATE_SHOWING):
        yield node.name, node.getRoleName(), path
    for i in range(count):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from controls(child, f"{path}/{child.getRoleName()}")


def read_tree():
    documents.clear()
    read = []
    for app in pyatspi.Registry.getDesktop(0):
        try:
            if app is not None and app.get_process_id() in pids:
                read.extend(controls(app, app.name))
        except Exception:
            continue
    return read


# A page is read out once the engine has loaded it: its document may stay empty a while.
found = read_tree()
deadline = time.monotonic() + 20
while not present_only and any(not text for text, _ in documents) and time.monotonic() < deadline:
    time.sleep(0.5)
    found = read_tree()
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
unread = [path for text, path in documents if not text]
for text, path in documents:
    print(f"page read out: {text[:80]!r}" if text else f"a page with nothing to read at {path}")
sys.exit(1 if unnamed or shared or unread else 0)

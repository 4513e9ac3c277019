#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the running program's accessibility tree over AT-SPI, as a screen reader does,
and checks it: the names and roles of the controls, the picture buttons' press actions,
the read-outs said with their captions, the Moon picture and the map described, and the
calendar's selected date before and after a key press. Ends the program through the
EXIT button's press action. Prints "ok"/"FAIL" lines; exit status 0 when nothing failed.

    accessibility_tree.py APP_NAME
"""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

failures = 0


def check(description, condition):
    global failures
    print(("ok   - " if condition else "FAIL - ") + description)
    if not condition:
        failures += 1


def find_app(name, seconds=30):
    deadline = time.time() + seconds
    while time.time() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == name:
                return app
        time.sleep(0.5)
    return None


def walk(node, found):
    """Every object under node, by name (the first of each name is kept)."""
    for child in node:
        if child is None:
            continue
        found.setdefault(child.name, child)
        if child.getRoleName() != "table":
            walk(child, found)
    return found


def by_prefix(found, prefix):
    return [acc for name, acc in found.items() if name.startswith(prefix)]


def selected_cell(table):
    grid = table.queryTable()
    for row in range(grid.nRows):
        for column in range(grid.nColumns):
            cell = grid.getAccessibleAt(row, column)
            if cell is not None and cell.getState().contains(pyatspi.STATE_SELECTED):
                return cell
    return None


def until(seconds, probe):
    deadline = time.time() + seconds
    while time.time() < deadline:
        value = probe()
        if value:
            return value
        time.sleep(0.2)
    return probe()


def main():
    app = find_app(sys.argv[1] if len(sys.argv) > 1 else "Selvane")
    check("the program is on the accessibility bus", app is not None)
    if app is None:
        return 1
    found = walk(app, {})

    roles = {
        "Year": "list", "Month": "list", "Time zone": "list",
        "Latitude degrees": "list", "Latitude hundredths": "list",
        "Longitude degrees": "list", "Longitude hundredths": "list",
        "Calendar": "table", "World map": "image", "Moon": "image",
        "Show Good Fish Days": "check box", "Start Program Minimized": "check box",
        "Summer Time": "check box", "Decimal Degrees": "radio button",
        "Degrees, Minutes": "radio button",
    }
    for name, role in roles.items():
        acc = found.get(name)
        check('"%s" is a %s (found: %s)' % (name, role, acc.getRoleName() if acc else "none"),
              acc is not None and acc.getRoleName() == role)

    for name in ("Exit", "Minimize", "Save settings", "Change start of week", "Help (on / off)"):
        acc = found.get(name)
        actions = []
        if acc is not None:
            action = acc.queryAction()
            actions = [action.getName(i) for i in range(action.nActions)]
        check('"%s" is a push button with a press action (%s)' % (name, actions),
              acc is not None and acc.getRoleName() == "push button" and "Press" in actions)

    for caption in ("Moon rise, ", "Moon transit, ", "Moon set, ", "Moon phase, ",
                    "Moon distance, ", "Sun rise, ", "Sun transit, ", "Sun set, ",
                    "New moon, ", "Full moon, "):
        labels = by_prefix(found, caption)
        check('a read-out says "%s…" (%s)' % (caption, [a.name for a in labels]),
              len(labels) == 1 and labels[0].getRoleName() == "label"
              and len(labels[0].name) > len(caption))

    moon = found.get("Moon")
    check('the Moon picture is described ("%s")' % (moon.description if moon else ""),
          moon is not None and moon.description.endswith(" % lit")
          and moon.description.split(",")[0] in (
              "New moon", "Waxing crescent", "First quarter", "Waxing gibbous", "Full moon",
              "Waning gibbous", "Last quarter", "Waning crescent"))
    world = found.get("World map")
    check('the map says the chosen place ("%s")' % (world.description if world else ""),
          world is not None and world.description == "Chosen place 59.33°N 18.07°E")

    table = found.get("Calendar")
    if table is None:
        return 1
    grid = table.queryTable()
    check("the calendar is a table of 6 weeks of 7 days (%d x %d)" % (grid.nRows, grid.nColumns),
          grid.nRows == 6 and grid.nColumns == 7)
    before = table.description
    cell = selected_cell(table)
    check('the calendar says its selected date ("%s"), a selected cell ("%s")'
          % (before, cell.name if cell else ""),
          before != "" and cell is not None and cell.description == before)

    # A key press moves the selection: a click on the selected day gives the calendar the
    # focus (and leaves the date), then Right. The cell tells where it is on the screen.
    if cell is not None:
        box = cell.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        subprocess.run(["xdotool", "mousemove", str(box.x + box.width // 2),
                        str(box.y + box.height // 2), "click", "1"], check=False)
    focused = until(5, lambda: table.getState().contains(pyatspi.STATE_FOCUSED))
    check("a click on the selected day gives the calendar the focus", focused)
    check("the date stays (%s)" % table.description, table.description == before)
    # Right, while listening for what a screen reader is told: the calendar's new
    # description and the newly focused day cell.
    heard = []

    def listen(event):
        heard.append((event.type, event.source.getRoleName() if event.source else "",
                      event.source.name if event.source else ""))

    pyatspi.Registry.registerEventListener(
        listen, "object:property-change:accessible-description", "focus:",
        "object:state-changed:focused")
    GLib.timeout_add(500, lambda: subprocess.run(["xdotool", "key", "Right"]) and False)
    GLib.timeout_add(3500, lambda: pyatspi.Registry.stop() or False)
    pyatspi.Registry.start()
    pyatspi.Registry.deregisterEventListener(
        listen, "object:property-change:accessible-description", "focus:",
        "object:state-changed:focused")
    check("the calendar announced its new date (%s)" % heard,
          any(kind.startswith("object:property-change:accessible-description")
              and role == "table" for kind, role, _ in heard))
    check("and the new day's cell took the focus",
          any((kind.startswith("focus") or kind.startswith("object:state-changed:focused"))
              and role == "table cell" and name != "" for kind, role, name in heard))
    after = until(5, lambda: table.description if table.description != before else "")
    moved = selected_cell(table)
    check('after Right the selected date is the next day ("%s" -> "%s", cell "%s")'
          % (before, after, moved.name if moved else ""),
          after not in ("", before) and moved is not None and moved.description == after)

    # EXIT through its press action ends the program (the shell checks the end).
    exit_button = found.get("Exit")
    if exit_button is not None:
        action = exit_button.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        if "Press" in names:
            action.doAction(names.index("Press"))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

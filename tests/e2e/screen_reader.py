#!/usr/bin/python3
"""Reads the program's window through the accessibility bus, as a screen reader does:
the window's name, "Ok" pressed through its accessible action, the level buttons'
names afterwards, and the description of the picture shown. Exits 1 on the first
thing that is not as a pupil with a screen reader needs it."""

import time

import pyatspi
from accessibility import by_name, fail, find_application, press, showing


def wait_for(name, ready, timeout=5.0):
    """The node of this name once `ready(node)` holds, or None after the timeout."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        node = by_name(window, name)
        if node is not None and ready(node):
            return node
        time.sleep(0.2)
    return None


app = find_application("light-phenomena")
windows = [w for w in app if w is not None]
if not windows or windows[0].name != "Световые явления":
    fail(f"window names {[w.name for w in windows]}")
window = windows[0]
print(f"window: {window.name!r} ({window.getRoleName()})")

picture = by_name(window, "Титульный рисунок")
if picture is None or picture.getRoleName() not in ("image", "graphic"):
    fail("the title picture is not there as a picture")
print(f"picture: {picture.name!r}: {picture.description!r}")
if "СВЕТОВЫЕ ЯВЛЕНИЯ" not in picture.description:
    fail("the title picture's description does not give its title")

ok = by_name(window, "Ok", "push button")
if ok is None:
    fail("no 'Ok' button")
press(ok, "'Ok'")
level = wait_for("Уровень: простой", lambda n: n.getState().contains(pyatspi.STATE_ENABLED))
if level is None:
    fail("after 'Ok' the level button «простой» is not enabled")
if showing(ok):
    fail("'Ok' still shows after it was pressed")
start = by_name(window, "начать", "push button")
if start is None or not showing(start):
    fail("«начать» does not show after 'Ok'")
print("Ok pressed: «Уровень: простой» enabled, «начать» shown")

# Choose a level through its action; the level table picture is then described.
press(level, "«простой»")
table = wait_for("Таблица оценок: простой уровень", showing)
if table is None:
    fail("the level table picture is not shown after choosing «простой»")
print(f"table: {table.description!r}")
if "от 8 до 10 — оценка 3" not in table.description:
    fail("the table's description lacks its rows")
print("PASS")

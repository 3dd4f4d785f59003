"""Reading and working the program's window through the accessibility bus, as a screen
reader does: shared by the end-to-end tests that drive it that way."""

import sys
import time

import pyatspi


def fail(message):
    print(f"FAIL: {message}", file=sys.stderr)
    sys.exit(1)


def find_application(name, timeout=10.0):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == name:
                return app
        time.sleep(0.2)
    fail(f"no application {name!r} on the accessibility bus")


def descendants(node):
    for child in node:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def by_name(root, name, role=None):
    for node in descendants(root):
        if node.name == name and (role is None or node.getRoleName() == role):
            return node
    return None


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def enabled(node):
    return node.getState().contains(pyatspi.STATE_ENABLED)


def press(node, what):
    """Runs the control's press action, as a screen reader's user activates it."""
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    index = next((i for i, n in enumerate(names) if n in ("Press", "press", "click")), None)
    if index is None:
        fail(f"{what} offers no press action, only {names}")
    action.doAction(index)


def wait_for_node(root, matches, timeout=5.0):
    """The first node under root for which `matches(node)` holds, or None after the
    timeout."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        node = next((n for n in descendants(root) if matches(n)), None)
        if node is not None:
            return node
        time.sleep(0.2)
    return None

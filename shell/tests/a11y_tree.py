"""The running binary's accessibility tree, as a screen reader reads it.

Run by scripts/a11y-tree-test inside a virtual display and a private session
bus: starts the accessibility bus, then the binary, and reads the page's
tree through AT-SPI (Debian's python3-pyatspi). Checks that the navigation
entries carry their names, that the nine grades are radio buttons with
names, and that the checked state follows a choice.

Usage: a11y_tree.py /path/to/sortivo
"""

import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import Gio, GLib

NAV = [
    "Dashboard",
    "Grade Item",
    "Scan & Grade",
    "Items",
    "Reports",
    "Settings",
    "Logout",
]
GRADES = ["A+", "A", "A-", "B+", "B", "B-", "C", "D", "F"]


def wait_for(what, probe, timeout=20.0):
    """Calls probe until it returns something truthy; fails after timeout."""
    deadline = time.monotonic() + timeout
    while True:
        try:
            found = probe()
        except Exception:  # a node can vanish while the tree changes
            found = None
        if found:
            return found
        if time.monotonic() > deadline:
            raise AssertionError(f"timed out waiting for {what}")
        time.sleep(0.2)


def app_root(pid):
    """The started binary's application node, found by its process."""
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def find_all(root, role, name=None):
    def match(node):
        if node is None or node.getRole() != role:
            return False
        return name is None or node.name == name

    return pyatspi.findAllDescendants(root, match)


def a11y_bus_up():
    """Whether the accessibility bus launcher has registered on the session bus."""
    reply = Gio.bus_get_sync(Gio.BusType.SESSION).call_sync(
        "org.freedesktop.DBus",
        "/org/freedesktop/DBus",
        "org.freedesktop.DBus",
        "NameHasOwner",
        GLib.Variant("(s)", ("org.a11y.Bus",)),
        None,
        Gio.DBusCallFlags.NONE,
        -1,
    )
    return reply.unpack()[0]


def checked(node):
    return node.getState().contains(pyatspi.STATE_CHECKED)


def main():
    binary = sys.argv[1]
    bus = subprocess.Popen(
        ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"]
    )
    app = None
    failures = []
    try:
        # The binary looks for the accessibility bus once, as it starts.
        wait_for("the accessibility bus", a11y_bus_up)
        env = {k: v for k, v in os.environ.items() if k != "NO_AT_BRIDGE"}
        app = subprocess.Popen([binary], env=env)
        root = wait_for(
            "the application on the accessibility bus", lambda: app_root(app.pid)
        )

        # The seven entries, by role and name, once the sidebar has collapsed
        # to its icons (the labels then leave the layout). The Dashboard
        # has no other links.
        def collapsed_links():
            links = find_all(root, pyatspi.ROLE_LINK)
            if len(links) != len(NAV):
                return None
            widths = [
                n.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).width
                for n in links
            ]
            return links if max(widths) < 60 else None

        links = wait_for("the collapsed sidebar's seven links", collapsed_links)
        names = [n.name for n in links]
        print("links:", names)
        if names != NAV:
            failures.append(f"navigation links by name: {names}")
            links = [n for n in links if n.name in NAV]

        # Grade Item, a looked-up item, then the grade grid.
        grade_link = next((n for n in links if n.name == "Grade Item"), None)
        if grade_link is None:
            raise AssertionError("no link named Grade Item")
        grade_link.queryAction().doAction(0)
        field = wait_for(
            "the lookup field",
            lambda: find_all(
                root, pyatspi.ROLE_ENTRY, "Enter BXID or scan barcode"
            ),
        )[0]
        # Typed as keys into the focused field, as a scanner would.
        field.queryComponent().grabFocus()
        wait_for(
            "the focused field",
            lambda: field.getState().contains(pyatspi.STATE_FOCUSED),
        )
        pyatspi.Registry.generateKeyboardEvent(
            0, "BX-2026-00147", pyatspi.KEY_STRING
        )
        lookup = wait_for(
            "the Lookup button",
            lambda: find_all(root, pyatspi.ROLE_PUSH_BUTTON, "Lookup"),
        )[0]
        lookup.queryAction().doAction(0)

        def grade_radios():
            radios = [
                n
                for n in find_all(root, pyatspi.ROLE_RADIO_BUTTON)
                if n.name.split(" ")[0] in GRADES
            ]
            return radios if len(radios) == 9 else None

        radios = wait_for("nine grade radio buttons", grade_radios)
        values = [n.name.split(" ")[0] for n in radios]
        print("grades:", [n.name for n in radios])
        if values != GRADES:
            failures.append(f"grade radio buttons by name: {values}")
        if any(checked(n) for n in radios):
            failures.append("a grade is checked before any choice")

        # Choosing "B+" checks it, and only it; choosing "C" moves the check.
        for choice in ["B+", "C"]:
            node = next(
                n for n in grade_radios() if n.name.split(" ")[0] == choice
            )
            node.queryAction().doAction(0)
            try:
                wait_for(
                    f"{choice} checked alone",
                    lambda: [
                        n.name.split(" ")[0] for n in grade_radios() if checked(n)
                    ]
                    == [choice],
                    timeout=5,
                )
                print(f"checked after choosing {choice}: {choice}")
            except AssertionError as e:
                now = [n.name for n in grade_radios() if checked(n)]
                failures.append(f"{e} (checked: {now})")
    except AssertionError as e:
        failures.append(str(e))
    finally:
        if app is not None:
            app.terminate()
            app.wait(timeout=10)
        bus.terminate()
        bus.wait(timeout=10)

    for f in failures:
        print("FAIL:", f)
    if not failures:
        print("accessibility tree: entries, grades and checked state as expected")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

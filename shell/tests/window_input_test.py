#!/usr/bin/python3
"""What the user can do to the real window besides using the page: its
context menu offers editing items only, and dropping a file, a link or text
onto it never replaces the page.

Usage: window_input_test.py BINARY   (see a11y_window.py)
"""
import os
import subprocess
import time
import unittest

import pyatspi

from a11y_window import App, nodes, run_tests, wait

HERE = os.path.dirname(os.path.abspath(__file__))
START = "sortivo://localhost/"


def xdotool(*args):
    subprocess.run(["xdotool", *map(str, args)], check=True)


def centre(node):
    x, y, w, h = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return x + w // 2, y + h // 2


def popup_items(app):
    """Names of the menu items on screen that are not the menubar's."""
    names = []
    for n in nodes(app.accessible()):
        if "menu item" not in n.getRoleName():
            continue
        if not n.getState().contains(pyatspi.STATE_SHOWING):
            continue
        parent, in_bar = n.parent, False
        while parent is not None:
            if parent.getRoleName() == "menu bar":
                in_bar = True
                break
            parent = parent.parent
        if not in_bar:
            names.append(n.name)
    return names


class WindowInput(unittest.TestCase):
    def setUp(self):
        self.app = App()
        self.addCleanup(self.app.stop)
        wait("the page", lambda: self.app.page_shows(START), 40)

    def context_menu_at(self, x, y):
        xdotool("mousemove", x, y)
        time.sleep(0.3)
        xdotool("click", 3)
        time.sleep(1.5)
        items = popup_items(self.app)
        xdotool("key", "Escape")
        time.sleep(0.3)
        return items

    def test_the_context_menu_offers_editing_items_only(self):
        app = self.app
        app.follow_link("/scan")
        wait("/scan", lambda: app.page_shows("sortivo://localhost/scan"))
        field = wait("the scan field", lambda: next(
            (n for n in nodes(app.accessible()) if n.getRoleName() == "entry"), None))
        heading = wait("a heading", lambda: next(
            (n for n in nodes(app.accessible()) if n.getRoleName() == "heading"), None))
        link = next(n for n in nodes(app.accessible()) if n.getRoleName() == "link")

        in_field = self.context_menu_at(*centre(field))
        self.assertTrue(in_field, "no menu in a text field")
        self.assertLessEqual(set(in_field), {"Undo", "Redo", "Cut", "Copy", "Paste", "Select All"},
                             in_field)
        self.assertLessEqual({"Undo", "Redo", "Paste", "Select All"}, set(in_field), in_field)
        # Nothing of a browser on a link or on the page itself: no menu at all.
        self.assertEqual(self.context_menu_at(*centre(link)), [])
        self.assertEqual(self.context_menu_at(*centre(heading)), [])
        self.assertEqual(app.close(), 0, app.stderr())

    def test_a_drop_never_replaces_the_page(self):
        app = self.app
        target = centre(next(n for n in nodes(app.accessible())
                             if n.getRoleName() == "document web"))
        for kind, value in [
            ("uris", "file:///etc/hostname"),
            ("uris", "https://example.org/dropped"),
            ("text", "https://example.org/as-text"),
            ("text", "plain words"),
        ]:
            with self.subTest(kind=kind, value=value):
                source = subprocess.Popen(["/usr/bin/python3", os.path.join(HERE, "drag_source.py"),
                                           kind, value])
                try:
                    window = wait("the drag source", lambda: subprocess.run(
                        ["xdotool", "search", "--onlyvisible", "--name", "^sortivo drag source$"],
                        capture_output=True, text=True).stdout.split())[0]
                    time.sleep(0.5)
                    geometry = subprocess.run(["xdotool", "getwindowgeometry", "--shell", window],
                                              capture_output=True, text=True).stdout
                    g = dict(line.split("=") for line in geometry.split())
                    sx, sy = int(g["X"]) + int(g["WIDTH"]) // 2, int(g["Y"]) + int(g["HEIGHT"]) // 2
                    xdotool("mousemove", sx, sy)
                    xdotool("mousedown", 1)
                    for step in range(1, 11):  # past GTK's drag threshold, then across
                        xdotool("mousemove", sx + (target[0] - sx) * step // 10,
                                sy + (target[1] - sy) * step // 10)
                        time.sleep(0.05)
                    time.sleep(0.5)
                    xdotool("mouseup", 1)
                    time.sleep(2)
                    self.assertEqual(app.document_uri(), START)
                    self.assertTrue(app.page_shows(START))
                finally:
                    source.terminate()
                    source.wait()
        self.assertEqual(app.close(), 0, app.stderr())


if __name__ == "__main__":
    run_tests()

#!/usr/bin/python3
"""The real binary losing its web process, read through the accessibility
tree that WebKitGTK and GTK publish: the page comes back on the path it
showed; after three losses within 30 s a native message with a Reload button
stands in its place, and nothing reloads in a loop.

Usage: recovery_test.py BINARY   (see a11y_window.py)
"""
import time
import unittest

import pyatspi

from a11y_window import App, nodes, run_tests, wait


class Recovery(unittest.TestCase):
    def setUp(self):
        self.app = App()
        self.addCleanup(self.app.stop)
        wait("the page", lambda: self.app.page_shows("sortivo://localhost/"), 40)

    def test_a_killed_web_process_brings_the_page_back_on_its_path(self):
        app = self.app
        app.follow_link("/items")  # a route change inside the page
        wait("/items", lambda: app.page_shows("sortivo://localhost/items"))
        killed = app.kill_web_process()
        wait("the page back on /items", lambda: app.page_shows("sortivo://localhost/items"))
        self.assertNotIn(killed, app.web_processes())
        self.assertIsNone(app.proc.poll())
        self.assertIn(
            "sortivo: the page's web process crashed; loading sortivo://localhost/items again\n",
            app.stderr())
        self.assertEqual(app.close(), 0, app.stderr())

    def lose_the_page_three_times(self):
        app = self.app
        for _ in range(2):
            app.kill_web_process()
            wait("the page back", lambda: app.page_shows("sortivo://localhost/"))
        app.kill_web_process()

        def message():
            found = {n.getRoleName(): n for n in nodes(app.accessible())
                     if n.name in ("Sortivo's page stopped unexpectedly.", "Reload")}
            return found if {"label", "push button"} <= found.keys() else None
        return wait("the native message", message)

    def test_three_losses_within_30s_show_a_message_instead_of_a_loop(self):
        app = self.app
        shown = self.lose_the_page_three_times()
        self.assertTrue(shown["label"].getState().contains(pyatspi.STATE_SHOWING))
        self.assertIn("the third time within 30 s", app.stderr())
        # No crash loop: no web process comes back by itself.
        time.sleep(3)
        self.assertEqual(app.web_processes(), [])
        self.assertEqual(app.stderr().count("sortivo: the page's web process"), 3)

        shown["push button"].queryAction().doAction(0)
        wait("the page after Reload", lambda: app.page_shows("sortivo://localhost/"))
        self.assertEqual(app.close(), 0, app.stderr())

    def test_the_window_with_the_message_closes_with_0(self):
        self.lose_the_page_three_times()
        self.assertEqual(self.app.close(), 0, self.app.stderr())


if __name__ == "__main__":
    run_tests()

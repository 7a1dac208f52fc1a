#!/usr/bin/python3
"""The real binary losing its web process, read through the accessibility
tree that WebKitGTK and GTK publish: the page comes back on the path it
showed; after three losses within 30 s a native message with a Reload button
stands in its place, and nothing reloads in a loop.

Usage: recovery_test.py BINARY   (on a display, inside dbus-run-session)
"""
import os
import signal
import subprocess
import sys
import tempfile
import time
import unittest

import pyatspi

BINARY = sys.argv.pop(1)


def wait(what, probe, timeout=20.0):
    deadline = time.monotonic() + timeout
    while True:
        try:
            value = probe()
        except Exception:  # a node that went away meanwhile
            value = None
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError(f"timed out waiting for {what}")
        time.sleep(0.2)


def nodes(root, depth=0):
    if root is None or depth > 40:
        return
    yield root
    for child in root:
        yield from nodes(child, depth + 1)


class App:
    def __init__(self):
        self.err = tempfile.TemporaryFile()
        self.proc = subprocess.Popen([BINARY], stderr=self.err)

    def accessible(self):
        for a in pyatspi.Registry.getDesktop(0):
            if a is not None and a.get_process_id() == self.proc.pid:
                return a

    def document_uri(self):
        for n in nodes(self.accessible()):
            if n.getRoleName() == "document web":
                attrs = dict(a.split(":", 1) for a in n.queryDocument().getAttributes())
                return attrs.get("URI")

    def page_shows(self, uri):
        """The document at uri, drawn by the app (its links present)."""
        links = [n for n in nodes(self.accessible()) if n.getRoleName() == "link"]
        return self.document_uri() == uri and len(links) > 0

    def follow_link(self, path):
        for n in nodes(self.accessible()):
            if n.getRoleName() == "link" and n.queryHyperlink().getURI(0).endswith(path):
                n.queryAction().doAction(0)
                return
        raise AssertionError(f"no link to {path}")

    def web_processes(self):
        found = []
        for pid in os.listdir("/proc"):
            try:
                with open(f"/proc/{pid}/stat") as f:
                    stat = f.read()
                ppid = int(stat[stat.rindex(")") + 2 :].split()[1])
                if ppid == self.proc.pid and stat.split(" (")[1].startswith("WebKitWebProces"):
                    found.append(int(pid))
            except (OSError, ValueError, IndexError):
                pass
        return found

    def kill_web_process(self):
        [pid] = wait("the web process", self.web_processes)
        os.kill(pid, signal.SIGKILL)
        wait("the killed process to go", lambda: pid not in self.web_processes())
        return pid

    def stderr(self):
        self.err.seek(0)
        return self.err.read().decode()

    def close(self):
        windows = subprocess.run(
            ["xdotool", "search", "--pid", str(self.proc.pid), "--name", "^Sortivo"],
            capture_output=True, text=True).stdout.split()
        for w in windows:
            subprocess.run(["wmctrl", "-i", "-c", w])
        return self.proc.wait(15)

    def stop(self):
        if self.proc.poll() is None:
            self.proc.kill()
            self.proc.wait()
        self.err.close()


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

    def test_three_losses_within_30s_show_a_message_instead_of_a_loop(self):
        app = self.app
        for _ in range(2):
            app.kill_web_process()
            wait("the page back", lambda: app.page_shows("sortivo://localhost/"))
        app.kill_web_process()

        def message():
            found = {n.getRoleName(): n for n in nodes(app.accessible())
                     if n.name in ("Sortivo's page stopped unexpectedly.", "Reload")}
            return found if {"label", "push button"} <= found.keys() else None
        shown = wait("the native message", message)
        self.assertTrue(shown["label"].getState().contains(pyatspi.STATE_SHOWING))
        self.assertIn("the third time within 30 s", app.stderr())
        # No crash loop: no web process comes back by itself.
        time.sleep(3)
        self.assertEqual(app.web_processes(), [])
        self.assertEqual(app.stderr().count("sortivo: the page's web process"), 3)

        shown["push button"].queryAction().doAction(0)
        wait("the page after Reload", lambda: app.page_shows("sortivo://localhost/"))
        self.assertEqual(app.close(), 0, app.stderr())


if __name__ == "__main__":
    # The accessibility bus of this session (dbus-run-session gives a fresh one).
    bus = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
    time.sleep(1)
    try:
        unittest.main(verbosity=2)
    finally:
        bus.terminate()
        bus.wait()

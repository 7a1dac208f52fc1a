"""The real binary on a virtual display as the accessibility tree shows it:
WebKitGTK publishes the page (document URI, links, fields) and GTK the native
widgets and menus. Helpers for the process tests written in Python; run them
inside dbus-run-session on a display with a window manager.
"""
import os
import signal
import subprocess
import sys
import tempfile
import time
import unittest

import pyatspi

# The binary under test: the first argument of the test file.
BINARY = ""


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


def run_tests():
    """unittest.main with BINARY taken from the first argument, on a fresh
    accessibility bus (dbus-run-session gives a fresh session bus)."""
    global BINARY
    BINARY = sys.argv.pop(1)
    bus = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
    time.sleep(1)
    try:
        unittest.main(module="__main__", verbosity=2)
    finally:
        bus.terminate()
        bus.wait()

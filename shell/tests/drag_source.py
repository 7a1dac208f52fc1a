#!/usr/bin/python3
"""A small GTK window at the screen's top-left corner whose button can be
dragged: it offers a URI list (argument "uris") or text (argument "text")
with the given value, as a file manager or a browser would.

Usage: drag_source.py uris|text VALUE
"""
import sys

import gi

gi.require_version("Gdk", "3.0")
gi.require_version("Gtk", "3.0")
from gi.repository import Gdk, Gtk  # noqa: E402

kind, value = sys.argv[1], sys.argv[2]
window = Gtk.Window(title="sortivo drag source")
window.move(0, 0)
window.set_default_size(160, 80)
button = Gtk.Button(label="drag me")
button.drag_source_set(Gdk.ModifierType.BUTTON1_MASK, [], Gdk.DragAction.COPY)
targets = Gtk.TargetList.new([])
if kind == "uris":
    targets.add_uri_targets(0)
else:
    targets.add_text_targets(0)
button.drag_source_set_target_list(targets)


def give(_widget, _context, data, _info, _time):
    if kind == "uris":
        data.set_uris([value])
    else:
        data.set_text(value, -1)


button.connect("drag-data-get", give)
window.add(button)
window.connect("destroy", Gtk.main_quit)
window.show_all()
Gtk.main()

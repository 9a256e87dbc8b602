#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# Reads the running program the way a screen reader does, over AT-SPI.
#   atspi_probe.py description          the drawing surface's description
#   atspi_probe.py text NAME            the text of the edit box named NAME
#   atspi_probe.py wait-announcement T  waits (30 s at most) for the change event of
#                                       the surface's description to T
# Exit status 1 when the program or the object is not (yet) there.
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

PROGRAM = "triangletool"
SURFACE = "Поле рисования"


def find(node, role, name):
    if node is None:
        return None
    if node.get_role() == role and node.get_name() == name:
        return node
    for i in range(node.get_child_count()):
        found = find(node.get_child_at_index(i), role, name)
        if found is not None:
            return found
    return None


def program():
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_name() == PROGRAM:
            return app
    return None


def main():
    command = sys.argv[1]
    app = program()
    if command == "description":
        surface = find(app, Atspi.Role.CANVAS, SURFACE)
        if surface is None:
            return 1
        print(surface.get_description())
    elif command == "text":
        box = find(app, Atspi.Role.TEXT, sys.argv[2])
        if box is None:
            return 1
        print(box.get_text(0, box.get_character_count()))
    elif command == "wait-announcement":
        expected = sys.argv[2]
        loop = GLib.MainLoop()
        seen = []

        def changed(event):
            # Qt's bridge sends the object, not the text: the reader asks for it.
            if event.source.get_name() == SURFACE and event.source.get_description() == expected:
                seen.append(expected)
                loop.quit()

        listener = Atspi.EventListener.new(changed)
        listener.register("object:property-change:accessible-description")
        # The caller presses the key once this line is out.
        print("listening", flush=True)
        GLib.timeout_add_seconds(30, loop.quit)
        loop.run()
        if not seen:
            return 1
        print(seen[0])
    return 0


sys.exit(main())

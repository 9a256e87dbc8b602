#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# Reads the running program the way a screen reader does, over AT-SPI.
#   atspi_probe.py description          the drawing surface's description
#   atspi_probe.py cursor               the name of the surface's child, the pixel the
#                                       keyboard's cursor stands on
#   atspi_probe.py text NAME            the text of the edit box named NAME
#   atspi_probe.py focused              the role and name of what holds the focus, or
#                                       "nothing" while the program is not active
#   atspi_probe.py label TEXT           where the label reading TEXT is in its window:
#                                       "x y"
#   atspi_probe.py listen EVENTS N      prints, as they come, the names of the sources of
#                                       N events of the kind a reader presents: "shown"
#                                       notifications, or "focus" on the surface's child;
#                                       30 s at most
# Exit status 1 when the program or the object is not (yet) there, or fewer events came.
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


def focused(node):
    """The innermost object under node that holds the focus, or None: a menu bar in the
    keyboard's hands says it is focused, and so does the item of its open menu."""
    if node is None:
        return None
    for i in range(node.get_child_count()):
        found = focused(node.get_child_at_index(i))
        if found is not None:
            return found
    return node if node.get_state_set().contains(Atspi.StateType.FOCUSED) else None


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
    if command in ("description", "cursor"):
        surface = find(app, Atspi.Role.CANVAS, SURFACE)
        if surface is None:
            return 1
        if command == "description":
            print(surface.get_description())
        else:
            print(surface.get_child_at_index(0).get_name())
    elif command == "text":
        box = find(app, Atspi.Role.TEXT, sys.argv[2])
        if box is None:
            return 1
        print(box.get_text(0, box.get_character_count()))
    elif command == "focused":
        # The states as the program has them now, not as events left them in the cache.
        app.clear_cache()
        holder = focused(app)
        print("nothing" if holder is None else f"{holder.get_role_name()} {holder.get_name()}")
    elif command == "label":
        label = find(app, Atspi.Role.LABEL, sys.argv[2])
        if label is None:
            return 1
        at = label.get_position(Atspi.CoordType.WINDOW)
        print(at.x, at.y)
    elif command == "listen":
        kind, count = sys.argv[2], int(sys.argv[3])
        loop = GLib.MainLoop()
        seen = []

        def heard(event):
            role = event.source.get_role()
            if kind == "shown" and (role != Atspi.Role.NOTIFICATION or not event.detail1):
                return
            if kind == "focus" and (role != Atspi.Role.IMAGE or not event.detail1):
                return
            seen.append(event.source.get_name())
            print(seen[-1], flush=True)
            if len(seen) == count:
                loop.quit()

        listener = Atspi.EventListener.new(heard)
        listener.register("object:state-changed:showing" if kind == "shown" else "object:state-changed:focused")
        # The caller presses the keys once this line is out.
        print("listening", flush=True)
        GLib.timeout_add_seconds(30, loop.quit)
        loop.run()
        if len(seen) < count:
            return 1
    return 0


sys.exit(main())

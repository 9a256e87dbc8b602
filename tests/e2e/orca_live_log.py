#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# Runs Debian's Orca with its debug file written a line at a time. Orca opens that file
# with Python's default block buffering, so what it has said reaches the file only in
# 8 KB lumps, and a test waiting for one utterance could wait until the next lump.
#
# usage: orca_live_log.py DEBUG_FILE ORCA_ARGUMENT...
import builtins
import os
import runpy
import sys
import types

log = os.path.abspath(sys.argv[1])
open_as_usual = builtins.open


def open_line_buffered(file, mode="r", *args, **kwargs):
    if isinstance(file, str) and os.path.abspath(file) == log and "w" in mode:
        kwargs["buffering"] = 1
    return open_as_usual(file, mode, *args, **kwargs)


builtins.open = open_line_buffered
# Orca will not start while another process of this user is named "orca", and it names
# itself so: two tests, or two runs of the suite, side by side would refuse each other.
# Each test's Orca keeps the interpreter's name.
sys.modules["setproctitle"] = types.SimpleNamespace(setproctitle=lambda name: None)
sys.argv = ["orca", f"--debug-file={log}"] + sys.argv[2:]
runpy.run_path("/usr/bin/orca", run_name="__main__")

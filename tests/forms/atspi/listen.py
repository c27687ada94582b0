#!/usr/bin/python3
# listen.py PROBE: starts PROBE and records, as a screen reader receives them
# over AT-SPI, the events of its window: a square's checked state changing
# and a notification showing. Checks what a screen reader needs to speak
# them (Orca speaks a focused cell's checked state when the cell offers the
# "toggle" action, and a notification when it shows), prints what it heard,
# and exits 0 only when both were heard.
import subprocess
import sys

import pyatspi
from gi.repository import GLib

probe = sys.argv[1]
heard = []
process = None


def describe(source):
    try:
        action = source.queryAction()
        actions = [action.getName(i) for i in range(action.nActions)]
    except NotImplementedError:
        actions = []
    return {"name": source.name, "role": source.getRoleName(), "actions": actions,
            "focused": source.getState().contains(pyatspi.STATE_FOCUSED),
            "checked": source.getState().contains(pyatspi.STATE_CHECKED)}


def on_event(event):
    try:
        if event.source.getApplication().name != "playprobe":
            return
        what = describe(event.source)
    except Exception:  # the object may be gone already
        return
    heard.append((event.type, event.detail1, what))
    print("heard:", event.type, event.detail1, what, flush=True)


def start_probe():
    global process
    process = subprocess.Popen([probe], stdout=subprocess.PIPE, text=True)
    GLib.child_watch_add(process.pid, lambda *_: pyatspi.Registry.stop())
    return False


pyatspi.Registry.registerEventListener(
    on_event, "object:state-changed:checked", "object:state-changed:showing")
GLib.timeout_add(300, start_probe)
GLib.timeout_add_seconds(60, lambda: pyatspi.Registry.stop())
pyatspi.Registry.start()

output = process.stdout.read() if process else ""
print(output, end="")
if process:
    print("the probe ended with status", process.wait())
marked = next((line.split(": ", 1)[1] for line in output.splitlines() if line.startswith("marking: ")), None)
failures = []
if marked is None:
    failures.append("the probe did not mark a square")
mark = [h for h in heard if h[0] == "object:state-changed:checked" and h[1] == 1 and h[2]["name"] == marked]
if not mark:
    failures.append("no checked event for the marked square '%s'" % marked)
elif not (mark[0][2]["role"] == "table cell" and "toggle" in mark[0][2]["actions"] and mark[0][2]["focused"]):
    failures.append("the marked square is not a focused table cell with a 'toggle' action: %s" % mark[0][2])
bingo = [h for h in heard if h[0] == "object:state-changed:showing" and h[1] == 1
         and h[2]["role"] == "notification" and h[2]["name"] == "BINGO!"]
if not bingo:
    failures.append("no notification named 'BINGO!' showed")
for failure in failures:
    print("FAIL:", failure)
sys.exit(1 if failures else 0)

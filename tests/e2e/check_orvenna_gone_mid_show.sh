#!/usr/bin/env bash
# The orvenna_gone_mid_show scenario: the live monitor off without a question and its timer gone;
# Emergency! covering Orvenna's monitor in the dome layouts, or telling that nothing can be covered
# in the training window.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
cd "$1"
python3 - "$here" <<'PY'
import sys

sys.path.insert(0, sys.argv[1])
from show_dumps import control, expect, finish, load, timers

offers = [b for b in load("monitor-off.json")["message_boxes"] if b["text"].startswith("Orvenna seems not to run")]
expect(len(offers) == 1, "the live monitor's off press asked to start Orvenna: %d offers" % len(offers))
expect(201 not in timers("monitor-off.json"), "the live monitor's timer runs on")
box = [w for w in load("monitor-off.json")["windows"] if w["class"] == "Edit" and w["program"] == "OrvennaConsole.exe"
       and w["rect"][3] - w["rect"][1] > 60]
expect(box and box[0]["visible"], "the information box is hidden: %s" % box[:1])

emergency = load("emergency.json")
pictures = [w for w in emergency["windows"] if w["program"] == "OrvennaConsole.exe" and w["class"].upper() == "STATIC"
            and w["visible"] and w["parent"] == "0x10001"]
console = [w for w in emergency["windows"] if w["program"] == "OrvennaConsole.exe" and w["title"].startswith("Orvenna Console")]
training = console and "Training" in console[0]["title"]
if training:
    expect(control("emergency.json", 2042) == "Orvenna's window is not there: the emergency picture has nothing to cover.",
           "the status line: %r" % control("emergency.json", 2042))
else:
    main = console[0]["rect"]
    covering = [w for w in pictures if w["rect"][0] >= main[2] or w["rect"][2] <= main[0]]
    expect(covering, "no picture covers Orvenna's monitor: %s" % [w["rect"] for w in pictures])
finish()
PY

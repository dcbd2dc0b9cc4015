#!/usr/bin/env bash
# The date_stepping_recorded scenario: the show played waits, after the date stepping, the time
# that passed after it ended; the show recorded across Orvenna's end keeps every step before it,
# its stepping closed with the rounds counted, and the presenter was told.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
cd "$1"
python3 - "$here" <<'PY'
import re
import sys

sys.path.insert(0, sys.argv[1])
from show_dumps import control, expect, finish, orvenna

LOOP = re.compile(r"for\(i=0; i<([-0-9.e+]+); i\+\+\)\r\{\r   core\.setDate\(\"\+ 36528 days \"\);\r   core\.wait\(0\.2\);\r\}\r(core\.wait\(([-0-9.]+)\);\r)?")


def played(name):
    """The show's script as Orvenna ran it last: the one with a date loop."""
    shows = [run["text"] for run in orvenna(name)["scripts"] if "for(i=0; i<" in run["text"] and "MilkyWay" in run["text"]]
    return shows[-1] if shows else ""


show = played("replayed.json")
loop = LOOP.search(show)
expect(loop is not None, "the played show has no date loop: %r" % show[-400:])
if loop:
    rounds = float(loop.group(1))
    expect(1.5 <= rounds * 0.2 <= 2.6, "the loop runs %s rounds for a stepping of 2 s" % rounds)
    expect(loop.group(3) is not None and abs(float(loop.group(3)) - 2.0) <= 0.1,
           "the wait after the stepping: %s, where 2 s passed" % loop.group(3))

expect((control("crashed.json", 2042) or "").startswith("Orvenna is not running any more"),
       "the presenter was not told what happened to the step: %r" % control("crashed.json", 2042))
kept = played("crashed-replayed.json")
for step in ("MilkyWay.setFlagShow", "LandscapeMgr.setFlagAtmosphere", "for(i=0; i<"):
    expect(step in kept, "the show saved across Orvenna's end lost %s" % step)
expect("199999" not in kept, "the show saved across Orvenna's end left its stepping open")
finish()
PY

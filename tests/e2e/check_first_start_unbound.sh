#!/usr/bin/env bash
# The first_start_unbound scenario: config.ini made with the script keys, and the start state and
# the pole star's demonstration run in the Orvenna the console started.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
cd "$1"
python3 - "$here" <<'PY'
import sys

sys.path.insert(0, sys.argv[1])
from show_dumps import expect, finish, orvenna

config = open("machine/C/Users/presenter/AppData/Roaming/Orvenna/config.ini", encoding="latin-1").read()
for binding in ("actionScript/!Orvenna-Console.ovs=1", "actionStop_Script=3", "actionPause_Script=4",
                "actionResume_Script=5"):
    expect(binding in config, "config.ini lacks %s" % binding)
started = [run["text"] for run in orvenna("started.json")["scripts"]]
expect(any('core.setSkyCulture("western");' in text for text in started), "the start state did not run")
ran = [run["text"] for run in orvenna("pole-star.json")["scripts"]][len(started):]
expect(any("HP11767" in text for text in ran), "the pole star's demonstration did not run")
finish()
PY

#!/usr/bin/env bash
# The hand_edited_settings scenarios: Orvenna got the UTF-8 welcome in its own letters, the
# advanced options' SAVE of the zoom speed left star names and the search's language on in
# OCconfig.ini, and the next start's start state showed star names.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
cd "$1"
python3 - "$here" <<'PY'
import sys

sys.path.insert(0, sys.argv[1])
from show_dumps import control, expect, finish, load, scripts, user_ini


def ini(key):
    return user_ini("OCconfig.ini", key)


welcome = 'LabelMgr.labelScreen("Ho\u015f geldiniz \u2013 \u6b22\u8fce\u5149\u4e34",'
greetings = [s for s in scripts("welcome.json") if "LabelMgr.labelScreen(" in s]
expect(len(greetings) == 1 and welcome in greetings[0],
       "the welcome Orvenna received: %r" % greetings)
expect(control("advanced.json", 5110) == "11", "the zoom speed's field after one step up: %r" % control("advanced.json", 5110))
expect(ini("zoomSpeed") == "11", "OCconfig.ini's zoomSpeed: %r" % ini("zoomSpeed"))
expect(ini("showStarNames") == "true", "OCconfig.ini's showStarNames: %r" % ini("showStarNames"))
expect(ini("useYourOwnLanguage") == "true", "OCconfig.ini's useYourOwnLanguage: %r" % ini("useYourOwnLanguage"))
starts = [s for s in scripts("next_start.json") if "core.setGuiVisible(false);" in s and "StarMgr.setFlagLabels(" in s]
expect(starts and "StarMgr.setFlagLabels(true);" in starts[-1], "the next start state's star names: %r" %
       [line for s in starts for line in s.split("\r") if "StarMgr.setFlagLabels" in line])
expect("star_names" in load("next_start.json")["programs"]["orvenna"]["state"]["on"],
       "Orvenna shows no star names after the next start: %r" % load("next_start.json")["programs"]["orvenna"]["state"]["on"])
finish()
PY

#!/usr/bin/env bash
# The hand_edited_settings scenarios: Orvenna got the UTF-8 welcome in its own letters, the
# advanced options' SAVE of the zoom speed left star names and the search's language on in
# OCconfig.ini, and the next start's start state showed star names.
set -euo pipefail
cd "$1"
python3 - <<'PY'
import glob, json, sys

def load(name):
    return json.load(open(name))

def scripts(name):
    return [run["text"] for run in load(name)["programs"]["orvenna"]["scripts"]]

def control(name, id):
    for c in load(name)["dialog"].get("controls", []):
        if c["id"] == id:
            return c["text"]
    return None

def ini(key):
    path = glob.glob("machine/C/Users/*/AppData/Roaming/Orvenna/OCconfig.ini")[0]
    for line in open(path, encoding="latin-1").read().splitlines():
        if line.split("=")[0] == key:
            return line.split("=", 1)[1]
    return None

failures = []
def expect(condition, what):
    if not condition:
        failures.append(what)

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
if failures:
    print("\n".join(failures))
    sys.exit(1)
PY

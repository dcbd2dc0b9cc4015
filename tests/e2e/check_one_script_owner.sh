#!/usr/bin/env bash
# The one_script_owner scenario: after each action pressed over a running one, nothing of what it
# replaced or stopped goes on, on the console or in Orvenna, and nothing is refused for it.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
cd "$1"
python3 - "$here" <<'PY'
import sys

sys.path.insert(0, sys.argv[1])
from show_dumps import control, expect, finish, load, orvenna, scripts, timers

RUNNING = "\u25a0"


def state(name):
    return orvenna(name)["state"]


def atmosphere(name):
    return "atmosphere" in state(name)["on"]


def boxes(name, text):
    return [b for b in load(name)["message_boxes"] if text in b["text"]]


def status(name):
    return control(name, 2042) or ""


# 1. Stop script during a replay: no command step comes later, the options show it stopped.
expect(control("replay-stopped.json", 1127) == "Earth", "the replay's place came after its stop: %r"
       % control("replay-stopped.json", 1127))
expect(atmosphere("replay-stopped.json") == atmosphere("start.json"), "the replay's atmosphere step came after its stop")
expect(300 not in timers("replay-stopped.json"), "the replay's step timer runs after its stop")
expect(control("options-after-stop.json", 4559) == "\u25ba", "the options' play key after the stop: %r"
       % control("options-after-stop.json", 4559))

# 2. The show played over a fly-by ends the fly-by, at Orvenna's normal rate.
expect(control("played-over-flyby.json", 1986) == "ORBIT AROUND", "the fly-by still shows it runs under the show")
expect(status("played-over-flyby.json").startswith("Script made with"), "the show's version note: %r"
       % status("played-over-flyby.json"))
expect(300 in timers("played-over-flyby.json"), "the show plays no step")
expect(state("played-over-flyby.json")["rate"] == 1, "Orvenna's rate under the show: %s" % state("played-over-flyby.json")["rate"])

# 3. Spring over a date stepping frees the console; Spring and the advanced options' test over a
# fly-by leave Orvenna at the normal rate with nothing of the fly-by shown.
expect(control("spring-over-dates.json", 1106) != RUNNING, "the speed button still shows it steps the date")
expect(any("MilkyWay.setFlagShow" in text for text in scripts("milky-way.json")[-1:]), "the Milky Way did not run")
expect(not status("milky-way.json").startswith("Another simulation script"), "the Milky Way was refused")
# The fly-by's end brings the console forward: the advanced options, which wait, keep the keyboard.
advanced = load("test-in-advanced.json")
expect(advanced["foreground"] == advanced["dialog"]["handle"], "the advanced options lost the keyboard to %s"
       % advanced["foreground"])
for name in ("spring-over-flyby.json", "test-over-flyby.json"):
    expect(control(name, 1986) == "ORBIT AROUND", "%s: the fly-by still shows it runs" % name)
    expect(not status(name).startswith("Fly over"), "%s: the countdown goes on: %r" % (name, status(name)))
    expect(state(name)["rate"] == 1, "%s: Orvenna's rate %s" % (name, state(name)["rate"]))
    expect(not {200, 203} & set(timers(name)), "%s: a fly-by end timer runs" % name)

# 4. A scripted switch over the zodiac tour and over an event ends their timers.
expect(107 not in timers("switch-over-tour.json"), "the tour's script flag runs on after the switch")
expect(210 not in timers("switch-over-event.json"), "the event's zoom-out runs on after the switch")

# 7. After an event stopped, Jupiter zoomed on stays zoomed: no zoom-out of the event's came.
expect(state("event-stopped.json")["selection"] == "Jupiter", "the selection: %s" % state("event-stopped.json")["selection"])
expect(state("event-stopped.json")["fov"] < 180, "the view zoomed out by itself after the stopped event")

# 8. The position labels stopped, then shown again at one press.
expect(sum("labPosition" in text for text in scripts("position-again.json")) == 2, "the position labels ran %d times"
       % sum("labPosition" in text for text in scripts("position-again.json")))
expect(220 in timers("position-again.json"), "the position labels are not shown again")

# 6. The pole star's file taken by a folder: told once, and the Sun is not refused after it.
expect(len(boxes("pole-star-failed.json", "findPolar.ovs")) == 1, "the file error was told %d times"
       % len(boxes("pole-star-failed.json", "findPolar.ovs")))
expect(status("pole-star-failed.json").startswith("Currently selected object: Sun"), "the Sun after the failed run: %r"
       % status("pole-star-failed.json"))
expect(state("pole-star-failed.json")["selection"] == "Sun", "Orvenna did not select the Sun")

# 5. Stop script in a fly-by once Orvenna has gone: no offer to start it, and the console stays.
offers = len(boxes("found-before.json", "Orvenna seems not to run"))
expect(len(boxes("stopped-without-orvenna.json", "Orvenna seems not to run")) == offers,
       "Stop script asked to start Orvenna")
expect(control("stopped-without-orvenna.json", 1986) == "ORBIT AROUND", "the fly-by still shows it runs")

# 11. Orion found with Orvenna started for it: named, selected and isolated, not turned off.
expect(status("found-after-start.json") == "Currently selected object: Orion", "the find's notice: %r"
       % status("found-after-start.json"))
expect(state("found-after-start.json")["selection"] == "Orion", "Orvenna's selection: %r" % state("found-after-start.json")["selection"])
expect("Orion" in state("found-after-start.json")["isolated"], "Orion is not isolated in the new Orvenna")
find = scripts("found-after-start.json")[-1]
expect('selectObjectByName("Orion", true)' in find, "the find's script in the new Orvenna: %r" % find[-120:])

# 10. A show ended by the restart for a new sky language: the options still open show it stopped.
expect(control("options-after-restart.json", 4559) == "\u25ba", "the options' play key after the restart: %r"
       % control("options-after-restart.json", 4559))

# 9. Exit just after a panel script, Orvenna kept: its loader includes nothing.
loader = open("machine/C/Users/presenter/AppData/Roaming/Orvenna/orvenna-console.ovs", encoding="utf-8").read()
expect(loader.endswith('include("##########");\n'), "the loader left after Exit: %r" % loader[-80:])
expect(any(w["program"] == "orvenna.exe" for w in load("exit.json")["windows"]), "Orvenna did not stay")
finish()
PY

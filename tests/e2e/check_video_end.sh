#!/usr/bin/env bash
# The video played to its end took its host out of Orvenna's view: the screen over the view shows
# what it showed before the play, the remote stayed open with its move keys off, and play started
# the clip again.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
cd "$1"
python3 - "$here" <<'PY'
import sys

sys.path.insert(0, sys.argv[1])
from show_dumps import expect, finish, load, pixel, png_pixels

def controls(name):
    return load(name)["programs"]["media_player"]["controls"]

def view(name):
    for w in load(name)["windows"]:
        if w.get("class") == "Qt5QWindowOwnDCIcon":
            return w
    return None

def console_rects(name):
    return [w["rect"] for w in load(name)["windows"]
            if w.get("program") == "OrvennaConsole.exe" and w["visible"] and w["parent"] == "0x0"]

def view_points(name):
    """A grid over the view's rectangle, without the points the console's windows cover."""
    left, top, right, bottom = view(name)["rect"]
    covers = console_rects(name)
    points = [(left + (right - left) * i // 12, top + (bottom - top) * j // 12) for i in range(1, 12) for j in range(1, 12)]
    return [(x, y) for x, y in points if not any(l <= x < r and t <= y < b for l, t, r, b in covers)]

def same_as_before(shot, points):
    before = png_pixels("before.png")
    return sum(pixel(before, x, y) == pixel(shot, x, y) for x, y in points)

points = view_points("before.json")
expect(len(points) > 20, "the console covers Orvenna's view: %d points left" % len(points))
playing = controls("playing.json")
expect(len(playing) == 1 and playing[0]["state"] == "playing", "the clip does not play: %r" % playing)
expect(same_as_before(png_pixels("playing.png"), points) < len(points) // 4,
       "the video does not cover Orvenna's view while it plays")
ended = controls("ended.json")[0] if controls("ended.json") else {}
expect(ended.get("host") not in [w["handle"] for w in load("ended.json")["windows"]],
       "the ended video's host is still in Orvenna's view")
matching = same_as_before(png_pixels("ended.png"), points)
expect(matching > len(points) * 9 // 10,
       "the screen over Orvenna's view is not Orvenna's again: %d of %d points as before" % (matching, len(points)))
expect(load("ended.json")["dialog"]["title"] == "Player", "the remote closed at the end of the video")
moves = [c for c in load("ended.json")["dialog"]["controls"] if c["id"] in (6203, 6204, 6205, 6206)]
expect(moves and not any(c["enabled"] for c in moves), "the move keys are on after the end: %r" % moves)
again = controls("again.json")
expect(len(again) == 2 and again[1]["state"] == "playing", "play after the end did not start the clip again: %r" % again)
finish()
PY

#!/usr/bin/env bash
# The picture and its backdrop were put away for the video, and the screen's pixel at the video's
# centre is the video's frame, in the media player and in mpv.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
cd "$1"
python3 - "$here" <<'PY'
import sys

sys.path.insert(0, sys.argv[1])
from show_dumps import control, dome_centre, expect, finish, load, pictures, pixel, png_pixels

def colour(text):
    return tuple(int(text[i:i + 2], 16) for i in (1, 3, 5))

def near(a, b):
    return all(abs(x - y) <= 12 for x, y in zip(a, b))

def is_violet(p):
    return near(p, (128, 0, 128))

def shows_frame(shot, rect, centre, player):
    """The screen's pixel at the middle of the video's window is the frame the player shows."""
    x, y = (rect[0] + rect[2]) // 2, (rect[1] + rect[3]) // 2
    seen = pixel(png_pixels(shot), x, y)
    expect(near(seen, colour(centre)) and not is_violet(seen),
           "%s: the dome shows %r at the video's centre, the video %s" % (player, seen, centre))

x, y = dome_centre("picture.json")
expect(len(pictures("picture.json")) == 2, "the picture and its backdrop are not up")
expect(is_violet(pixel(png_pixels("picture.png"), x, y)), "the picture is not on the dome")

players = [c for c in load("media-player.json")["programs"]["media_player"]["controls"] if c["state"] == "playing"]
expect(len(players) == 1, "the media player does not play one video: %r" % players)
expect(not pictures("media-player.json"), "a picture stayed over the media player's video")
expect(control("panel.json", 10086) == "PHOTO\nviolet", "the picture's caption: %r" % control("panel.json", 10086))
if players:
    shows_frame("media-player.png", players[0]["host_rect"], players[0]["last_centre"], "media player")

expect(len(pictures("picture-again.json")) == 2, "the picture did not come back before mpv")
runs = load("mpv.json")["programs"]["mpv"]["runs"]
expect(len(runs) == 1 and runs[0]["end"] == "", "mpv does not play one video: %r" % runs)
expect(not pictures("mpv.json"), "a picture stayed over mpv's video")
if runs:
    shows_frame("mpv.png", runs[0]["rect"], runs[0]["last_centre"], "mpv")
finish()
PY

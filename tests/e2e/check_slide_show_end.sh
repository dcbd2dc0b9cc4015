#!/usr/bin/env bash
# The slide show that ran out faded its last picture out: the overlay's alpha fell while it stayed
# up, the blue picture over the view grew fainter on screen, and at the end the view was as before.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
cd "$1"
python3 - "$here" <<'PY'
import sys

sys.path.insert(0, sys.argv[1])
from show_dumps import expect, finish, load, pictures, pixel, png_pixels

shown = pictures("slides.json")
expect(len(shown) == 2, "the slide show's picture and backdrop are not up: %r" % shown)
expect(load("fading.json")["dialog"]["title"] == "Slide show", "the show did not run out: " + load("fading.json")["dialog"]["title"])
fading, faded = pictures("fading.json"), pictures("faded.json")
expect(len(fading) == 1 and len(faded) == 1, "the last picture is not fading alone: %d, then %d windows" % (len(fading), len(faded)))
if fading and faded:
    expect(255 > fading[0]["alpha"] > faded[0]["alpha"] > 0,
           "the picture's alpha does not fall: %r, then %r" % (fading[0]["alpha"], faded[0]["alpha"]))
expect(not pictures("gone.json"), "the picture is still up after its fade")
if shown:
    left, top, right, bottom = shown[0]["rect"]
    x, y = (left + right) // 2, (top + bottom) // 2
    blue = [pixel(png_pixels(shot), x, y)[2] for shot in ("slides.png", "fading.png", "faded.png", "gone.png")]
    expect(blue[0] > blue[1] > blue[2] > blue[3], "the blue picture does not fade on screen: %r" % blue)
    expect(pixel(png_pixels("gone.png"), x, y) == pixel(png_pixels("before.png"), x, y),
           "the view does not show the sky again: %r, before %r" % (pixel(png_pixels("gone.png"), x, y), pixel(png_pixels("before.png"), x, y)))
finish()
PY

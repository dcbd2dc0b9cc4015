#!/usr/bin/env bash
# With Orvenna ended, neither mpv nor the media player played a video, and the status line said
# that Orvenna is not running.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
cd "$1"
python3 - "$here" <<'PY'
import sys

sys.path.insert(0, sys.argv[1])
from show_dumps import console_shows, expect, finish, load

told = "Orvenna is not running, so the video C:\\Shows\\sky.mp4 cannot play."
for dump in ("mpv-window.json", "mpv-full.json", "media-player.json"):
    expect(not load(dump)["programs"]["mpv"]["runs"], "%s: mpv was started" % dump)
    expect(not load(dump)["programs"]["media_player"]["controls"], "%s: a media player was made" % dump)
    expect(console_shows(dump, told), "%s: the status line does not say Orvenna is not running" % dump)
    expect(not console_shows(dump, "The player could not play"), "%s: the file was blamed" % dump)
    expect(load(dump)["dialog"]["title"] == "Player", "%s: the remote closed" % dump)
finish()
PY

# What the end-to-end checks read from the dumps of the folder they run in, and their verdict.
import glob
import json
import struct
import sys
import zlib


def load(name):
    return json.load(open(name))


def control(name, id):
    for c in load(name)["dialog"].get("controls", []):
        if c["id"] == id:
            return c["text"]
    return None


def console_shows(name, start):
    """Whether a window of the console (the status line, say) shows a text beginning so."""
    return any(w["title"].startswith(start) for w in load(name)["windows"]
               if w.get("program") == "OrvennaConsole.exe")


def orvenna(name):
    return load(name)["programs"]["orvenna"]


def count(name, message, wparam, origin=None):
    return sum(1 for m in orvenna(name)["messages"]
               if m["message"] == message and m["wParam"].lower() == wparam and (origin is None or m["origin"] == origin))


def scripts(name):
    """The texts of the scripts Orvenna ran, oldest first."""
    return [run["text"] for run in orvenna(name)["scripts"]]


def user_ini(file, key):
    """A key's value in a file of Orvenna's user folder on the machine, in any section."""
    path = glob.glob("machine/C/Users/*/AppData/Roaming/Orvenna/" + file)[0]
    for line in open(path, encoding="latin-1").read().splitlines():
        if line.split("=")[0] == key:
            return line.split("=", 1)[1]
    return None


def timers(name):
    return [t["id"] for t in load(name)["timers"]]


def pictures(name):
    """The console's visible square windows over Orvenna: the pictures and their backdrop."""
    found = []
    for w in load(name)["windows"]:
        left, top, right, bottom = w["rect"]
        if (w.get("program") == "OrvennaConsole.exe" and w["owner"] != "0x0" and w["visible"]
                and w["class"] != "#32770" and right - left == bottom - top and right - left > 100):
            found.append(w)
    return found


def dome_centre(name):
    """The centre of Orvenna's render window on the screen."""
    for w in load(name)["windows"]:
        if w["class"] == "Qt5QWindowOwnDCIcon" and w["visible"]:
            left, top, right, bottom = w["rect"]
            return (left + right) // 2, (top + bottom) // 2
    return None


def png_pixels(path):
    """Width, height, channels and rows of a non-interlaced 8-bit PNG."""
    data = open(path, "rb").read()
    at, idat, width = 8, b"", 0
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        chunk = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", chunk[:10])
            channels = {2: 3, 6: 4}[colour]
        elif kind == b"IDAT":
            idat += chunk
        at += 12 + length
    raw, stride, rows, previous = zlib.decompress(idat), width * channels, [], bytearray(width * channels)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b, c = previous[i], previous[i - channels] if i >= channels else 0
            if kind == 1: line[i] = (line[i] + a) & 255
            elif kind == 2: line[i] = (line[i] + b) & 255
            elif kind == 3: line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line)
        previous = line
    return width, height, channels, rows


def pixel(shot, x, y):
    width, height, channels, rows = shot
    return tuple(rows[y][x * channels:x * channels + 3])


failures = []


def expect(condition, what):
    if not condition:
        failures.append(what)


def finish():
    """Prints what failed and ends the check with its verdict."""
    for failure in failures:
        print(failure)
    sys.exit(1 if failures else 0)

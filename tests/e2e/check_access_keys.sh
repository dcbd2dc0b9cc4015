#!/usr/bin/env bash
# The access_keys scenario: each Exit question showed its buttons' access keys and took the answer
# typed, so the console stayed after No and ended with Orvenna after Yes.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
cd "$1"
python3 - "$here" <<'PY'
import sys

sys.path.insert(0, sys.argv[1])
from show_dumps import expect, finish, load

IDYES, IDNO = 6, 7

def buttons(name):
    return [c["text"] for c in load(name)["dialog"]["controls"] if c["id"] in (IDYES, IDNO)]

def windows_of(program, name):
    return [w for w in load(name)["windows"] if w.get("program") == program]

def answers(name):
    return [box["answer"] for box in load(name)["message_boxes"]]

expect(buttons("asked.json") == ["&Yes", "&No"], "the English buttons: %r" % buttons("asked.json"))
expect(buttons("asked_turkish.json") == ["&Evet", "&Hayır"], "the Turkish buttons: %r" % buttons("asked_turkish.json"))
start = len(answers("asked.json")) - 1
for name, typed in (("stayed.json", ["n"]), ("stayed_alt.json", ["n", "Alt+N"]), ("stayed_turkish.json", ["n", "Alt+N", "h"])):
    expect(answers(name)[start:] == [IDNO] * len(typed), "%s: the answers to %s: %r" % (name, typed, answers(name)[start:]))
    expect(windows_of("OrvennaConsole.exe", name), "%s: the console ended after No" % name)
expect(answers("end.json")[start:] == [IDNO, IDNO, IDNO, IDYES, IDYES], "Exit's answers: %r" % answers("end.json")[start:])
expect(not windows_of("OrvennaConsole.exe", "end.json"), "the console still has windows after Exit")
expect(not windows_of("orvenna.exe", "end.json"), "Orvenna still has windows after Exit closed it")
finish()
PY

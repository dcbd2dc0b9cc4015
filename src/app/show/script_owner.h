// The action that owns the script Orvenna runs. Orvenna runs one script at a time and every run
// first stops the one before, so the console keeps one record of whose script it is: a run that
// replaces it, and the presenter's Stop script, end that action's console state with it.
#pragma once

#include <cstdint>
#include <string_view>

enum class ScriptOwner : std::uint8_t {
  None,
  // The start state's long script; timer 99 settles the view after it.
  StartState,
  // A one-shot script (a switch, a place, a date, a selection, a demonstration): its flag timer
  // ends the console's claim, Orvenna may run it on a little longer.
  Action,
  // An event's place: the flag, and the zoom-out 15 s after a target (timer 210).
  Event,
  // The live position labels, shown until timer 220.
  ObjectPosition,
  // The fly-by: its countdown, end and landing timers, caption and place, and Orvenna's rate.
  FlyBy,
  // A speed button stepping the date round after round until it is pressed again.
  DateStepping,
  // A recorded show: its command steps, its soundtrack and the recorder's state.
  Replay,
  // A script file of the presenter's from the multimedia panel, until its button is pressed again.
  PanelScript,
};

// For the scenario runner's reports.
constexpr std::string_view ScriptOwnerName(ScriptOwner owner) {
  switch (owner) {
    case ScriptOwner::None:
      return "none";
    case ScriptOwner::StartState:
      return "the start state";
    case ScriptOwner::Action:
      return "an action's script";
    case ScriptOwner::Event:
      return "an event";
    case ScriptOwner::ObjectPosition:
      return "the object's position labels";
    case ScriptOwner::FlyBy:
      return "the fly-by";
    case ScriptOwner::DateStepping:
      return "a speed button's date stepping";
    case ScriptOwner::Replay:
      return "the replay";
    case ScriptOwner::PanelScript:
      return "a panel script";
  }
  return "unknown";
}

// The one record of whose script Orvenna runs, and how each owner's console state ends.
#include "src/app/show/script_owner.h"

#include <array>
#include <utility>

#include "src/app/console_timers.h"
#include "src/app/orvenna_console_dlg.h"

namespace {

// Timers of a script's run that end with it: the start state's settling, the zoom-out at a
// script's end, the script-running flag, an event's zoom-out and the position labels' end.
constexpr std::array<UINT_PTR, 5> ScriptRunTimers{StartStateEndTimer, ScriptEndZoomOutTimer, ScriptFlagTimer,
                                                  EventZoomOutTimer, PositionLabelsTimer};

}  // namespace

void COrvennaConsoleDlg::ClaimScript(ScriptOwner owner) {
  // What a replay performs from its command list is part of the show, which stays the owner.
  if (performingReplayStep) return;
  scriptOwner = owner;
}

bool COrvennaConsoleDlg::RunScriptFor(ScriptOwner owner, std::wstring text, const std::wstring& name,
                                      bool armEndTimer, int expectedMs) {
  if (!RunScript(std::move(text), name, armEndTimer, expectedMs)) return false;
  ClaimScript(owner);
  return true;
}

void COrvennaConsoleDlg::ReleaseScript(ScriptOwner owner) {
  if (scriptOwner == owner) scriptOwner = ScriptOwner::None;
}

void COrvennaConsoleDlg::HoldScriptFlag(UINT ms) {
  scriptRunning = true;
  SetTimer(ScriptFlagTimer, ms, nullptr);
}

void COrvennaConsoleDlg::EndScriptOwner() {
  const ScriptOwner ended = std::exchange(scriptOwner, ScriptOwner::None);
  for (UINT_PTR timer : ScriptRunTimers)
    KillTimer(timer);
  scriptRunning = false;
  switch (ended) {
    case ScriptOwner::FlyBy:
      if (flyByRunning) EndFlyByAtNormalRate();
      break;
    case ScriptOwner::DateStepping:
      EndDateSteppingRuns();
      break;
    case ScriptOwner::Replay:
      if (RecorderState == RecorderPlaying) StopPlayback();
      break;
    case ScriptOwner::ObjectPosition:
      // Orvenna's labels go with the script; the next press shows them again.
      clearLabelsFirst = false;
      break;
    case ScriptOwner::None:
    case ScriptOwner::StartState:
    case ScriptOwner::Action:
    case ScriptOwner::Event:
    case ScriptOwner::PanelScript:
      break;
  }
}

void COrvennaConsoleDlg::ScriptGivesWay() {
  if (!performingReplayStep) EndScriptOwner();
}

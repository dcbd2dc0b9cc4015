// The sky switches that run a one-line script in Orvenna, and the two that keep state of their
// own: shooting stars and the three-step meteor-shower labels and markers.
#include <algorithm>
#include <array>
#include <string_view>

#include "src/app/console_timers.h"
#include "src/app/orvenna_console_dlg.h"
#include "src/app/window/command_rows.h"
#include "src/settings/console_settings.h"
#include "src/util/format_text.h"

namespace {

// Command ids, used by RowForCommand as the keys of ScriptedSwitches.
constexpr UINT IsolateConstellationId = 1128;
constexpr UINT PrecessionCirclesId = 1001;
constexpr UINT LongitudeLineId = 989;
constexpr UINT GalacticGridId = 999;
constexpr UINT CelestialPolesId = 8482;
constexpr UINT CircumpolarCirclesId = 8480;
constexpr UINT GalacticEquatorId = 8481;

// The expected run time passed to RunScriptFor by every switch in this file, including shooting
// stars and meteor markers.
constexpr int SwitchScriptMs = 4500;

// Each level adds its checks to the one before it; RunScriptedSwitch turns them into ActionGuards.
enum class SwitchGuards {
  RecordingPaused,
  // and Orvenna available
  PausedAndPlanetarium,
  // and no script running, and no fly-by
  PausedPlanetariumScriptFlyBy,
};

struct ScriptedSwitch {
  UINT commandId;
  SwitchGuards guards;
  std::wstring_view script;
  std::wstring_view file;
  // Period of timer 107, which clears the script-running flag; 0 leaves the flag alone.
  UINT scriptFlagMs;
  // When true, the step is recorded before the run and so is recorded even if the run fails.
  bool recordBeforeRun;
  // The keyword recorded with the script; empty for most rows.
  std::wstring_view keyword;
  // Status message after the run, 0 for none.
  UINT doneNotice;
  UINT doneNoticeMs;
};

// One row per switch. The isolate row sets isolation off rather than toggling it, shows message
// 4300 plus the language for 3500 ms, and holds no script flag.
constexpr std::array ScriptedSwitches{
    ScriptedSwitch{IsolateConstellationId, SwitchGuards::RecordingPaused,
                   L"ConstellationMgr.setFlagIsolateSelected(false);\r", L"OCisolateSelected.ovs", 0, true,
                   L"", 4300, 3500},
    ScriptedSwitch{PrecessionCirclesId, SwitchGuards::PausedAndPlanetarium,
                   L"var precgrid = GridLinesMgr.getFlagPrecessionCircles();\r"
                   L"GridLinesMgr.setFlagPrecessionCircles(!precgrid);\r",
                   L"Precession.ovs", 100, false, L"precgrid", 0, 0},
    // Recorded once: a replay must flip the line once.
    ScriptedSwitch{LongitudeLineId, SwitchGuards::PausedAndPlanetarium,
                   L"GridLinesMgr.setFlagLongitudeLine(!GridLinesMgr.getFlagLongitudeLine());\r",
                   L"longline.ovs", 100, false, L"longline", 0, 0},
    ScriptedSwitch{GalacticGridId, SwitchGuards::PausedAndPlanetarium,
                   L"GridLinesMgr.setFlagGalacticGrid(!GridLinesMgr.getFlagGalacticGrid());\r",
                   L"GalacticGrid.ovs", 100, false, L"galacticgrid", 0, 0},
    ScriptedSwitch{CelestialPolesId, SwitchGuards::PausedPlanetariumScriptFlyBy,
                   L"GridLinesMgr.setFlagCelestialPoles(!GridLinesMgr.getFlagCelestialPoles());\r",
                   L"OnCPole.ovs", 300, true, L"", 0, 0},
    ScriptedSwitch{CircumpolarCirclesId, SwitchGuards::PausedPlanetariumScriptFlyBy,
                   L"GridLinesMgr.setFlagCircumpolarCircles(!GridLinesMgr.getFlagCircumpolarCircles());\r",
                   L"OnCircumpolar.ovs", 300, true, L"", 0, 0},
    ScriptedSwitch{GalacticEquatorId, SwitchGuards::PausedPlanetariumScriptFlyBy,
                   L"GridLinesMgr.setFlagGalacticEquatorLine(!GridLinesMgr.getFlagGalacticEquatorLine());\r",
                   L"OnGELine.ovs", 300, true, L"", 0, 0},
};

// Plain text with no language offset, unlike the numbered messages.
constexpr wchar_t MeteorPluginMissing[] =
    L"Meteor plugin not enabled! Please enable the plugin in config.ini file, then restart Orvenna!";
constexpr UINT MeteorPluginMissingMs = 6000;

constexpr wchar_t ShootingStarsFile[] = L"ShootingOC.ovs";
// The rate comes from ReadShootingStarsFrequency; a rate of 10 gives setZHR(10).
constexpr wchar_t ShootingStarsOnFormat[] =
    L"SporadicMeteorMgr.setZHR(%d);\rSporadicMeteorMgr.setFlagShow(true);\r";
constexpr wchar_t ShootingStarsOff[] = L"SporadicMeteorMgr.setFlagShow(false);\r";
// Message ids; the language read by ReadLanguage is added to each.
constexpr UINT ShootingStarsRateZeroNotice = 4230;
constexpr UINT ShootingStarsRateZeroMs = 5000;
constexpr UINT ShootingStarsOnNotice = 4240;
constexpr UINT ShootingStarsOffNotice = 4250;
constexpr UINT ShootingStarsNoticeMs = 2000;
// Period of ConsoleForwardTimer after shooting stars switch.
constexpr UINT ShootingStarsForwardMs = 400;

constexpr wchar_t MeteorMarkersFile[] = L"enablemarker.ovs";
// Cycled in order: labels and markers, markers only, neither.
constexpr std::array<std::wstring_view, 3> MeteorMarkerScripts{
    L"MeteorShowers.setEnableLabels(true);\rMeteorShowers.setEnableMarker(true);\r",
    L"MeteorShowers.setEnableLabels(false);\rMeteorShowers.setEnableMarker(true);\r",
    L"MeteorShowers.setEnableLabels(false);\rMeteorShowers.setEnableMarker(false);\r",
};
constexpr UINT MeteorMarkersFlagMs = 100;

ActionGuards PausedAndPlanetarium() {
  ActionGuards guards;
  guards.ensurePlanetarium = true;
  return guards;
}

// Turns off the recording-pause refusal, so that a second PassActionGuards call checks only the
// fly-by after a first call has checked the rest.
ActionGuards FlyByOnly() {
  ActionGuards guards;
  guards.refuseWhileRecordingPaused = false;
  guards.refuseDuringFlyBy = true;
  return guards;
}

}  // namespace

void COrvennaConsoleDlg::OnIsolateConstellation() {
  RunScriptedSwitch(IsolateConstellationId);
}
void COrvennaConsoleDlg::OnPrecessionCircles() {
  RunScriptedSwitch(PrecessionCirclesId);
}
void COrvennaConsoleDlg::OnLongitudeLine() {
  RunScriptedSwitch(LongitudeLineId);
}
void COrvennaConsoleDlg::OnGalacticGrid() {
  RunScriptedSwitch(GalacticGridId);
}
void COrvennaConsoleDlg::OnCelestialPoles() {
  RunScriptedSwitch(CelestialPolesId);
}
void COrvennaConsoleDlg::OnCircumpolarCircles() {
  RunScriptedSwitch(CircumpolarCirclesId);
}
void COrvennaConsoleDlg::OnGalacticEquator() {
  RunScriptedSwitch(GalacticEquatorId);
}

void COrvennaConsoleDlg::RunScriptedSwitch(UINT commandId) {
  // RowForCommand looks up the switch's row in ScriptedSwitches by command id.
  const ScriptedSwitch& toggle = RowForCommand(ScriptedSwitches, commandId);
  // The pause is refused before anything acts, as every other recording action does.
  ActionGuards guards;
  // Every level except RecordingPaused requires Orvenna.
  guards.ensurePlanetarium = toggle.guards != SwitchGuards::RecordingPaused;
  guards.refuseWhileScriptRuns = toggle.guards == SwitchGuards::PausedPlanetariumScriptFlyBy;
  guards.refuseDuringReplay = true;
  if (!PassActionGuards(guards)) return;
  // The fly-by check runs as a separate call, only for the strictest level.
  if (toggle.guards == SwitchGuards::PausedPlanetariumScriptFlyBy && !PassActionGuards(FlyByOnly())) return;

  const std::wstring script(toggle.script);
  if (toggle.recordBeforeRun) RecordStep(script, std::wstring(toggle.keyword), 0);
  // A switch may run over another script, which ends with it as Stop script would end it.
  if (!RunScriptFor(ScriptOwner::Action, script, std::wstring(toggle.file), false, SwitchScriptMs)) return;
  // Rows with a flag time of 0, such as the isolate row, neither hold the flag nor bring the
  // console forward.
  if (toggle.scriptFlagMs != 0) {
    HoldScriptFlag(toggle.scriptFlagMs);
    BringConsoleForward();
  }
  if (toggle.doneNotice != 0) ShowStatusMessage(toggle.doneNotice + ReadLanguage(), toggle.doneNoticeMs);
  // Rows not recorded before the run are recorded only after a successful one.
  if (!toggle.recordBeforeRun) RecordStep(script, std::wstring(toggle.keyword), 0);
}

void COrvennaConsoleDlg::OnShootingStars() {
  // Checked before any guard, so a missing plugin is reported even when a guard would refuse.
  if (!meteorPluginLoaded) {
    ShowStatusText(MeteorPluginMissing, MeteorPluginMissingMs);
    return;
  }
  // Each guard set is checked in turn and the first refusal ends the press.
  if (!PassActionGuards(PausedAndPlanetarium()) || !PassActionGuards(FlyByOnly()) ||
      !PassActionGuards(ReplayRefusal))
    return;
  const int frequency = ReadShootingStarsFrequency();
  const UINT language = ReadLanguage();
  // Only switching on needs a nonzero rate; switching off works at any rate.
  if (!shootingStarsOn && frequency == 0) {
    ShowStatusMessage(ShootingStarsRateZeroNotice + language, ShootingStarsRateZeroMs);
    return;
  }
  const std::wstring script =
      shootingStarsOn ? ShootingStarsOff : FormatText(ShootingStarsOnFormat, frequency);
  if (!RunScriptFor(ScriptOwner::Action, script, ShootingStarsFile, false, SwitchScriptMs)) return;
  // The notice is chosen from the old state, before the flip.
  ShowStatusMessage((shootingStarsOn ? ShootingStarsOffNotice : ShootingStarsOnNotice) + language,
                    ShootingStarsNoticeMs);
  // Flipped only after a successful run, so a failed run leaves the old state.
  shootingStarsOn = !shootingStarsOn;
  // Killed first so the timer restarts its 400 ms period on each press.
  KillTimer(ConsoleForwardTimer);
  SetTimer(ConsoleForwardTimer, ShootingStarsForwardMs, nullptr);
  RecordStep(script, L"", 0);
}

void COrvennaConsoleDlg::OnMeteorShowerMarkers() {
  if (!meteorPluginLoaded) {
    ShowStatusText(MeteorPluginMissing, MeteorPluginMissingMs);
    return;
  }
  if (!PassActionGuards(PausedAndPlanetarium()) || !PassActionGuards(ReplayRefusal)) return;
  // Example: state 0 goes to 1 (markers only), and state 2 wraps to 0.
  const auto nextState = static_cast<BYTE>((meteorMarkerState + 1) % MeteorMarkerScripts.size());
  const std::wstring script(MeteorMarkerScripts[nextState]);
  // Recorded before the run, under the keyword "marker", whether or not the run succeeds.
  RecordStep(script, L"marker", 0);
  if (!RunScriptFor(ScriptOwner::Action, script, MeteorMarkersFile, false, SwitchScriptMs)) return;
  // The state advances only after a successful run.
  meteorMarkerState = nextState;
  HoldScriptFlag(MeteorMarkersFlagMs);
  BringConsoleForward();
}

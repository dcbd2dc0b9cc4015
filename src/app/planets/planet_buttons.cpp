// The planet buttons: Orvenna selects and centres one body of the solar system, its data goes
// into the information box and it becomes the body a fly-by orbits.
#include "src/app/console_timers.h"
#include "src/app/orvenna_console_dlg.h"
#include "src/app/planets/planet_information.h"
#include "src/catalog/planet_display_name.h"
#include "src/catalog/search/search_choice.h"
#include "src/catalog/solar_system_catalogue.h"
#include "src/link/script_literal.h"
#include "src/settings/console_settings.h"
#include "src/util/format_text.h"

namespace {

// Button ids run in body-code order from this id, so a button's code is its id minus 1014: id 1024
// gives code 10, the Sun.
constexpr UINT FirstPlanetButtonId = 1014;
constexpr int SunCode = 10;
constexpr UINT SelectedNotice = 4200;
constexpr UINT SelectedNoticeMs = 3000;
constexpr UINT CentreOnObjectCaption = 4430;
constexpr UINT CentreOnObjectTip = 4440;
constexpr UINT FlyByTip = 3810;
constexpr int GoToButtonId = 1057;
constexpr int PlanetRunMs = 4500;
constexpr float PlanetRecordedMs = 150;
constexpr wchar_t PlanetScriptName[] = L"FindObjectOC.ovs";

// Hides the constellation art, lines, boundaries and labels, then selects the body by its English
// name as an escaped literal and turns planets on.
std::wstring PlanetSelectionScript(const std::wstring& englishName) {
  return L"ConstellationMgr.setFlagArt(false);\rConstellationMgr.setFlagLines(false);\r"
         L"ConstellationMgr.setFlagBoundaries(false);\rConstellationMgr.setFlagLabels(false);\r"
         L"core.selectObjectByName(" +
         ScriptStringLiteral(englishName) + L", true);\rSolarSystem.setFlagPlanets(true);\rcore.wait(0.1);\r";
}

}  // namespace

// The three guard sets are checked in order, and the first refusal ends the press. The first
// refuses while a script runs or during replay. The second refuses during a fly-by. The third only
// adds ensurePlanetarium to ActionGuards' defaults.
void COrvennaConsoleDlg::OnPlanetButton(UINT id) {
  ActionGuards script;
  script.refuseWhileRecordingPaused = false;
  script.refuseWhileScriptRuns = true;
  script.refuseDuringReplay = true;
  ActionGuards flyBy;
  flyBy.refuseWhileRecordingPaused = false;
  flyBy.refuseDuringFlyBy = true;
  ActionGuards pausedThenPlanetarium;
  pausedThenPlanetarium.ensurePlanetarium = true;
  if (!PassActionGuards(script) || !PassActionGuards(flyBy) || !PassActionGuards(pausedThenPlanetarium))
    return;

  const int code = static_cast<int>(id - FirstPlanetButtonId);
  const unsigned language = ReadLanguage();
  const std::wstring englishName = PlanetTipName(code, 0);
  const std::wstring selection = PlanetSelectionScript(englishName);
  // The selection script goes into the recording with a 150 ms duration before it is run here.
  RecordStep(selection, L"", PlanetRecordedMs);
  if (!RunScriptFor(ScriptOwner::Action, selection, PlanetScriptName, false, PlanetRunMs)) return;
  // The body is the target from now on: the go-to zooms on it as on a body, whatever was found before.
  consoleState.SetSearchTarget(englishName, BodyKind, 0);
  // Cleared first, so a body the catalogue lookup misses leaves an empty box rather than the
  // previous body's data.
  SetDlgItemText(InformationBoxId, L"");
  if (LookupSolarSystemBody(englishName, solarSystemBody))
    SetDlgItemText(InformationBoxId, PlanetInformation(solarSystemBody, code == SunCode, language).c_str());
  // The object-position button reads this code: codes from 0 to 9 get the distance ending, and the
  // Sun's 10 does not.
  SelectedBodyCode = code;

  const std::wstring name = GoToSelectionName();
  KillTimer(StatusLineTimer);
  // Console strings are numbered from a base id plus the language index: language 2 reads notice
  // 4202.
  ShowStatusText(LoadConsoleString(SelectedNotice + language) + name, SelectedNoticeMs);
  CurrentObjectName = name;
  goToStage = false;
  // The go-to tooltip is "caption: (name)". The fly-by tip string is itself the format that takes
  // the name.
  SetTooltip(GoToButtonId, FormatText(L"%s: (%s)", LoadConsoleString(CentreOnObjectTip + language).c_str(),
                                      CurrentObjectName.c_str()));
  SetDlgItemText(GoToButtonId, LoadConsoleString(CentreOnObjectCaption + language).c_str());
  SetTooltip(FlyByButtonId,
             FormatText(LoadConsoleString(FlyByTip + language).c_str(), CurrentObjectName.c_str()));
}

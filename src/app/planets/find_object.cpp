// The Find button: the object the presenter picks on the search dialog, selected and shown in
// Orvenna, described in the information box and recorded.
#include <optional>

#include "src/app/console_timers.h"
#include "src/app/orvenna_console_dlg.h"
#include "src/app/planets/find_object_info.h"
#include "src/app/planets/find_object_script.h"
#include "src/catalog/search/search_dlg.h"
#include "src/catalog/star_name_lookup.h"
#include "src/settings/console_settings.h"
#include "src/settings/startup_options.h"
#include "src/util/compare_no_case.h"
#include "src/util/format_text.h"

namespace {

constexpr UINT SelectedNotice = 4200;
constexpr UINT TurningOffNotice = 9460;
constexpr UINT FoundNoticeMs = 3000;
constexpr UINT CentreOnObjectCaption = 4430;
constexpr int GoToButtonId = 1057;
constexpr int FindRunMs = 4500;
constexpr float FindRecordedMs = 120;

// Orvenna knows the old ship only by its keel.
constexpr std::wstring_view ArgoNavis = L"argonavis";
constexpr wchar_t Carina[] = L"carina";

}  // namespace

INT_PTR COrvennaConsoleDlg::RunSearchDialog() {
  CSearchDlg search(&consoleState, {HasIsolatedConstellation != 0, &IsolatedConstellationName}, this);
  return search.DoModal();
}

void COrvennaConsoleDlg::OnBnClickedFind() {
  if (!PassActionGuards({})) return;
  FindObject();
}

void COrvennaConsoleDlg::FindObject() {
  ActionGuards guards;
  guards.refuseDuringFlyBy = true;
  guards.refuseDuringReplay = true;
  if (!PassActionGuards(guards)) return;
  SetDlgItemText(InformationBoxId, L"");
  RunSearchDialog();
  const CConsoleState::SearchTarget& target = consoleState.searchTarget;
  if (target.targetName.empty()) return;
  if (CompareTextNoCase(target.targetName, ArgoNavis) == 0)
    consoleState.SetSearchTarget(Carina, NamedObjectKind, 0);
  // Made sure of first: an Orvenna started for the find starts at its start state, which drops the
  // selection and the isolated constellations of the one before.
  ActionGuards planetarium;
  planetarium.refuseWhileRecordingPaused = false;
  planetarium.ensurePlanetarium = true;
  if (!PassActionGuards(planetarium)) return;
  std::wstring objectName = FoundObjectName(target.targetName);

  std::wstring starName;
  const bool star =
      target.targetExtra != 0 && LookupStarNameByHip(static_cast<unsigned>(target.targetExtra), starName);
  const unsigned language = ReadLanguage();
  std::wstring script;
  std::wstring information;
  bool turningOff = false;
  std::optional<std::wstring> isolatedName;
  // The isolated constellations as they will be once the script runs.
  ConstellationList isolation = ConstellationNames;
  if (star) {
    StarCatalogueRecord record;
    if (LookupStarByHip(target.targetExtra, record))
      information = StarInformation(objectName, record, language);
    script = StarSelectionScript(static_cast<unsigned>(target.targetExtra));
    objectName = starName;
  } else {
    const bool constellation =
        TreatAsConstellation(objectName, IsConstellationArtName(objectName), target.targetKind);
    if (constellation) isolatedName = objectName;
    script = ConstellationDisplayLines(constellation, LoadDisplayOpts());
    std::wstring culture;
    const bool western = ReadSkyCultureSetting(culture);
    script += SkyCultureLine(western, culture);
    const std::uint8_t index = FindConstellationIndex(objectName);
    if (index == NoConstellation) objectName = CatalogueDesignation(objectName);
    FindObjectSelection selection = SelectFoundObject(isolation, index, objectName);
    script += selection.lines;
    turningOff = selection.turningOff;
    MessierCatalogueRecord messier;
    if (LookupMessierObject(objectName, messier)) information = MessierInformation(messier, language);
  }

  // The runner ends whatever owned the script, a speed button's stepping too; a find whose script
  // did not start selects and isolates nothing.
  if (!RunScriptFor(ScriptOwner::Action, script, FindObjectScriptName, false, FindRunMs)) return;
  CurrentObjectName = objectName;
  ConstellationNames = std::move(isolation);
  if (isolatedName) {
    HasIsolatedConstellation = 1;
    IsolatedConstellationName = *isolatedName;
  }
  if (!information.empty()) SetDlgItemText(InformationBoxId, information.c_str());
  const std::wstring notice = LoadConsoleString((turningOff ? TurningOffNotice : SelectedNotice) + language);
  KillTimer(StatusLineTimer);
  ShowStatusText(notice + CurrentObjectName, FoundNoticeMs);

  goToStage = false;
  if (turningOff) CurrentObjectName.clear();
  SelectedBodyCode = -1;
  SetDlgItemText(GoToButtonId, LoadConsoleString(CentreOnObjectCaption + language).c_str());
  UpdateGoToTip();
  UpdateFlyByTip();
  RecordStep(script, L"", FindRecordedMs);
  BringConsoleForward();
}

// The zodiac: a tour of its thirteen constellations (undone by the next press), and a walk through
// them one press at a time.
#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "src/app/console_timers.h"
#include "src/app/show/demonstration_guards.h"
#include "src/link/script_literal.h"
#include "src/util/format_text.h"

namespace {

// The tour and its undo both run under this file name; the one-press-at-a-time walk uses
// Zodiac13File instead.
constexpr wchar_t ZodiacFile[] = L"Zodiac.ovs";
constexpr wchar_t Zodiac13File[] = L"Zodiac13.ovs";
// Passed to RunScriptFor as the expected run time of every zodiac script, whatever that script's
// length.
constexpr int ZodiacScriptMs = 4500;
// Used twice for the tour: as the time HoldScriptFlag keeps the script-running flag up, and as the
// duration recorded with the step.
constexpr UINT TourMs = 81200;
// Flag time of the undo scripts, both the tour's undo and the walk's last step.
constexpr UINT UndoMs = 5000;
// Recorded this short so that a step pressed during the undo still goes into the recorded script.
constexpr float UndoRecordedMs = 4;
constexpr UINT WalkStartMs = 5000;
// Steps 0 to 12 each isolate one entry of ZodiacConstellations and step 13 undoes them all. At
// step 13, (13 + 1) % 14 is 0, so the next press starts the walk again.
constexpr std::uint16_t WalkSteps = 14;

// The order matters. EclipticView itself selects entry 0 (Aries), the tour starts from entry 1,
// and walk step n isolates entry n.
constexpr std::array<std::wstring_view, 13> ZodiacConstellations{
    L"Aries",    L"Taurus",    L"Gemini",      L"Cancer",      L"Leo",      L"Virgo",  L"Libra",
    L"Scorpius", L"Ophiuchus", L"Sagittarius", L"Capricornus", L"Aquarius", L"Pisces",
};

// Opening view of both the tour and the walk. It hides atmosphere, landscape and figures and zooms
// out. It then turns isolation on, selects Aries and shows the figures again with tracking, so
// Aries is already isolated when the script ends.
constexpr wchar_t EclipticView[] =
    L"core.setFlagGravityLabels(true);\rLabelMgr.deleteAllLabels();\rGridLinesMgr.setFlagEclipticLine(true);"
    L"\r"
    L"core.setFlagGravityLabels(true);\r"
    L"LandscapeMgr.setFlagAtmosphere(false);\r"
    L"ConstellationMgr.setFlagBoundaries(false);\r"
    L"ConstellationMgr.setFlagLines(false);\r"
    L"ConstellationMgr.setFlagLabels(false);\r"
    L"GridLinesMgr.setFlagEclipticLine(true);\r"
    L"ConstellationMgr.setFlagArt(false);\r"
    L"LandscapeMgr.setFlagLandscape(false);\r"
    L"OrvMovementMgr.zoomTo(180,3);\r"
    L"core.wait(5);\r"
    L"ConstellationMgr.setFlagIsolateSelected(true);\r"
    L"core.selectObjectByName(\"Aries\", false);\r"
    L"ConstellationMgr.setFlagArt(true);\r"
    L"ConstellationMgr.setFlagBoundaries(true);\r"
    L"ConstellationMgr.setFlagLines(true);\r"
    L"ConstellationMgr.setFlagLabels(true);\r"
    L"OrvMovementMgr.setFlagTracking(true);\r";
constexpr wchar_t TourFirstWait[] = L"core.wait(10)\r";
constexpr wchar_t SelectFormat[] = L"core.selectObjectByName(%s, false);\r";
constexpr wchar_t Tracking[] = L"OrvMovementMgr.setFlagTracking(true);\r";
constexpr wchar_t TourWait[] = L"core.wait(6);\r";
// With isolation on, selecting a constellation that is not isolated isolates it, and selecting one
// that is isolated releases it (see OnZodiac).
constexpr wchar_t Isolate[] = L"ConstellationMgr.setFlagIsolateSelected(true);\r";
// The culture reloaded ends every isolation Orvenna still holds.
constexpr wchar_t FiguresOff[] =
    L"ConstellationMgr.setFlagArt(false);\r"
    L"ConstellationMgr.setFlagLines(false);\r"
    L"ConstellationMgr.setFlagBoundaries(false);\r"
    L"ConstellationMgr.setFlagLabels(false);\r"
    L"core.wait(4);\r"
    L"core.setSkyCulture(\"inuit\");\rcore.setSkyCulture(\"western\");\r";

// The name goes through ScriptStringLiteral first, so SelectFormat carries no quotes of its own.
std::wstring SelectStatement(std::wstring_view name) {
  return FormatText(SelectFormat, ScriptStringLiteral(name).c_str());
}

// EclipticView and the first wait, then three statements for each of the 12 constellations after
// Aries: select, track, wait 6 s.
std::wstring TourScript() {
  std::wstring script = std::wstring(EclipticView) + TourFirstWait;
  for (std::wstring_view name : std::span(ZodiacConstellations).subspan(1))
    script += SelectStatement(name) + Tracking + TourWait;
  return script;
}

// The zodiac's entries in the constellation table, in the table's order.
std::vector<std::uint8_t> ZodiacIndices(const ConstellationList& list) {
  // A name missing from the table is skipped, so the list can hold fewer than 13 indices.
  std::vector<std::uint8_t> indices;
  for (std::wstring_view name : ZodiacConstellations) {
    const std::uint8_t index = list.FindIndex(name);
    if (index != NoConstellation) indices.push_back(index);
  }
  // Sorted so the result follows the table's order, not the order of ZodiacConstellations.
  std::sort(indices.begin(), indices.end());
  return indices;
}

}  // namespace

void COrvennaConsoleDlg::OnZodiac() {
  if (!PassActionGuards(DemonstrationGuards(true))) return;
  const std::vector<std::uint8_t> zodiac = ZodiacIndices(ConstellationNames);
  auto& isolated = ConstellationNames.isolated;
  if (!zodiacTourShown) {
    // A failed run returns before any flag changes, so the next press tries the tour again.
    if (!RunZodiacScript(TourScript(), ZodiacFile, TourMs, static_cast<float>(TourMs))) return;
    // The tour isolated each constellation it selected, so every zodiac entry found is marked.
    for (std::uint8_t index : zodiac)
      isolated[index] = 1;
    zodiacTourShown = true;
    return;
  }
  // Selected again in isolation, an isolated constellation leaves it.
  std::wstring script = Isolate;
  for (std::uint8_t index : zodiac)
    if (isolated[index] != 0) script += SelectStatement(ConstellationNames.names[index]);
  script += FiguresOff;
  if (!RunZodiacScript(script, ZodiacFile, UndoMs, UndoRecordedMs)) return;
  // Every zodiac entry is cleared, including those that were not selected again, because
  // FiguresOff reloads the culture and so ends any isolation left.
  for (std::uint8_t index : zodiac)
    isolated[index] = 0;
  zodiacTourShown = false;
}

void COrvennaConsoleDlg::OnZodiac13() {
  if (!PassActionGuards(DemonstrationGuards(true))) return;
  // Copied so that a failed run, which returns before the step advances, leaves zodiac13Step where
  // it was.
  const std::uint16_t step = zodiac13Step;
  auto& isolated = ConstellationNames.isolated;
  // Uses FindConstellationIndex; a name missing from the table marks nothing.
  auto isolate = [&](std::wstring_view name) {
    const std::uint8_t index = FindConstellationIndex(name);
    if (index != NoConstellation) isolated[index] = 1;
  };

  // Step 0 needs no select statement of its own, because EclipticView already selects and isolates
  // Aries.
  if (step == 0) {
    if (!RunZodiacScript(EclipticView, Zodiac13File, WalkStartMs, static_cast<float>(WalkStartMs))) return;
    isolate(ZodiacConstellations[0]);
  } else if (step < ZodiacConstellations.size()) {
    // The steps between leave the script flag alone, so the presenter can step on at once.
    if (!RunZodiacScript(Isolate + SelectStatement(ZodiacConstellations[step]) + Tracking, Zodiac13File, 0,
                         0))
      return;
    isolate(ZodiacConstellations[step]);
  } else {
    // The last step turns figures off and reloads the culture, then clears every zodiac entry
    // found in the table.
    if (!RunZodiacScript(std::wstring(Isolate) + FiguresOff, Zodiac13File, UndoMs, UndoRecordedMs)) return;
    for (std::uint8_t index : ZodiacIndices(ConstellationNames))
      isolated[index] = 0;
  }
  // Example: step 5 becomes 6, and step 13 becomes 0.
  zodiac13Step = static_cast<std::uint16_t>((step + 1) % WalkSteps);
}

// Shared end of every zodiac press. RunScriptFor runs the script and claims it for Action only if
// the run succeeds. The flag hold, bringing the console forward and the recorded step follow only
// a successful run.
bool COrvennaConsoleDlg::RunZodiacScript(const std::wstring& script, const wchar_t* file, UINT scriptFlagMs,
                                         float recordedMs) {
  if (!RunScriptFor(ScriptOwner::Action, script, file, false, ZodiacScriptMs)) return false;
  // Zero leaves scriptRunning as it was, so a walk step can be followed by the next press at once.
  if (scriptFlagMs != 0) HoldScriptFlag(scriptFlagMs);
  BringConsoleForward();
  RecordStep(script, L"", recordedMs);
  return true;
}

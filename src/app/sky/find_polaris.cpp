// The pole star found from the pointer stars of the Big Dipper.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "platform/win/window_api.h"
#include "src/app/show/demonstration_guards.h"
#include "src/link/script_literal.h"
#include "src/util/format_text.h"

namespace {

constexpr wchar_t FindPolarisFile[] = L"findPolar.ovs";
// The expected run time, with the end timer armed, and also the duration recorded with the step.
constexpr int FindPolarisMs = 17100;

// Alternates the selection between the two pointer stars four times at 0.5 s each, about 4 s of
// blinking before the labels.
constexpr wchar_t PointerBlink[] =
    L"for (i = 0; i < 4; i++)\r{\r"
    L"   core.selectObjectByName(\"HP53910\",true);\r"
    L"   core.wait(0.5);\r"
    L"   core.selectObjectByName(\"HP54061\",true);\r"
    L"   core.wait(0.5);\r"
    L"}\r"
    L"core.setFlagGravityLabels(true);\r";

// A catalogue id to select, paired with the text of its on-screen labels.
struct PointerStar {
  std::wstring_view star;
  std::wstring_view name;
};
// Merak is labelled first and Dubhe second, each for the 4 s wait in FindPolarisScript.
constexpr std::array PointerStars{
    PointerStar{L"HP53910", L"Merak (UMa)"},
    PointerStar{L"HP54061", L"Dubhe (UMa)"},
};
constexpr wchar_t SelectStarFormat[] = L"core.selectObjectByName(%s,true);\r";
// The arguments are label number, quoted text, x, y and size. Labels 1 and 2 are reused for each
// star because deleteAllLabels runs before each pair.
constexpr wchar_t ScreenLabelFormat[] = L"lab%d = LabelMgr.labelScreen(%s, %d, %d, true, %d, \"#ffffff\");\r";
constexpr wchar_t ShowLabelFormat[] = L"LabelMgr.setLabelShow(lab%d, true);\r";
// Vertical offsets from the client centre. With an 800-pixel-high client, cy is 400 and the labels
// sit at y 180 and y 580.
constexpr int LabelAbove = -220;
constexpr int LabelBelow = 180;
constexpr int LabelSize = 20;

// Saves the four figure flags into the script variables art, bound, line and names before hiding
// the figures. SelectPolarisAndRestore reads these variables back, so both must stay in one script
// in this order.
constexpr wchar_t HideFigures[] =
    L"LabelMgr.deleteAllLabels();\r"
    L"var art = ConstellationMgr.getFlagArt();\r"
    L"var bound = ConstellationMgr.getFlagBoundaries();\r"
    L"var line = ConstellationMgr.getFlagLines();\r"
    L"var names = ConstellationMgr.getFlagLabels();\r"
    L"ConstellationMgr.setFlagArt(false);\r"
    L"ConstellationMgr.setFlagBoundaries(false);\r"
    L"ConstellationMgr.setFlagLines(false);\r"
    L"ConstellationMgr.setFlagLabels(false);\r";

// From the Dipper's bowl along the handle towards the pole.
constexpr std::array<std::wstring_view, 4> StepStars{L"HP54540", L"HP54442", L"HP55561", L"HP56340"};
// There are four step stars at 1.2 s each, so the walk towards the pole takes about 4.8 s.
constexpr wchar_t StepWait[] = L"core.wait(1.2);\r";
// Selected again, an isolated Big Dipper leaves isolation so the way to the pole stays visible.
constexpr wchar_t ReleaseUrsaMajor[] = L"core.selectObjectByName(\"Ursa Major\",false);\r";

constexpr wchar_t SelectPolarisAndRestore[] =
    L"core.selectObjectByName(\"HP11767\",true);\r"
    L"ConstellationMgr.setFlagArt(art);\r"
    L"ConstellationMgr.setFlagBoundaries(bound);\r"
    L"ConstellationMgr.setFlagLines(line);\r"
    L"ConstellationMgr.setFlagLabels(names);\r";

// Builds the script in this order: blink, labels for each pointer, hide figures, step stars, an
// optional release of Ursa Major, then the pole star with the figures restored.
std::wstring FindPolarisScript(int cx, int cy, bool ursaMajorIsolated) {
  std::wstring script = PointerBlink;
  for (const PointerStar& pointer : PointerStars) {
    const std::wstring star = ScriptStringLiteral(pointer.star);
    const std::wstring name = ScriptStringLiteral(pointer.name);
    script += L"LabelMgr.deleteAllLabels();\r";
    script += FormatText(SelectStarFormat, star.c_str());
    script += FormatText(ScreenLabelFormat, 1, name.c_str(), cx, cy + LabelAbove, LabelSize);
    script += FormatText(ShowLabelFormat, 1);
    script += FormatText(ScreenLabelFormat, 2, name.c_str(), cx, cy + LabelBelow, LabelSize);
    script += FormatText(ShowLabelFormat, 2);
    script += L"core.wait(4);\r";
  }
  script += HideFigures;
  for (std::wstring_view star : StepStars) {
    script += FormatText(SelectStarFormat, ScriptStringLiteral(star).c_str());
    script += StepWait;
  }
  // Added only when the console marks Ursa Major isolated; otherwise selecting it would isolate
  // it.
  if (ursaMajorIsolated) script += ReleaseUrsaMajor;
  script += SelectPolarisAndRestore;
  return script;
}

}  // namespace

void COrvennaConsoleDlg::OnFindPolaris() {
  if (!PassActionGuards(DemonstrationGuards(true))) return;
  HWND main = FindPlanetariumWindow();
  // Without Orvenna's main window nothing is built, run or recorded.
  if (main == nullptr) return;
  WINDOWINFO info{};
  info.cbSize = sizeof(info);
  GetWindowInfo(main, &info);
  // The label centre is half the client width and half the client height, measured from the client
  // rectangle's own corner.
  const int cx = (info.rcClient.right - info.rcClient.left) / 2;
  const int cy = (info.rcClient.bottom - info.rcClient.top) / 2;

  auto& isolated = ConstellationNames.isolated;
  const std::uint8_t ursaMajor = FindConstellationIndex(L"Ursa Major");
  const std::wstring script =
      FindPolarisScript(cx, cy, ursaMajor != NoConstellation && isolated[ursaMajor] != 0);
  if (!RunScriptFor(ScriptOwner::Action, script, FindPolarisFile, true, FindPolarisMs)) return;
  // Set directly instead of through HoldScriptFlag, so no flag timer is started here; the end
  // timer was armed by RunScriptFor.
  scriptRunning = true;
  // In isolation, selecting the pole star isolates its constellation.
  const std::uint8_t ursaMinor = FindConstellationIndex(L"Ursa Minor");
  // Ursa Minor is marked only when some constellation is already isolated, that is, when isolation
  // is on.
  if (ursaMinor != NoConstellation &&
      std::any_of(isolated.begin(), isolated.end(), [](auto f) { return f != 0; }))
    isolated[ursaMinor] = 1;
  RecordStep(script, L"", FindPolarisMs);
}

// The Milky Way switched on or off.
#include "src/app/console_timers.h"
#include "src/app/show/demonstration_guards.h"

namespace {

constexpr wchar_t MilkyWayFile[] = L"MilkyWay.ovs";
// Negates Orvenna's own flag, so the console keeps no state and one script both shows and hides
// the Milky Way; a replay of the step flips it once.
constexpr wchar_t MilkyWayScript[] = L"MilkyWay.setFlagShow(!MilkyWay.getFlagShow());\r";
constexpr int MilkyWayScriptMs = 4500;
constexpr UINT MilkyWayFlagMs = 1000;

}  // namespace

void COrvennaConsoleDlg::OnMilkyWay() {
  if (!PassActionGuards(DemonstrationGuards(true))) return;
  if (!RunScriptFor(ScriptOwner::Action, MilkyWayScript, MilkyWayFile, false, MilkyWayScriptMs)) return;
  HoldScriptFlag(MilkyWayFlagMs);
  BringConsoleForward();
  // Recorded with no keyword and zero duration, after the run has succeeded.
  RecordStep(MilkyWayScript, L"", 0);
}

// Bringing Orvenna to the console's start state: running work ended, Orvenna's and the console's
// settings read, one long script run, and the view settled after it.
#include <algorithm>
#include <array>

#include "platform/win/time_api.h"
#include "src/app/console_timers.h"
#include "src/app/orvenna_console_dlg.h"
#include "src/settings/console_settings.h"
#include "src/settings/ini_files.h"
#include "src/settings/name_settings.h"
#include "src/settings/startup_options.h"
#include "src/util/compare_no_case.h"
#include "src/util/number_text.h"
#include "src/util/text_trim.h"

namespace {

// A non-western sky culture's script carries an extra core.wait(0.9), and its recorded step and
// status notice last a second longer (10000 ms instead of 9000 ms).
constexpr wchar_t StartStateScriptName[] = L"StartOC.ovs";
constexpr wchar_t ZoomOutScriptName[] = L"setZoomOut.ovs";
constexpr int StartStateRunMs = 8000;
constexpr int ZoomOutRunMs = 1000;
constexpr int WesternStartStateMs = 9000;
constexpr int OtherCultureStartStateMs = 10000;

// These are bases: the value from ReadLanguage is added to each to pick the string. Every
// language's entry must therefore sit at the same offset from both bases.
constexpr UINT EarthCaption = 3000;
constexpr UINT PleaseWaitNotice = 4830;

// Both fly-by end timers are killed whenever a speed button was still running at a reset.
constexpr std::array<UINT_PTR, 2> FlyByEndTimers{MoonFlyByEndTimer, FlyByEndTimer};

constexpr wchar_t PluginsSection[] = L"plugins_load_at_startup";
constexpr wchar_t StartupSection[] = L"startup";
constexpr int DefaultAzimuth = 270;
constexpr long HighestAzimuth = 355;

// A missing entry gives 270, but a stored value outside 0..355 gives 0, not the default. For
// example, "400" yields 0.
int ReadStartAzimuth() {
  std::optional<std::wstring> stored = ReadIniEntry(ConsoleIniFile, StartupSection, L"initPosAzimuth");
  if (!stored) return DefaultAzimuth;
  const long azimuth = ReadLeadingInteger(*stored);
  return azimuth < 0 || azimuth > HighestAzimuth ? 0 : static_cast<int>(azimuth);
}

// Whether Orvenna loads its meteor-shower plug-in, when config.ini says; its satellites
// plug-in is switched off for its next start.
std::optional<bool> ReadPluginsAtStartup() {
  // This stays empty when config.ini has no MeteorShowers entry, so the caller keeps its current
  // flag. The entry is trimmed and compared case-insensitively, so " TRUE " counts as true and
  // "yes" as false.
  std::optional<bool> meteors;
  if (std::optional<std::wstring> entry =
          ReadIniEntry(PlanetariumConfigIni, PluginsSection, L"MeteorShowers"))
    meteors = CompareTextNoCase(StripWhiteSpace(*entry), L"true") == 0;
  // Satellites is rewritten as false only when the entry exists and reads as switched on.
  if (std::optional<std::wstring> satellites =
          ReadIniEntry(PlanetariumConfigIni, PluginsSection, L"Satellites");
      satellites && IsIniSwitchOn(*satellites))
    WriteIniValue(PlanetariumConfigIni, PluginsSection, L"Satellites", L"false");
  return meteors;
}

}  // namespace

// The order matters. ReadStartStateValues copies meteorPluginLoaded, moonScaleOn and
// consoleState.initialAzimuth, so those must be refreshed before the script is built below.
void COrvennaConsoleDlg::ResetPlanetariumToStartState() {
  // A replay, a fly-by or a date stepping would go on over the new sky.
  EndScriptOwner();
  EndSpeedStepping();
  if (std::optional<bool> meteors = ReadPluginsAtStartup()) meteorPluginLoaded = *meteors;
  ApplyMoonScaleSetting();
  // A date-mode speed button started afterwards no longer sees Earth as the selected body.
  SelectedBodyCode = -1;
  consoleState.initialAzimuth = ReadStartAzimuth();
  CurrentObjectName.clear();
  RestoreNormalSpeed();

  const UINT language = ReadLanguage();
  const StartStateValues values = ReadStartStateValues(StartStateScriptUse::Reset);
  const std::wstring script = ::BuildStartStateScript(values, StartStateScriptUse::Reset);
  const int durationMs =
      IsWesternSkyCulture(values.skyCulture) ? WesternStartStateMs : OtherCultureStartStateMs;
  // The step is recorded whether or not the run below starts, and it lasts as long as the status
  // notice.
  RecordStep(script, L"", static_cast<float>(durationMs));
  // scriptRunning is set only when the run actually started.
  if (RunScriptFor(ScriptOwner::StartState, script, StartStateScriptName, true, StartStateRunMs)) {
    scriptRunning = true;
  }
  const std::wstring earth = LoadConsoleString(EarthCaption + language);
  SetDlgItemText(LocationLabelId, earth.c_str());
  // The place is recorded as a zero-length "Site|" step carrying the same caption shown in the
  // label.
  RecordStep(L"", L"Site|" + earth, 0);
  shootingStarsOn = false;
  ShowStatusMessage(PleaseWaitNotice + language, durationMs);
}

// Its end timer, which would have ended the flag, was taken by the run it gave way to.
void COrvennaConsoleDlg::StartStateGaveWay() {
  EndScriptOwner();
}

void COrvennaConsoleDlg::PlanetariumStarted() {
  // A new Orvenna isolates no constellation: finding one again must isolate it, not turn it off.
  ConstellationNames.isolated.fill(0);
  HasIsolatedConstellation = 0;
  IsolatedConstellationName.clear();
}

// The speed buttons still running once the script's owner has ended: those of the rate keys.
void COrvennaConsoleDlg::EndSpeedStepping() {
  // This does nothing unless some speed button is active. The flags are cleared before
  // UpdateSpeedButtonCaptions, because an active button would otherwise keep its running caption.
  if (std::ranges::any_of(speedButtonActive, [](bool active) { return active; })) {
    for (UINT_PTR timer : FlyByEndTimers)
      KillTimer(timer);
    SetDlgItemText(InformationBoxId, L"");
    flyByCountdownStop = true;
    speedButtonActive.fill(false);
    UpdateSpeedButtonCaptions();
    StopPlanetariumScript();
  }
}

void COrvennaConsoleDlg::ApplyMoonScaleSetting() {
  std::optional<std::wstring> wanted = ReadIniEntry(ConsoleIniFile, StartupSection, L"wantMoonScale");
  // This can only turn the moon scale on. An entry that is off or missing leaves moonScaleOn as it
  // was.
  if (wanted && IsIniSwitchOn(*wanted)) moonScaleOn = true;
}

std::wstring COrvennaConsoleDlg::BuildStartStateScript(StartStateScriptUse use) {
  // The Reset path gets this from ResetPlanetariumToStartState, so only the recording header
  // applies it here.
  if (use == StartStateScriptUse::RecordingHeader) ApplyMoonScaleSetting();
  return ::BuildStartStateScript(ReadStartStateValues(use), use);
}

StartStateValues COrvennaConsoleDlg::ReadStartStateValues(StartStateScriptUse use) {
  StartStateValues values;
  ReadStartupToggles(values.atmosphere, values.fog, values.milkyWay);
  // Magnitudes are in hundredths: these fallbacks become star scales 1.0 and 1.1 in the script.
  if (!ReadStarMagnitudes(values.absoluteMagnitude, values.relativeMagnitude)) {
    values.absoluteMagnitude = 100;
    values.relativeMagnitude = 110;
  }
  std::wstring date = TodayStartDate;
  std::wstring time = NowStartTime;
  // When the stored date and time cannot be read, only the date is reset to TodayStartDate.
  if (!ReadStartDateTime(date, time)) date = TodayStartDate;
  SYSTEMTIME now{};
  GetLocalTime(&now);
  values.dateStatement = StartDateStatement(date, time, now);
  std::array<std::wstring, 3> color;
  // The colour is set only when all three parts were read; otherwise the script uses white
  // (1,1,1).
  if (ReadBoundariesColor(color[0], color[1], color[2])) values.boundariesColor = color;
  ReadSkyCultureSetting(values.skyCulture);
  values.ground = ReadDefaultGround();
  values.home = LoadHomeLocation();
  values.fieldOfView = ReadFieldOfView();
  values.initialAzimuth = consoleState.initialAzimuth;
  values.fadingDuration = consoleState.fadingDuration;
  values.meteorPlugin = meteorPluginLoaded;
  // Every read of the values also resets meteorMarkerState.
  meteorMarkerState = 0;
  values.moonScale = moonScaleOn;
  values.showStarNames = ReadShowStarNames();
  // Only the reset script uses this. Unlike MeteorShowers, the flag_fog entry is compared without
  // trimming, and a missing entry leaves planetLabelsByFog empty.
  if (use == StartStateScriptUse::Reset) {
    if (std::optional<std::wstring> fog = ReadIniEntry(PlanetariumConfigIni, L"landscape", L"flag_fog"))
      values.planetLabelsByFog = CompareTextNoCase(*fog, L"true") == 0;
  }
  return values;
}

void COrvennaConsoleDlg::RunZoomOutResetScript() {
  // The field of view is read afresh each time, while the azimuth comes from the last reset.
  RunScriptFor(ScriptOwner::Action, ZoomOutResetScript(ReadFieldOfView(), consoleState.initialAzimuth),
               ZoomOutScriptName, true, ZoomOutRunMs);
}

/*
 * Builds the text of Orvenna scripts as wide strings whose statements each end in "\r". The reset
 * script and the recording header are both assembled from the same fragment helpers and the
 * StartStateValues read by the console. They differ in step order, in wait and move lengths, and
 * in which optional statements appear. StartDateStatement turns the stored date and time text into
 * one core.setDate statement, and ZoomOutResetScript gives a short return to the start view.
 */
#include "src/app/sky/start_state_script.h"

#include <cwchar>
#include <vector>

#include "src/link/script_literal.h"
#include "src/settings/start_time.h"
#include "src/util/calendar.h"
#include "src/util/compare_no_case.h"
#include "src/util/number_text.h"
#include "src/util/split_string.h"

namespace {

constexpr wchar_t NoonTime[] = L"12:00:00";

template <typename... Args>
std::wstring Format(const wchar_t* format, Args... args) {
  // swprintf returns a negative count when the text does not fit. Any result longer than 127
  // characters therefore comes back as an empty string rather than a truncated one.
  wchar_t text[128];
  const int length = std::swprintf(text, std::size(text), format, args...);
  return std::wstring(text, length > 0 ? static_cast<std::size_t>(length) : 0);
}

std::wstring Switch(const wchar_t* call, bool on) {
  // For example, Switch(L"MilkyWay.setFlagShow", true) gives "MilkyWay.setFlagShow(true);\r".
  return std::wstring(call) + (on ? L"(true);\r" : L"(false);\r");
}

std::wstring ZoomTo(int fieldOfView, const wchar_t* seconds) {
  return Format(L"OrvMovementMgr.zoomTo(%d,%ls);\r", fieldOfView, seconds);
}

std::wstring MoveToStartAzimuth(int azimuth, const wchar_t* seconds) {
  // The altitude is fixed at 89.7 and the azimuth is printed with two decimals. An azimuth of 270
  // with "2.9" gives "core.moveToAltAzi(89.7,270.00,2.9);\r".
  return Format(L"core.moveToAltAzi(89.7,%.2f,%ls);\r", static_cast<double>(azimuth), seconds);
}

std::wstring MeteorShowerLabels(const StartStateValues& values) {
  return values.meteorPlugin ? L"MeteorShowers.setEnableLabels(true);\rMeteorShowers.setEnableMarker(true);\r"
                             : L"";
}

std::wstring StarScales(const StartStateValues& values) {
  // Magnitudes are stored in hundredths. For example, 110 is printed as 1.100000.
  const float absolute = static_cast<float>(values.absoluteMagnitude) / 100.0F;
  const float relative = static_cast<float>(values.relativeMagnitude) / 100.0F;
  return Format(L"OrvSkyDrawer.setAbsoluteStarScale(%f);\rOrvSkyDrawer.setRelativeStarScale(%f);\r",
                static_cast<double>(absolute), static_cast<double>(relative));
}

// From the tracking switch to the start date: the sky's bodies, projection and time.
std::wstring SkyAndTime(const StartStateValues& values) {
  return L"OrvMovementMgr.setFlagTracking(false);\r"
         L"SolarSystem.setFlagPlanets(true);\rSolarSystem.setFlagLabels(true);\r"
         L"StarMgr.setFlagStars(true);\r" +
         Switch(L"MilkyWay.setFlagShow", values.milkyWay) +
         L"core.setProjectionMode(\"ProjectionFisheye\");\r"
         L"core.setFlagGravityLabels(true);\r"
         L"core.setTimeRate(1);\r" +
         values.dateStatement;
}

std::wstring StarLabels(const StartStateValues& values) {
  return Switch(L"StarMgr.setFlagLabels", values.showStarNames);
}

// From the boundary colour to the cardinal points: the display, the ground and the place.
std::wstring DisplayGroundAndPlace(const StartStateValues& values) {
  // The three stored colour parts are inserted unquoted, exactly as they were read.
  std::wstring script =
      values.boundariesColor
          ? Format(L"var v = Vec3f(%ls,%ls,%ls);\r", (*values.boundariesColor)[0].c_str(),
                   (*values.boundariesColor)[1].c_str(), (*values.boundariesColor)[2].c_str())
          : L"var v = Vec3f(1,1,1);\r";
  script += L"ConstellationMgr.setBoundariesColor(v);\r";
  script += Format(L"LandscapeMgr.setAtmosphereFadeDuration(%d);\r", values.fadingDuration);
  script += Switch(L"LandscapeMgr.setFlagAtmosphere", values.atmosphere);
  script += Switch(L"LandscapeMgr.setFlagFog", values.fog);
  script +=
      L"ConstellationMgr.setFlagBoundaries(false);\r"
      L"ConstellationMgr.setFlagArt(false);\r"
      L"core.setDiskViewport(true);\r"
      L"ConstellationMgr.setFlagLabels(false);\r";
  // The ground and home names go through ScriptStringLiteral, unlike the colour parts.
  script += L"LandscapeMgr.setCurrentLandscapeName(" + ScriptStringLiteral(values.ground) + L",false);\r";
  script += L"ConstellationMgr.setFlagLines(false);\r";
  script += L"core.setObserverLocation(" + ScriptStringLiteral(values.home) + L",3.0);\r";
  script += Switch(L"SolarSystem.setFlagMoonScale", values.moonScale);
  script += L"core.wait(3);\rLandscapeMgr.setFlagCardinalsPoints(true);\r";
  return script;
}

std::wstring SkyCulture(const StartStateValues& values) {
  // A western or blank culture passes through "inuit" before settling on western. Any other
  // culture passes through western before its own name, then waits 0.9 s.
  if (IsWesternSkyCulture(values.skyCulture))
    return L"core.setSkyCulture(\"inuit\");\rcore.setSkyCulture(\"western\");\r";
  return L"core.setSkyCulture(\"western\");\rcore.setSkyCulture(" + ScriptStringLiteral(values.skyCulture) +
         L");\rcore.wait(0.9);\r";
}

// From hiding the interface to the sporadic meteors: the view kept, the culture and the fades.
std::wstring CultureAndFades(const StartStateValues& values) {
  return L"core.setGuiVisible(false);\r"
         L"OrvMovementMgr.setInitViewDirectionToCurrent();\r"
         L"core.selectObjectByName(\"\", true);\r" +
         SkyCulture(values) + L"OrvMovementMgr.setAutoMoveDuration(6);\r" +
         Format(L"ConstellationMgr.setArtFadeDuration(%d);\r", values.fadingDuration) +
         L"SporadicMeteorMgr.setFlagShow(false);\r";
}

std::wstring InitialFov(int fieldOfView) {
  return Format(L"OrvMovementMgr.setInitFov(%d);\r", fieldOfView);
}

constexpr wchar_t AutoZoomOut[] =
    L"OrvMovementMgr.setFlagAutoZoomOutResetsDirection(true);\rOrvMovementMgr.autoZoomOut(1,true);\r";

// The planet-label statement appears only when flag_fog was read. The view is zoomed and turned
// twice, first over 2.9 s and then over 3 s, each followed by a wait. Star labels, the initial
// field of view and the auto zoom-out come last.
std::wstring ResetScript(const StartStateValues& values) {
  std::wstring script =
      L"core.clear(\"natural\");\rLabelMgr.deleteAllLabels();\rGridLinesMgr.setFlagPrecessionCircles(false);"
      L"\r"
      L"OrvMovementMgr.setEquatorialMount(false);\r"
      L"core.setGuiVisible(false);\r";
  if (values.planetLabelsByFog) script += Switch(L"SolarSystem.setFlagLabels", *values.planetLabelsByFog);
  script +=
      MeteorShowerLabels(values) + StarScales(values) + SkyAndTime(values) + DisplayGroundAndPlace(values);
  script += ZoomTo(values.fieldOfView, L"2.9") + MoveToStartAzimuth(values.initialAzimuth, L"2.9");
  script += L"core.wait(3.0);\r" + CultureAndFades(values);
  script += L"core.selectObjectByName(\"\", true);\r" + ZoomTo(values.fieldOfView, L"3") +
            MoveToStartAzimuth(values.initialAzimuth, L"3") + L"core.wait(3);\r";
  script += StarLabels(values) + InitialFov(values.fieldOfView) + AutoZoomOut;
  return script;
}

// Compared with the reset script, this header leaves the precession circles and the fog-driven
// planet labels alone. It sets star labels early, waits 3.2 s, makes its last turn in 1 s and ends
// with a 3.5 s wait.
std::wstring RecordingHeader(const StartStateValues& values) {
  std::wstring script =
      L"core.clear(\"natural\");\rLabelMgr.deleteAllLabels();\r"
      L"core.setGuiVisible(false);\r"
      L"OrvMovementMgr.setEquatorialMount(false);\r";
  script += MeteorShowerLabels(values) + StarScales(values) + SkyAndTime(values) + StarLabels(values) +
            DisplayGroundAndPlace(values);
  script += ZoomTo(values.fieldOfView, L"3") + MoveToStartAzimuth(values.initialAzimuth, L"3");
  script += L"core.wait(3.2);\r" + CultureAndFades(values);
  script += InitialFov(values.fieldOfView) + L"core.selectObjectByName(\"\", true);\r" +
            ZoomTo(values.fieldOfView, L"3") + MoveToStartAzimuth(values.initialAzimuth, L"1");
  script += std::wstring(AutoZoomOut) + L"core.wait(3.5);\r";
  return script;
}

// H:MM or H:MM:SS of a day, as "HH:MM:SS".
std::optional<std::wstring> TimeOfDay(std::wstring_view text) {
  // Any parse error gives nullopt, which StartDateStatement replaces with NoonTime. For example,
  // "9:05:30" becomes "09:05:30".
  const StartTimeParts parts = ParseStartTime(text);
  if (parts.error != 0) return std::nullopt;
  return Format(L"%02d:%02d:%02d", parts.hour, parts.minute, parts.second);
}

struct YearMonthDay {
  int year;
  int month;
  int day;
};

// Year/month/day (or with dashes) of a calendar date.
std::optional<YearMonthDay> CalendarDay(std::wstring_view text) {
  std::vector<std::wstring> pieces;
  // Slashes and dashes both split the date, and the result must have exactly three pieces. A year
  // below 1, a month outside 1..12, or a day past DaysInMonth (such as a 31st in a 30-day month)
  // is rejected.
  if (SplitString(text, L"/-", pieces) != 3) return std::nullopt;
  std::optional<int> year = ReadSmallNumber(pieces[0]);
  std::optional<int> month = ReadSmallNumber(pieces[1]);
  std::optional<int> day = ReadSmallNumber(pieces[2]);
  if (!year || !month || !day || *year < 1 || *month < 1 || *month > 12 || *day < 1 ||
      *day > DaysInMonth(*year, *month))
    return std::nullopt;
  return YearMonthDay{*year, *month, *day};
}

}  // namespace

// The zoom and turn each take 0.5 s. The view then becomes the initial direction, followed by a 1
// s wait.
std::wstring ZoomOutResetScript(int fieldOfView, int initialAzimuth) {
  return ZoomTo(fieldOfView, L"0.5") + MoveToStartAzimuth(initialAzimuth, L"0.5") + InitialFov(fieldOfView) +
         AutoZoomOut + L"OrvMovementMgr.setInitViewDirectionToCurrent();\rcore.wait(1);\r";
}

bool IsWesternSkyCulture(std::wstring_view culture) {
  // An empty culture, or one made only of spaces and tabs, counts as western.
  return culture.find_first_not_of(L" \t") == std::wstring_view::npos ||
         CompareTextNoCase(culture, L"western") == 0;
}

std::wstring BuildStartStateScript(const StartStateValues& values, StartStateScriptUse use) {
  // Any use other than Reset gets the recording header.
  return use == StartStateScriptUse::Reset ? ResetScript(values) : RecordingHeader(values);
}

std::wstring StartDateStatement(std::wstring_view date, std::wstring_view time, const SYSTEMTIME& now) {
  // Time "now" with date "today" (or an unreadable date) gives core.setDate("now"). Time "now"
  // with a valid date uses that date at the current clock time. An unreadable time falls back to
  // 12:00:00, and an unreadable date with a fixed time means today at that time.
  const bool atNow = CompareTextNoCase(time, L"now") == 0;
  const std::wstring timeText = atNow ? Format(L"%02d:%02d:%02d", now.wHour, now.wMinute, now.wSecond)
                                      : TimeOfDay(time).value_or(NoonTime);
  std::optional<YearMonthDay> day = CompareTextNoCase(date, L"today") == 0 ? std::nullopt : CalendarDay(date);
  if (!day) {
    if (atNow) return L"core.setDate(\"now\");\r";
    day = YearMonthDay{now.wYear, now.wMonth, now.wDay};
  }
  // The year is zero-padded to five digits, so year 2 prints as "00002".
  const std::wstring dateTime =
      Format(L"%05d-%02d-%02dT%ls", day->year, day->month, day->day, timeText.c_str());
  return L"core.setDate(" + ScriptStringLiteral(dateTime) + L");\r";
}

/*
 * Loads the advanced options from the console's ini file into an AdvancedSettings, and turns such
 * a settings object back into an ordered list of section, key and text entries for saving. The
 * struct's defaults are the starting point, and each value read replaces its default only when the
 * entry is present and acceptable. Small helpers read one entry, match it case-insensitively
 * against accepted words, or check it against a numeric range. The colour and date helpers convert
 * between stored text and COLORREF or SYSTEMTIME.
 */
#include "src/dialogs/options/advanced_settings.h"

#include <cstdio>
#include <cwchar>

#include "src/settings/ini_files.h"
#include "src/settings/name_settings.h"
#include "src/settings/startup_options.h"
#include "src/util/compare_no_case.h"
#include "src/util/date_text.h"
#include "src/util/number_text.h"
#include "src/util/split_string.h"
#include "src/util/text_trim.h"

// Its order gives the index that ReadSkyLanguageIndex returns. Entry 0 has an empty code and is
// only ever the fallback, because the search starts at 1.
const std::array<SkyLanguage, SkyLanguageCount> SkyLanguages{{
    {L"<default>", L""},
    {L"Afrikaans", L"af"},
    {L"Bahasa Indonesia", L"id"},
    {L"Dansk", L"da"},
    {L"Deutsch", L"de"},
    {L"\x1F11\x03BB\x03BB\x03B7\x03BD\x03B9\x03BA\x03AC", L"el"},
    {L"English", L"en"},
    {L"Espa\x00F1ol", L"es"},
    {L"Fran\x00E7"
     L"ais",
     L"fr"},
    {L"Italiano", L"it"},
    {L"Magyar", L"hu"},
    {L"Nederlans", L"nl"},
    {L"Norsk bokm\x00E5l", L"nb"},
    {L"Norsk nynorsk", L"nn"},
    {L"Polski", L"pl"},
    {L"Portugu\x00EAs brasileiro", L"pt_BR"},
    {L"Portugu\x00EAs", L"pt"},
    {L"\x0420\x0443\x0441\x0441\x043A\x0438\x0439 \x044F\x0437\x044B\x043A", L"ru"},
    {L"Svenska", L"sv"},
    {L"Turk\x00E7"
     L"e",
     L"tr"},
    {L"\x4E2D\x6587\x3001 \x6F22\x8A9E", L"zh_CN"},
    {L"\x65E5\x672C\x8A9E", L"ja"},
}};

namespace {

// Section names of the console ini, shared by the reading and writing code so that keys land in
// the same sections.
constexpr wchar_t Startup[] = L"startup";
constexpr wchar_t StarAppearance[] = L"star_appearance";
constexpr wchar_t Behavior[] = L"behavior";
constexpr wchar_t Search[] = L"search";
constexpr wchar_t Flyby[] = L"flyby";
constexpr wchar_t Localization[] = L"localization";
constexpr wchar_t SkyLocaleKey[] = L"sky_locale";
// Values of the "usePlayer" key; reading recognises only the first one.
constexpr wchar_t MpvPlayer[] = L"MPV";
constexpr wchar_t WmpPlayer[] = L"WMP";

// Every OCconfig read goes through here; an empty optional is treated as a missing key by the
// callers.
std::optional<std::wstring> Entry(const wchar_t* section, const std::wstring& key) {
  return ReadIniEntry(ConsoleIniFile, section, key);
}

// Returns false for an absent value; otherwise any case-insensitive equal word matches, so "ON"
// passes {"true", "on"}.
bool IsOneOf(const std::optional<std::wstring>& value, std::initializer_list<const wchar_t*> words) {
  if (!value) return false;
  for (const wchar_t* word : words)
    if (CompareTextNoCase(*value, word) == 0) return true;
  return false;
}

// A number within its limits; missing and out of range give their own fallbacks.
int RangedEntry(const wchar_t* section, const std::wstring& key, int low, int high, int missing,
                int outOfRange) {
  // Example for initPosAzimuth (0 to 355, missing 270, out of range 0): no key gives 270, "400"
  // gives 0, "90" gives 90.
  const std::optional<std::wstring> value = Entry(section, key);
  if (!value) return missing;
  const long number = ReadLeadingInteger(*value);
  return number < low || number > high ? outOfRange : static_cast<int>(number);
}

// Each part is a fraction of 1 scaled to 0 to 255. Any part above 1, or a failed read, turns the
// whole colour white; negatives clamp to 0. The cast truncates, so "0.5" gives 127.
COLORREF ReadBoundaries() {
  std::wstring red, green, blue;
  if (!ReadBoundariesColor(red, green, blue)) return RGB(255, 255, 255);
  int parts[3]{};
  const std::wstring* texts[3]{&red, &green, &blue};
  for (int i = 0; i < 3; ++i) {
    const double part = ReadLeadingDecimal(*texts[i]) * 255;
    if (part > 255) return RGB(255, 255, 255);
    parts[i] = part < 0 ? 0 : static_cast<int>(part);
  }
  return RGB(parts[0], parts[1], parts[2]);
}

// Boolean keys are always written as these two words.
std::wstring Switch(bool on) {
  return on ? L"true" : L"false";
}

// Gregorian rule: 2024 and 2000 are leap years, 1900 is not.
bool IsLeapYear(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// Precondition: month is 1 to 12, because it indexes the table directly; for example February 2024
// gives 29.
int DaysInMonth(int year, int month) {
  constexpr int days[12]{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

}  // namespace

AdvancedSettings ReadAdvancedSettings(bool mpvAvailable) {
  AdvancedSettings s;
  ReadStartupToggles(s.startAtmo, s.startFog, s.startMilkyWay);
  s.showStarNames = ReadShowStarNames();
  s.wantMoonScale = IsIniSwitchOn(Entry(Startup, L"wantMoonScale").value_or(L""));
  s.justDoTheMovement = IsOneOf(Entry(Behavior, L"JustDoTheMovementOnPole"), {L"true", L"on"});
  // MPV is chosen only when the player exists and the key names it in any case; every other value,
  // including a missing one, leaves the WMP default.
  s.useMpv = mpvAvailable && IsOneOf(Entry(Behavior, L"usePlayer"), {MpvPlayer});
  s.useOwnLanguage = ReadUseOwnLanguage();
  // If the magnitudes cannot be read, both go back to the defaults together, even if one of them
  // was read.
  if (!ReadStarMagnitudes(s.starAbsMag, s.starRelMag)) {
    s.starAbsMag = 100;
    s.starRelMag = 110;
  }
  s.zoomSpeed = RangedEntry(Startup, L"zoomSpeed", 1, 30, 10, 10);
  s.initialAzimuth = RangedEntry(Startup, L"initPosAzimuth", 0, 355, 270, 0);
  s.emergencyTransparency = RangedEntry(Startup, L"emergencyImageTransparency", 1, 255, 220, 220);
  s.emergencyImage = Entry(Startup, L"emergencyImage").value_or(L"");
  s.fadingDuration = RangedEntry(Behavior, L"FadingEffectDuration", 1, 10, 4, 4);
  // Per body, minutes come from "<Body>-duration" (1 to 15, else 1) and seconds from
  // "<Body>-duration-seconds" (0 to 59, else 0).
  for (int i = 0; i < FlybyBodyCount; ++i) {
    const std::wstring minutes = std::wstring(FlybyBodyKeys[i]) + L"-duration";
    s.flyby[i].minutes = RangedEntry(Flyby, minutes, 1, 15, 1, 1);
    s.flyby[i].seconds = RangedEntry(Flyby, minutes + L"-seconds", 0, 59, 0, 0);
  }
  // A missing key or "donothing" gives DoNothing, "landonamoon" gives LandOnAMoon, and any other
  // text gives ResetPosition.
  const std::optional<std::wstring> after = Entry(Flyby, L"afterFlyby");
  if (!after || IsOneOf(after, {L"donothing"}))
    s.afterFlyby = AfterFlyby::DoNothing;
  else
    s.afterFlyby = IsOneOf(after, {L"landonamoon"}) ? AfterFlyby::LandOnAMoon : AfterFlyby::ResetPosition;
  s.skyCulture = ReadStoredSkyCulture();
  s.boundariesColor = ReadBoundaries();
  // A file without the keys (one another reader made) means the system's date and time.
  if (!ReadStartDateTime(s.startDate, s.startTime) || s.startDate.empty()) s.startDate = TodayStartDate;
  // A blank time falls back to "now" on its own, even when the date was read.
  if (s.startTime.empty()) s.startTime = NowStartTime;
  return s;
}

// The value is trimmed and compared without case, so " PT_br " gives 15, the pt_BR entry. A
// missing key or an unknown or blank code gives 0.
int ReadSkyLanguageIndex() {
  const std::optional<std::wstring> value = ReadIniEntry(PlanetariumConfigIni, Localization, SkyLocaleKey);
  if (!value) return 0;
  const std::wstring_view code = StripWhiteSpace(*value);
  for (int i = 1; i < SkyLanguageCount; ++i)
    if (CompareTextNoCase(code, SkyLanguages[i].code) == 0) return i;
  return 0;
}

// The division is done in float so that %g prints the single-precision value's digits; it is
// widened to double only for the variadic call. Example: 128 gives "0.501961".
std::wstring ColourFraction(int part) {
  wchar_t text[32]{};
  std::swprintf(text, 32, L"%g", static_cast<double>(static_cast<float>(part) / 255.0f));
  return text;
}

// Example: RGB(255, 0, 128) gives "1,0,0.501961".
std::wstring BoundariesColourText(COLORREF colour) {
  return ColourFraction(GetRValue(colour)) + L"," + ColourFraction(GetGValue(colour)) + L"," +
         ColourFraction(GetBValue(colour));
}

// Fixed keys come first, then the minute and second pairs per body in FlybyBodyKeys order, then
// the optional afterFlyby and sky culture, and finally the colour, date and time.
std::vector<AdvancedEntry> AdvancedEntriesToWrite(const AdvancedSettings& s,
                                                  const std::optional<std::wstring>& skyCulture) {
  std::vector<AdvancedEntry> entries{
      {Startup, L"startAtmo", Switch(s.startAtmo)},
      {StarAppearance, L"showStarNames", Switch(s.showStarNames)},
      {Startup, L"startFog", Switch(s.startFog)},
      {Startup, L"startMilkyWay", Switch(s.startMilkyWay)},
      {Startup, L"wantMoonScale", Switch(s.wantMoonScale)},
      {Behavior, L"JustDoTheMovementOnPole", Switch(s.justDoTheMovement)},
      {Behavior, L"usePlayer", s.useMpv ? MpvPlayer : WmpPlayer},
      {Search, L"useYourOwnLanguage", Switch(s.useOwnLanguage)},
      {StarAppearance, L"starAbsMag", std::to_wstring(s.starAbsMag)},
      {StarAppearance, L"starRelMag", std::to_wstring(s.starRelMag)},
      {Startup, L"zoomSpeed", std::to_wstring(s.zoomSpeed)},
      {Startup, L"initPosAzimuth", std::to_wstring(s.initialAzimuth)},
      {Startup, L"emergencyImageTransparency", std::to_wstring(s.emergencyTransparency)},
      {Startup, L"emergencyImage", s.emergencyImage},
      {Behavior, L"FadingEffectDuration", std::to_wstring(s.fadingDuration)},
  };
  for (int i = 0; i < FlybyBodyCount; ++i) {
    const std::wstring minutes = std::wstring(FlybyBodyKeys[i]) + L"-duration";
    entries.push_back({Flyby, minutes, std::to_wstring(s.flyby[i].minutes)});
    entries.push_back({Flyby, minutes + L"-seconds", std::to_wstring(s.flyby[i].seconds)});
  }
  if (s.afterFlyby) {
    // Indexed by the enum's value, so this order must stay ResetPosition, DoNothing, LandOnAMoon.
    constexpr const wchar_t* afterTexts[]{L"resetPosition", L"doNothing", L"landOnAMoon"};
    entries.push_back({Flyby, L"afterFlyby", afterTexts[static_cast<int>(*s.afterFlyby)]});
  }
  if (skyCulture) entries.push_back({Search, L"SkyCulture", *skyCulture});
  entries.push_back({StarAppearance, L"boundariesColor", BoundariesColourText(s.boundariesColor)});
  entries.push_back({Startup, L"startDate", s.startDate});
  entries.push_back({Startup, L"startTime", s.startTime});
  return entries;
}

// The year must lie in 1601 to 30827, the range SYSTEMTIME's year can hold. The month is checked
// before DaysInMonth runs, so the table index stays valid. "2023/2/29" gives none; "2024/2/29"
// gives 29 February. The time fields stay zero.
std::optional<SYSTEMTIME> ParseStartDate(const std::wstring& text) {
  DateYMDParts parts;
  if (!ParseDateYMD(text, parts)) return std::nullopt;
  const long year = ReadLeadingInteger(parts.year);
  const long month = ReadLeadingInteger(parts.month);
  const long day = ReadLeadingInteger(parts.day);
  if (year < 1601 || year > 30827 || month < 1 || month > 12 || day < 1 ||
      day > DaysInMonth(static_cast<int>(year), static_cast<int>(month)))
    return std::nullopt;
  SYSTEMTIME date{};
  date.wYear = static_cast<WORD>(year);
  date.wMonth = static_cast<WORD>(month);
  date.wDay = static_cast<WORD>(day);
  return date;
}

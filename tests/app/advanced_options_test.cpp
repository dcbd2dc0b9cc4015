// The advanced options: what each control shows of OCconfig.ini, what SAVE writes and in which
// order, that every kind of change is saved, the buttons that act on Orvenna at once, and the
// restart of the stand-in Orvenna after a new sky language, on the virtual clock.
#include "src/dialogs/options/advanced_options.h"

#include <cwchar>
#include <functional>

#include "peers/orvenna/program_probe.h"
#include "platform/driver/desktop_user.h"
#include "platform/win/win32.h"
#include "src/dialogs/options/advanced_option_ids.h"
#include "src/dialogs/options/advanced_scripts.h"
#include "src/settings/ini_files.h"
#include "src/util/user_folder.h"
#include "tests/app/console_dialog_fixture.h"
#include "tests/platform/file_helpers.h"

namespace {

using namespace advanced_option_ids;

// Reads one entry of the console's ini. It gives nullopt when the entry is absent, which the
// value_or and has_value checks rely on.
std::optional<std::wstring> ConsoleIni(const wchar_t* section, const wchar_t* key) {
  return ReadIniEntry(ConsoleIniFile, section, key);
}

// The picture the presenter would choose, in place of the file dialog when one is given.
class ChosenPictureOptions : public AdvancedOptions {
 public:
  // With a picture given, that path is returned in place of the file dialog. Without one, the base
  // method runs and shows the real dialog, which a test answers through
  // user.answer_next_file_dialog.
  ChosenPictureOptions(CConsoleState& state, COrvennaConsoleDlg& console, std::optional<std::wstring> picture)
      : AdvancedOptions(state, console, &console), picture_(std::move(picture)) {}

 protected:
  std::optional<std::wstring> ChooseEmergencyImageFile() override {
    return picture_ ? picture_ : AdvancedOptions::ChooseEmergencyImageFile();
  }

 private:
  std::optional<std::wstring> picture_;
};

class AdvancedOptionsTest : public ConsoleWithOrvennaTest {
 protected:
  // The default entries are written before the base SetUp, so they are already on disk when the
  // base fixture starts.
  void SetUp() override {
    WriteConsoleIniDefaults();
    ConsoleWithOrvennaTest::SetUp();
  }
  // result goes back to -1 first, so a dialog that has not ended can be told from one that has.
  // The lambda holds its own copy of the picture and stores DoModal's result once the dialog ends.
  void Open(std::optional<std::wstring> picture = std::nullopt) {
    result = -1;
    Run([this, picture](TestConsoleDlg& dlg) {
      ::SetForegroundWindow(dlg.m_hWnd);
      ChosenPictureOptions options(dlg.consoleState, dlg, picture);
      result = options.DoModal();
    });
  }
  void Press(int id) {
    const driver::Outcome pressed = user.click(id);
    ASSERT_TRUE(pressed) << id << ": " << pressed.reason;
  }
  // After SAVE, 100 ms of the virtual clock pass, so its writes and any message box are done
  // before the test reads them.
  void Save() {
    Press(SaveButton);
    Wait(100);
  }
  bool Checked(int id) const { return SendMessageW(user.control(id), BM_GETCHECK, 0, 0) == BST_CHECKED; }
  std::wstring Text(int id) const { return user.text_of(id); }
  LRESULT Selection(int id) const { return SendMessageW(user.control(id), CB_GETCURSEL, 0, 0); }
  // Reads the selected item of a combo box into a 128-character buffer. With no selection the
  // buffer stays zeroed and the text is empty.
  std::wstring SelectedText(int id) const {
    wchar_t text[128]{};
    SendMessageW(user.control(id), CB_GETLBTEXT, static_cast<WPARAM>(Selection(id)),
                 reinterpret_cast<LPARAM>(text));
    return text;
  }
  // Posted rather than sent, so the key goes through the control's message queue like a real key
  // press. run_until_idle then handles it before the test reads the result.
  void KeyOn(int id, WPARAM key) {
    PostMessageW(user.control(id), WM_KEYDOWN, key, 0);
    machine.run_until_idle();
  }
  // An empty string stands for "no box shown", so find() on it fails cleanly.
  std::wstring BoxText() const {
    HWND box = MessageBoxShown();
    return box == nullptr ? L"" : MessageBoxText(box);
  }

  driver::DesktopUser user{machine};
  INT_PTR result = -1;
};

// The spin rules, read from the cases: flyby minutes hold at 1 and 15; seconds wrap 59→0 and 0→59;
// zoom speed holds at 30; azimuth steps by 5 and wraps 355↔0; fading holds at 1; transparency
// wraps 255→1 and 1→255.
TEST(AdvancedSpins, EachSpinHoldsOrWrapsAtItsLimits) {
  struct Case {
    int spin;
    int value;
    int direction;
    int stepped;
  };
  const Case cases[] = {
      {FlybyMinutesSpin, 15, 1, 15}, {FlybyMinutesSpin, 1, -1, 1},  {FlybySecondsSpin, 59, 1, 0},
      {FlybySecondsSpin, 0, -1, 59}, {ZoomSpeedSpin, 30, 1, 30},    {ZoomSpeedSpin, 10, 1, 11},
      {AzimuthSpin, 355, 1, 0},      {AzimuthSpin, 0, -1, 355},     {AzimuthSpin, 270, 1, 275},
      {FadingSpin, 1, -1, 1},        {TransparencySpin, 255, 1, 1}, {TransparencySpin, 1, -1, 255},
  };
  for (const Case& c : cases) {
    // Each case is checked only against the rule whose spin matches. A spin id with no rule would
    // check nothing.
    for (const SpinRule& rule : SpinRules)
      if (rule.spin == c.spin) {
        EXPECT_EQ(StepSpinValue(rule, c.value, c.direction), c.stepped) << c.spin;
      }
  }
}

TEST(AdvancedScripts, TheImmediateScriptsAreWrittenAsOrvennaTakesThem) {
  // Scales are percentages written divided by 100 with six decimals, so 100 gives 1.000000 and 250
  // gives 2.500000. Each statement ends in \r.
  EXPECT_EQ(StarAppearanceScript(100, 100, true),
            L"OrvSkyDrawer.setAbsoluteStarScale(1.000000);\rOrvSkyDrawer.setRelativeStarScale(1.000000);\r"
            L"StarMgr.setFlagLabels(true);\r");
  // 45 characters is exactly the first statement and its \r.
  EXPECT_EQ(StarAppearanceScript(250, 1, false).substr(0, 45),
            L"OrvSkyDrawer.setAbsoluteStarScale(2.500000);\r");
  SYSTEMTIME day{};
  day.wYear = 2031;
  day.wMonth = 3;
  day.wDay = 5;
  day.wHour = 7;
  // The year is padded to five digits with a leading zero, and the time carries seconds.
  EXPECT_EQ(StartDateTestScript(SystemDatePart(day), TimePart(day)),
            L"core.setDate(\"02031-03-05T07:00:00\");\r");
  EXPECT_EQ(ChosenDatePart(day), L"2031-03-05");
  // Colour channels are divided by 255 and written in six significant digits: 255 gives 1, and 128
  // gives 0.501961.
  EXPECT_EQ(ApplyBoundariesScript(RGB(255, 255, 255)),
            L"var v = Vec3f(1,1,1);\rConstellationMgr.setBoundariesColor(v);\r");
  EXPECT_EQ(BoundariesColourText(RGB(0, 0, 0)), L"0,0,0");
  EXPECT_EQ(BoundariesColourText(RGB(128, 0, 255)), L"0.501961,0,1");
  // The test script sets the colour first and, after a two-second wait, turns the boundaries off
  // again.
  const std::wstring test = TestBoundariesScript(RGB(0, 0, 0));
  EXPECT_EQ(test.rfind(L"var v = Vec3f(0,0,0);\r", 0), 0u);
  EXPECT_NE(test.find(L"core.wait(2);\rConstellationMgr.setFlagBoundaries(false);\r"), std::wstring::npos);
  EXPECT_EQ(MoonScaleScript(false), L"SolarSystem.setFlagMoonScale(false);\r");
}

TEST(AdvancedDates, AStoredStartDateIsACalendarDate) {
  // The 29th of February is refused in a year that is not a leap year and accepted in one that is.
  // Text that is no date is refused.
  EXPECT_FALSE(ParseStartDate(L"2031/2/29"));
  EXPECT_TRUE(ParseStartDate(L"2032/2/29"));
  EXPECT_FALSE(ParseStartDate(L"tomorrow"));
}

// 15 general keys, then 11 bodies × 2 duration keys, then afterFlyby, SkyCulture, boundariesColor,
// startDate and startTime.
TEST(AdvancedEntries, SaveWritesEveryKeyInItsOrder) {
  AdvancedSettings settings;
  // Index 10 is the last body, Sun, so its seconds land at size()-6 in the tail.
  settings.flyby[10] = {15, 59};
  settings.afterFlyby = AfterFlyby::LandOnAMoon;
  settings.boundariesColor = RGB(255, 0, 128);
  const std::vector<AdvancedEntry> entries = AdvancedEntriesToWrite(settings, std::wstring(L"inuit"));
  std::vector<std::wstring> keys;
  for (const AdvancedEntry& entry : entries)
    keys.push_back(entry.key);
  const std::vector<std::wstring> head{L"startAtmo",
                                       L"showStarNames",
                                       L"startFog",
                                       L"startMilkyWay",
                                       L"wantMoonScale",
                                       L"JustDoTheMovementOnPole",
                                       L"usePlayer",
                                       L"useYourOwnLanguage",
                                       L"starAbsMag",
                                       L"starRelMag",
                                       L"zoomSpeed",
                                       L"initPosAzimuth",
                                       L"emergencyImageTransparency",
                                       L"emergencyImage",
                                       L"FadingEffectDuration",
                                       L"Mercury-duration",
                                       L"Mercury-duration-seconds"};
  ASSERT_EQ(keys.size(), 15u + 22u + 5u);
  EXPECT_EQ(std::vector<std::wstring>(keys.begin(), keys.begin() + 17), head);
  const std::vector<std::wstring> tail{L"Sun-duration", L"Sun-duration-seconds", L"afterFlyby",
                                       L"SkyCulture",   L"boundariesColor",      L"startDate",
                                       L"startTime"};
  EXPECT_EQ(std::vector<std::wstring>(keys.end() - 7, keys.end()), tail);
  EXPECT_EQ(entries[entries.size() - 6].value, L"59");
  EXPECT_EQ(entries[entries.size() - 5].value, L"landOnAMoon");
  EXPECT_EQ(entries[entries.size() - 3].value, L"1,0,0.501961");
  // Entry 6 is usePlayer, which holds the default player value when none is set.
  EXPECT_EQ(entries[6].value, L"WMP");
  // With no after-fly-by choice and no culture, those two keys are left out entirely, which brings
  // the count to 3 after the durations.
  settings.afterFlyby.reset();
  EXPECT_EQ(AdvancedEntriesToWrite(settings, std::nullopt).size(), 15u + 22u + 3u);
}

// A file that exists but lacks the keys: toggles read as off, except star names and the
// presenter's language, which default to on. Number fields are padded to a width: fading shows "
// 4" and the flyby minutes " 1". The sliders take the two scales that the file does hold.
TEST_F(AdvancedOptionsTest, AFileWithoutTheKeysShowsEveryDefault) {
  const std::wstring options = PlanetariumUserFile(ConsoleIniFile);
  ASSERT_TRUE(write_file(options.c_str(), "[star_appearance]\r\nstarAbsMag=100\r\nstarRelMag=110\r\n"));
  Open();
  EXPECT_EQ(MessageBoxShown(), nullptr) << BoxText();
  ASSERT_NE(user.control(SaveButton), nullptr) << "the dialog is open";
  EXPECT_FALSE(Checked(StartAtmoCheck)) << "a toggle missing from a file that exists reads as off";
  EXPECT_TRUE(Checked(StarNamesCheck)) << "the start state shows star names without the key";
  EXPECT_FALSE(Checked(MoonScaleCheck));
  EXPECT_TRUE(Checked(PoleWithAtmosphereRadio));
  EXPECT_TRUE(Checked(OwnLanguageRadio)) << "the search speaks the presenter's language without the key";
  EXPECT_TRUE(Checked(NothingAfterFlybyRadio));
  EXPECT_TRUE(Checked(WmpRadio));
  EXPECT_TRUE(Checked(SystemDateRadio));
  EXPECT_TRUE(Checked(SystemTimeRadio));
  EXPECT_FALSE(IsWindowEnabled(user.control(StartDateCalendar)));
  EXPECT_EQ(Text(ZoomSpeedField), L"10");
  EXPECT_EQ(Text(AzimuthField), L"270");
  EXPECT_EQ(Text(FadingField), L" 4");
  EXPECT_EQ(Text(TransparencyField), L"220");
  EXPECT_EQ(Text(FlybyMinutesField), L" 1");
  EXPECT_EQ(Text(FlybySecondsField), L" 0");
  EXPECT_EQ(SelectedText(SkyCultureList), L"western") << "the culture the console runs without one stored";
  EXPECT_EQ(SelectedText(SkyLanguageList), L"<default>");
  EXPECT_EQ(SendMessageW(user.control(AbsoluteScaleSlider), TBM_GETPOS, 0, 0), 100);
  EXPECT_EQ(SendMessageW(user.control(RelativeScaleSlider), TBM_GETPOS, 0, 0), 110);
}

// Out-of-range values fall back to their defaults. Mercury's 20 minutes (over 15) and 75 seconds
// (over 59) show as 1 and 0; zoom 31 shows 10; transparency 0 shows 220. Azimuth 400 shows 0.
// Boolean text is read without regard to case. An unknown culture selects the last list item, and
// the sky locale is trimmed and matched without regard to case.
TEST_F(AdvancedOptionsTest, StoredValuesShowByTheirRules) {
  struct Entry {
    const wchar_t* section;
    const wchar_t* key;
    const wchar_t* value;
  };
  const Entry stored[] = {
      {L"flyby", L"Mercury-duration", L"20"},
      {L"flyby", L"Mercury-duration-seconds", L"75"},
      {L"flyby", L"Venus-duration", L"7"},
      {L"flyby", L"afterFlyby", L"LANDONAMOON"},
      {L"startup", L"zoomSpeed", L"31"},
      {L"startup", L"initPosAzimuth", L"400"},
      {L"startup", L"emergencyImageTransparency", L"0"},
      {L"behavior", L"FadingEffectDuration", L"9"},
      {L"star_appearance", L"showStarNames", L"Yes"},
      {L"behavior", L"JustDoTheMovementOnPole", L"on"},
      {L"search", L"useYourOwnLanguage", L"TRUE"},
      {L"search", L"SkyCulture", L"no such culture"},
      {L"behavior", L"usePlayer", L"mpv"},
      {L"startup", L"startTime", L"21:30:07"},
  };
  for (const Entry& entry : stored)
    ASSERT_TRUE(WriteIniValue(ConsoleIniFile, entry.section, entry.key, entry.value));
  ASSERT_TRUE(WriteIniValue(PlanetariumConfigIni, L"localization", L"sky_locale", L" PT_br "));
  Open();
  EXPECT_EQ(Text(FlybyMinutesField), L" 1");
  EXPECT_EQ(Text(FlybySecondsField), L" 0");
  // Body 1 has a valid 7 minutes stored, so choosing it shows them. That shows each body keeps its
  // own stored durations.
  ASSERT_TRUE(user.choose(FlybyBodyList, 1));
  EXPECT_EQ(Text(FlybyMinutesField), L" 7");
  EXPECT_TRUE(Checked(LandAfterFlybyRadio));
  EXPECT_EQ(Text(ZoomSpeedField), L"10");
  EXPECT_EQ(Text(AzimuthField), L"  0");
  EXPECT_EQ(Text(TransparencyField), L"220");
  EXPECT_EQ(Text(FadingField), L" 9");
  EXPECT_TRUE(Checked(StarNamesCheck));
  EXPECT_TRUE(Checked(PoleMoveOnlyRadio));
  EXPECT_TRUE(Checked(OwnLanguageRadio));
  EXPECT_EQ(Selection(SkyCultureList), SendMessageW(user.control(SkyCultureList), CB_GETCOUNT, 0, 0) - 1);
  // Without mpv.exe beside the console the other player cannot be chosen.
  EXPECT_TRUE(Checked(WmpRadio));
  EXPECT_FALSE(IsWindowEnabled(user.control(MpvRadio)));
  EXPECT_EQ(SelectedText(SkyLanguageList), L"Portugu\x00EAs brasileiro");
  EXPECT_TRUE(Checked(ChosenTimeRadio));
  EXPECT_EQ(Text(StartTimePicker), L"21:30:07");
}

// The stored culture has spaces around it. It is shown trimmed, and SAVE writes it trimmed as
// "inuit".
TEST_F(AdvancedOptionsTest, AHandEditedSkyCultureShowsAndSavesAsTheConsoleRunsIt) {
  const std::wstring options = PlanetariumUserFile(ConsoleIniFile);
  ASSERT_TRUE(write_file(options.c_str(), "[search]\r\nSkyCulture = inuit \r\n"));
  Open();
  EXPECT_EQ(SelectedText(SkyCultureList), L"inuit");
  ASSERT_TRUE(user.spin(ZoomSpeedSpin, true, 1));
  Save();
  EXPECT_EQ(ConsoleIni(L"search", L"SkyCulture").value_or(L""), L"inuit");
}

// A time without seconds is read as ":00" and saved in full as HH:MM:SS.
TEST_F(AdvancedOptionsTest, AStartTimeWithoutSecondsShowsAsTheSkyStartsAndSaveKeepsIt) {
  ASSERT_TRUE(WriteIniValue(ConsoleIniFile, L"startup", L"startTime", L"21:30"));
  Open();
  EXPECT_EQ(MessageBoxShown(), nullptr) << BoxText();
  EXPECT_TRUE(Checked(ChosenTimeRadio));
  EXPECT_EQ(Text(StartTimePicker), L"21:30:00");
  ASSERT_TRUE(user.spin(ZoomSpeedSpin, true, 1));
  Save();
  EXPECT_EQ(ConsoleIni(L"startup", L"startTime").value_or(L""), L"21:30:00");
}

// A SAVE for one field writes every key: those the presenter did not touch as they are in effect.
TEST_F(AdvancedOptionsTest, SavingOneFieldKeepsStarNamesAndTheSearchLanguageAsTheyWere) {
  // Only the two star scales are stored, so star names and the search language come from their
  // defaults of on and are saved as "true".
  const std::wstring options = PlanetariumUserFile(ConsoleIniFile);
  ASSERT_TRUE(write_file(options.c_str(), "[star_appearance]\r\nstarAbsMag=100\r\nstarRelMag=110\r\n"));
  Open();
  ASSERT_TRUE(user.spin(ZoomSpeedSpin, true, 1));
  Save();
  EXPECT_EQ(ConsoleIni(L"startup", L"zoomSpeed").value_or(L""), L"11");
  EXPECT_EQ(ConsoleIni(L"star_appearance", L"showStarNames").value_or(L""), L"true");
  EXPECT_EQ(ConsoleIni(L"search", L"useYourOwnLanguage").value_or(L""), L"true");
}

// Hour 25 raises error 100021, and the picker falls back to midday.
TEST_F(AdvancedOptionsTest, ABrokenStartTimeIsReportedAndShownAsMidday) {
  ASSERT_TRUE(WriteIniValue(ConsoleIniFile, L"startup", L"startTime", L"25:00:00"));
  Open();
  EXPECT_NE(BoxText().find(L"Error # 100021."), std::wstring::npos) << BoxText();
  Answer(MessageBoxShown(), IDOK);
  EXPECT_EQ(Text(StartTimePicker), L"12:00:00");
}

// SAVE with nothing changed ends the dialog without a box and leaves the file's bytes as they
// were.
TEST_F(AdvancedOptionsTest, SaveWithoutAChangeWritesNothingAndAsksNothing) {
  const std::string before = read_file(PlanetariumUserFile(ConsoleIniFile).c_str());
  Open();
  Save();
  EXPECT_EQ(result, AdvancedOptions::Ended);
  EXPECT_EQ(MessageBoxShown(), nullptr);
  EXPECT_EQ(read_file(PlanetariumUserFile(ConsoleIniFile).c_str()), before);
}

// Each kind of control, changed once, is enough for SAVE to write the whole set.
TEST_F(AdvancedOptionsTest, EveryKindOfChangeIsSaved) {
  struct Case {
    const char* what;
    std::function<void()> change;
    const wchar_t* section;
    const wchar_t* key;
    const wchar_t* written;
  };
  // A null "written" means only the whole set is checked, for changes whose stored value depends
  // on the list's contents or on the clock. The seconds spin stepped down from 0 wraps to 59. Home
  // and End move a star slider to its limits of 1 and 250.
  const Case cases[] = {
      {"a check box", [this] { Press(StartFogCheck); }, L"startup", L"startFog", L"false"},
      {"a radio", [this] { Press(PoleMoveOnlyRadio); }, L"behavior", L"JustDoTheMovementOnPole", L"true"},
      {"the after-fly-by radio", [this] { Press(ResetAfterFlybyRadio); }, L"flyby", L"afterFlyby",
       L"resetPosition"},
      {"a spin", [this] { ASSERT_TRUE(user.spin(ZoomSpeedSpin, true, 1)); }, L"startup", L"zoomSpeed", L"11"},
      {"the seconds' spin wrapping", [this] { ASSERT_TRUE(user.spin(FlybySecondsSpin, false, 1)); }, L"flyby",
       L"Mercury-duration-seconds", L"59"},
      {"the Home key on a star slider", [this] { KeyOn(AbsoluteScaleSlider, VK_HOME); }, L"star_appearance",
       L"starAbsMag", L"1"},
      {"the End key on a star slider", [this] { KeyOn(RelativeScaleSlider, VK_END); }, L"star_appearance",
       L"starRelMag", L"250"},
      {"a sky culture", [this] { ASSERT_TRUE(user.choose(SkyCultureList, 0)); }, L"search", L"SkyCulture",
       nullptr},
      {"the time mode", [this] { Press(ChosenTimeRadio); }, L"startup", L"startTime", nullptr},
      {"a time typed",
       [this] {
         Press(ChosenTimeRadio);
         ASSERT_TRUE(user.set_time(StartTimePicker, 6, 7, 8));
       },
       L"startup", L"startTime", L"06:07:08"},
      {"a colour picked",
       [this] {
         // The message the dialog takes for a picked colour: the colour in wParam and the picker's
         // id in lParam. Full red is then written as "1,0,0".
         SendMessageW(user.target_window(), WM_USER + 1001, RGB(255, 0, 0), BoundariesPicker);
         machine.run_until_idle();
       },
       L"star_appearance", L"boundariesColor", L"1,0,0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The defaults are written again on each pass, so one case's SAVE does not change what the
    // next case starts from.
    WriteConsoleIniDefaults();
    Open();
    c.change();
    Save();
    EXPECT_EQ(result, AdvancedOptions::Ended);
    // zoomSpeed is never the key changed in most cases, so its presence shows that SAVE wrote
    // every key.
    EXPECT_EQ(ConsoleIni(L"startup", L"zoomSpeed").has_value(), true) << "the whole set is written";
    if (c.written != nullptr) {
      EXPECT_EQ(ConsoleIni(c.section, c.key).value_or(L"-"), c.written);
    }
  }
}

TEST_F(AdvancedOptionsTest, AZoomSpeedSavedTakesEffectInTheStateRecord) {
  Open();
  ASSERT_TRUE(user.spin(ZoomSpeedSpin, true, 1));
  EXPECT_EQ(Text(ZoomSpeedField), L"11");
  Save();
  EXPECT_EQ(ConsoleIni(L"startup", L"zoomSpeed").value_or(L""), L"11");
  int zoomSpeed = 0;
  // RunToEnd reads the console's state record after the dialog has ended, showing the saved speed
  // reached the running console and not only the file.
  RunToEnd([&zoomSpeed](TestConsoleDlg& dlg) { zoomSpeed = dlg.consoleState.zoomSpeed; });
  EXPECT_EQ(zoomSpeed, 11);
}

TEST_F(AdvancedOptionsTest, AChosenStartDateIsStoredAsThatDateAndTodayAsToday) {
  SYSTEMTIME now{};
  GetLocalTime(&now);
  struct Case {
    const char* what;
    int daysAhead;
    bool today;
  };
  for (const Case c : {Case{"tomorrow", 1, false}, Case{"yesterday", -1, false}, Case{"today", 0, true}}) {
    SCOPED_TRACE(c.what);
    FILETIME time{};
    SystemTimeToFileTime(&now, &time);
    // A FILETIME counts 100-nanosecond ticks, so one day is 24 × 3600 × 10,000,000 =
    // 864,000,000,000 ticks.
    unsigned long long ticks =
        (static_cast<unsigned long long>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
    // For -1 day the signed product is cast to unsigned, and the wrapped addition subtracts one
    // day.
    ticks += static_cast<unsigned long long>(static_cast<long long>(c.daysAhead) * 24 * 3600 * 10000000LL);
    time.dwLowDateTime = static_cast<DWORD>(ticks);
    time.dwHighDateTime = static_cast<DWORD>(ticks >> 32);
    SYSTEMTIME day{};
    FileTimeToSystemTime(&time, &day);
    // Written as year/month/day without zero padding, the form the console stores.
    const std::wstring text =
        std::to_wstring(day.wYear) + L"/" + std::to_wstring(day.wMonth) + L"/" + std::to_wstring(day.wDay);
    WriteConsoleIniDefaults();
    ASSERT_TRUE(WriteIniValue(ConsoleIniFile, L"startup", L"startDate", text));
    Open();
    EXPECT_TRUE(Checked(ChosenDateRadio));
    // Toggling fog is a change, without which SAVE writes nothing. The date then has to survive
    // that save: today becomes "today" and any other day keeps its text.
    Press(StartFogCheck);
    Save();
    EXPECT_EQ(ConsoleIni(L"startup", L"startDate").value_or(L""), c.today ? L"today" : text);
  }
}

TEST_F(AdvancedOptionsTest, TheStartDateIsShownAndChosenInTheMonthCalendar) {
  ASSERT_TRUE(WriteIniValue(ConsoleIniFile, L"startup", L"startDate", L"2031/5/17"));
  Open();
  EXPECT_TRUE(Checked(ChosenDateRadio));
  HWND calendar = user.control(StartDateCalendar);
  EXPECT_TRUE(IsWindowEnabled(calendar));
  SYSTEMTIME shown{};
  SendMessageW(calendar, MCM_GETCURSEL, 0, reinterpret_cast<LPARAM>(&shown));
  EXPECT_EQ(std::vector<int>({shown.wYear, shown.wMonth, shown.wDay}), std::vector<int>({2031, 5, 17}));
  // The calendar draws its text in RGB(20,0,255).
  EXPECT_EQ(static_cast<COLORREF>(SendMessageW(calendar, MCM_GETCOLOR, MCSC_TEXT, 0)), RGB(20, 0, 255));
  // A day picked is a change of its own: nothing else is touched before SAVE.
  const driver::Outcome picked = user.pick_date(StartDateCalendar, 2030, 12, 24);
  ASSERT_TRUE(picked) << picked.reason;
  Save();
  EXPECT_EQ(ConsoleIni(L"startup", L"startDate").value_or(L""), L"2030/12/24");
}

TEST_F(AdvancedOptionsTest, AStartDateTheCalendarCannotShowIsReportedAndCountsAsToday) {
  // An impossible day, a five-digit year and plain text each raise error 100032. The system-date
  // radio is then chosen, and the next save stores "today".
  for (const wchar_t* stored : {L"2031/2/30", L"12000/1/1", L"tomorrow"}) {
    SCOPED_TRACE(testing::Message() << std::string(stored, stored + std::wcslen(stored)));
    WriteConsoleIniDefaults();
    ASSERT_TRUE(WriteIniValue(ConsoleIniFile, L"startup", L"startDate", stored));
    Open();
    EXPECT_NE(BoxText().find(L"Error # 100032."), std::wstring::npos) << BoxText();
    Answer(MessageBoxShown(), IDOK);
    EXPECT_TRUE(Checked(SystemDateRadio));
    EXPECT_FALSE(IsWindowEnabled(user.control(StartDateCalendar)));
    Press(StartFogCheck);
    Save();
    EXPECT_EQ(ConsoleIni(L"startup", L"startDate").value_or(L""), L"today");
  }
}

TEST_F(AdvancedOptionsTest, TheEmergencyPictureIsChosenInTheOpenFileDialog) {
  const std::wstring picture = PlanetariumUserFile(L"dome.png");
  ASSERT_TRUE(write_file(picture.c_str(), "picture"));
  struct Case {
    const char* what;
    std::optional<std::wstring> answer;
    const wchar_t* caption;
    std::optional<std::wstring> stored;
  };
  // A chosen file shows only its name on the button and stores its full path. A cancelled dialog
  // leaves the caption empty and stores no key.
  const Case cases[] = {
      {"a picture chosen", picture, L"dome.png", picture},
      {"the dialog cancelled", std::nullopt, L"", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteConsoleIniDefaults();
    Open();
    user.answer_next_file_dialog(c.answer);
    Press(EmergencyImageButton);
    // No answer left over shows that the button really opened the file dialog.
    EXPECT_EQ(user.pending_answers(), 0u);
    EXPECT_EQ(Text(EmergencyImageButton), c.caption);
    Save();
    EXPECT_EQ(ConsoleIni(L"startup", L"emergencyImage"), c.stored);
  }
}

TEST_F(AdvancedOptionsTest, APathTheFileCannotHoldIsReportedAndTheRestIsSaved) {
  // The picture's name holds a character the ini file cannot hold, so SAVE reports error 100075,
  // still writes the zoom speed, and leaves emergencyImage absent.
  Open(L"C:\\Pictures\\\x661F.png");
  Press(EmergencyImageButton);
  EXPECT_EQ(Text(EmergencyImageButton), L"\x661F.png");
  ASSERT_TRUE(user.spin(ZoomSpeedSpin, true, 1));
  Press(SaveButton);
  EXPECT_NE(BoxText().find(L"Error # 100075."), std::wstring::npos) << BoxText();
  Answer(MessageBoxShown(), IDOK);
  Wait(100);
  EXPECT_EQ(ConsoleIni(L"startup", L"zoomSpeed").value_or(L""), L"11");
  EXPECT_FALSE(ConsoleIni(L"startup", L"emergencyImage").has_value());
}

TEST_F(AdvancedOptionsTest, AReadOnlyFileIsToldOnceAndNothingIsClaimedSaved) {
  const std::wstring file = PlanetariumUserFile(ConsoleIniFile);
  const std::string before = read_file(file.c_str());
  // Read-only makes the write fail. The attribute is set back to normal at the end, so the file is
  // writable again after the test.
  ASSERT_TRUE(SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_READONLY));
  Open();
  ASSERT_TRUE(user.spin(ZoomSpeedSpin, true, 1));
  Press(SaveButton);
  // One box names the file and error 100076 and does not say the settings were saved. After OK no
  // second box follows, and the file's bytes are unchanged.
  const std::wstring text = BoxText();
  EXPECT_NE(text.find(L"OCconfig.ini"), std::wstring::npos) << text;
  EXPECT_NE(text.find(L"Error # 100076."), std::wstring::npos) << text;
  EXPECT_EQ(text.find(L"were saved"), std::wstring::npos) << text;
  Answer(MessageBoxShown(), IDOK);
  Wait(100);
  EXPECT_EQ(MessageBoxShown(), nullptr) << "one message: " << BoxText();
  EXPECT_EQ(result, AdvancedOptions::Ended);
  EXPECT_EQ(read_file(file.c_str()), before);
  ASSERT_TRUE(SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_NORMAL));
}

// These buttons send a script at once, without SAVE. The date script is matched only up to its
// leading zero, because the date comes from the clock and the year is padded to five digits.
TEST_F(AdvancedOptionsTest, TheButtonsActOnOrvennaAtOnce) {
  struct Case {
    const char* what;
    int button;
    const char* script;
  };
  const Case cases[] = {
      {"star appearance", ApplyStarsButton, "OrvSkyDrawer.setRelativeStarScale(1.100000);"},
      {"the start date", TestStartDateButton, "core.setDate(\"0"},
      {"the moon scale", MoonScaleCheck, "SolarSystem.setFlagMoonScale(true);"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Open();
    Press(c.button);
    // Three seconds of the virtual clock let the script reach the probed program before
    // LastScriptRun is read.
    Wait(3000);
    EXPECT_NE(LastScriptRun().find(c.script), std::string::npos) << LastScriptRun();
    Press(CancelButton);
    EXPECT_EQ(result, AdvancedOptions::Ended);
  }
}

TEST_F(AdvancedOptionsTest, DuringAReplayTheButtonsAreRefusedInABoxOverTheDialog) {
  // A recorded show holding a 60-second wait keeps the recorder playing through every pass of the
  // loop below.
  Run([](TestConsoleDlg& dlg) {
    dlg.recordedShow = {L"core.wait(60);\r", L""};
    dlg.recordingAvailable = true;
    dlg.PlayOrStopRecording();
  });
  Wait(2000);
  ASSERT_EQ(dialog->RecorderState, RecorderPlaying);
  for (int button : {ApplyStarsButton, TestStartDateButton, MoonScaleCheck}) {
    Open();
    HWND advanced = user.target_window();
    const std::size_t scripts = probe->scripts().size();
    Press(button);
    Wait(100);
    HWND box = MessageBoxShown();
    ASSERT_NE(box, nullptr) << button << ": the refusal is not where the presenter looks";
    // The refusal box is owned by the advanced dialog, so it appears over the window the presenter
    // is using.
    EXPECT_EQ(GetWindow(box, GW_OWNER), advanced) << button;
    EXPECT_NE(MessageBoxText(box).find(L"Another simulation script is currently running"),
              std::wstring::npos);
    Answer(box, IDOK);
    // The script count is unchanged and the recorder still plays, so a refused button sends
    // nothing and stops nothing.
    EXPECT_EQ(probe->scripts().size(), scripts) << button << ": nothing reaches Orvenna";
    EXPECT_EQ(dialog->RecorderState, RecorderPlaying) << button;
    Press(CancelButton);
  }
}

TEST_F(AdvancedOptionsTest, ANewSkyLanguageRestartsOrvennaAndPlacesItOnItsMonitor) {
  const int startsBefore = probe->starts();
  Open();
  // List item 4 is the language stored as "de" in the planetarium config once the restart is
  // accepted.
  ASSERT_TRUE(user.choose(SkyLanguageList, 4));
  ASSERT_TRUE(user.choose(SkyCultureList, 0));
  Press(SaveButton);
  EXPECT_NE(BoxText().find(L"Orvenna to be restarted"), std::wstring::npos) << BoxText();
  Answer(MessageBoxShown(), IDYES);
  // Forty seconds of the virtual clock cover closing the running program and starting it again.
  Wait(40000);
  EXPECT_EQ(result, AdvancedOptions::Ended);
  EXPECT_EQ(ReadIniEntry(PlanetariumConfigIni, L"localization", L"sky_locale").value_or(L""), L"de");
  EXPECT_EQ(probe->starts(), startsBefore + 1);
  EXPECT_EQ(MessageBoxShown(), nullptr) << BoxText();
  HWND orvenna = probe->windows().main;
  ASSERT_TRUE(IsWindow(orvenna));
  RECT placed{};
  GetWindowRect(orvenna, &placed);
  // The restarted window goes on the second monitor, whose left edge is at x 1920, and runs full
  // screen.
  EXPECT_GE(placed.left, 1920) << "Orvenna is on the monitor the console leaves free";
  EXPECT_TRUE(probe->full_screen());
  const std::wstring culture = ConsoleIni(L"search", L"SkyCulture").value_or(L"");
  // The program started again runs the culture that SAVE wrote.
  const std::string running = probe->state()->sky_culture();
  EXPECT_EQ(std::wstring(running.begin(), running.end()), culture);
}

// What the restart does with an Orvenna that is not there, or one that does not close.
TEST_F(AdvancedOptionsTest, TheRestartStartsOrvennaOnlyWhenNoneIsLeft) {
  struct Case {
    const char* what;
    std::function<void()> before;
    int newStarts;
    const wchar_t* notice;
    int skyLanguage;
  };
  // The first case makes the program quit beforehand, and the restart then makes two starts. The
  // second registers a window of the same class and title that never closes: no program is
  // started, and error 100098 is shown.
  const Case cases[] = {
      {"Orvenna not running: started, closed and started again",
       [this] {
         PostMessageW(probe->windows().main, WM_QUIT, 0, 0);
         Wait(1000);
         ASSERT_FALSE(IsWindow(probe->windows().main));
       },
       2, nullptr, 9},
      {"an Orvenna that does not close: none started beside it",
       [this] {
         WNDCLASSEXW stuck{};
         stuck.cbSize = sizeof(stuck);
         stuck.lpfnWndProc = DefWindowProcW;
         stuck.lpszClassName = L"Qt5QWindowIcon";
         RegisterClassExW(&stuck);
         ASSERT_NE(CreateWindowExW(0, L"Qt5QWindowIcon", L"Orvenna 0.18.2", WS_POPUP, 0, 0, 10, 10, nullptr,
                                   nullptr, nullptr, nullptr),
                   nullptr);
       },
       0, L"Error # 100098.", 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.before();
    const int startsBefore = probe->starts();
    Open();
    ASSERT_TRUE(user.choose(SkyLanguageList, c.skyLanguage));
    Press(SaveButton);
    Answer(MessageBoxShown(), IDYES);
    // A minute of the virtual clock, enough for the restart to give up on a window that does not
    // close.
    Wait(60000);
    if (c.notice != nullptr) {
      EXPECT_NE(BoxText().find(c.notice), std::wstring::npos) << BoxText();
      Answer(MessageBoxShown(), IDOK);
      Wait(100);
    }
    EXPECT_EQ(MessageBoxShown(), nullptr) << BoxText();
    EXPECT_EQ(result, AdvancedOptions::Ended);
    EXPECT_EQ(probe->starts(), startsBefore + c.newStarts);
  }
}

TEST_F(AdvancedOptionsTest, ASkyLanguageThatCannotBeWrittenIsReportedAndEndsOnlyTheDialog) {
  const std::wstring config = PlanetariumUserFile(PlanetariumConfigIni);
  // A folder now stands where the config file was, so writing the sky language fails.
  ASSERT_TRUE(DeleteFileW(config.c_str()));
  ASSERT_TRUE(CreateDirectoryW(config.c_str(), nullptr));
  Open();
  ASSERT_TRUE(user.choose(SkyLanguageList, 4));
  Press(SaveButton);
  const std::wstring text = BoxText();
  // The box names config.ini and does not say the console exits. ExitCode -1 afterwards shows the
  // console is still running once the dialog has ended.
  EXPECT_NE(text.find(L"config.ini"), std::wstring::npos) << text;
  EXPECT_EQ(text.find(L"exits"), std::wstring::npos) << text;
  Answer(MessageBoxShown(), IDOK);
  Wait(100);
  EXPECT_EQ(result, AdvancedOptions::Ended);
  EXPECT_EQ(ExitCode(), -1) << "the console goes on";
}

}  // namespace

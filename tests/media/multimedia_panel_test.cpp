// The multimedia panel: its captions from the registry's set-up and the main dialog's media
// state, the refusals of a press in their order, and what each kind of button does.
#include "src/media/multimedia_control_dlg.h"

#include <filesystem>

#include "platform/win/win32.h"
#include "src/settings/multimedia_settings.h"
#include "tests/media/media_fixture.h"

namespace {

// One panel button as the registry set-up stores it. k is its slot. type is its kind, and in these
// tests 0 is a script, 1 a picture, 2 a video and 3 an audio file. path is a file or, with
// wholeFolder set, a folder whose last name becomes the caption.
struct ButtonSetUp {
  int k;
  int type;
  const wchar_t* path;
  bool wholeFolder = false;
};

class MultimediaPanelTest : public MediaTest {
 protected:
  // Every test starts from the same files under drive C: a one-line script, an audio file, a video
  // file and two real pictures.
  void SetUp() override {
    MediaTest::SetUp();
    MakeFile(L"Shows\\intro.ovs", "core.wait(1);\n");
    MakeFile(L"Shows\\track.mp3", "ID3");
    MakeFile(L"Shows\\clip.mp4", "....");
    MakePicture(L"Shows\\m31.png");
    MakePicture(L"Shows\\m42.png");
  }

  void TearDown() override {
    // Cancels whatever a test left open. Inner dialogs come first and the panel last, so each one
    // is cancelled before the dialog that opened it.
    for (const wchar_t* caption :
         {L"Slide show remote", L"Slide show", L"Choose a file", L"Multimedia window"})
      if (HWND open = ShownDialog(caption)) Press(open, IDCANCEL);
    MediaTest::TearDown();
  }

  void MakeFile(const std::wstring& path, const char* text) {
    std::wstring native = path;
    // The Windows-style relative path is turned into forward slashes so it can be appended to the
    // host folder that stands for drive C.
    std::replace(native.begin(), native.end(), L'\\', L'/');
    const std::filesystem::path made = machine.data_folder() / "C" / native;
    std::filesystem::create_directories(made.parent_path());
    // An ASSERT inside a helper returns only from the helper, so a failed open ends MakeFile but
    // lets the test run on.
    std::FILE* out = std::fopen(made.c_str(), "w");
    ASSERT_NE(out, nullptr);
    std::fputs(text, out);
    std::fclose(out);
  }

  // Runs on the dialog's thread and rewrites the whole set-up. Every slot the list does not name
  // gets type -1, an empty name and a false folder flag. For example, {2, 3, track.mp3} sets only
  // slot 2. k is used as an index unchecked, so it must be below MultimediaButtonCount.
  void SetUpButtons(const std::vector<ButtonSetUp>& buttons) {
    Run([&buttons](TestConsoleDlg&) {
      ScriptButtons setUp{};
      setUp.types.fill(-1);
      std::array<bool, MultimediaButtonCount> folders{};
      for (const ButtonSetUp& button : buttons) {
        setUp.types[button.k] = button.type;
        setUp.names[button.k] = button.path;
        folders[button.k] = button.wholeFolder;
      }
      // Both the buttons and the folder flags must be saved before OpenPanel, because the panel
      // builds its captions when it opens.
      SaveScriptButtons(setUp);
      SaveUseFolderFlags(folders);
    });
  }

  // The panel as the main dialog opens it, left open.
  void OpenPanel() {
    // Calls the base class's RunMultimediaDialog directly, skipping any override in the test
    // dialog. The step runs only when the posted RunStepMessage is handled, and run_until_idle
    // pumps messages until the panel is up.
    dialog->step = [](TestConsoleDlg& dlg) { dlg.COrvennaConsoleDlg::RunMultimediaDialog(true); };
    PostMessageW(dialog->GetSafeHwnd(), TestConsoleDlg::RunStepMessage, 0, 0);
    machine.run_until_idle();
    panel = ShownDialog(L"Multimedia window");
    ASSERT_NE(panel, nullptr);
  }

  void ClosePanel() {
    Press(panel, IDCANCEL);
    // Cancel must really close the panel, or the next OpenPanel would find the old window.
    ASSERT_EQ(ShownDialog(L"Multimedia window"), nullptr);
  }

  std::wstring Caption(int k) const {
    wchar_t text[1024] = {};
    // Button ids are consecutive from FirstMediaButtonId, so slot k is that id plus k.
    GetDlgItemTextW(panel, FirstMediaButtonId + k, text, 1024);
    return text;
  }

  void PressButton(int k) { Press(panel, FirstMediaButtonId + k); }

  // The slide show of photo-folder button k, opened from the panel and drawn.
  HWND OpenSlideShow(int k) {
    PressButton(k);
    // Gives the slide show time to open and draw its thumbnails before anything looks for it.
    Wait(200);
    return ShownDialog(L"Slide show");
  }

  // Posts only a button-up at the centre of the given frame control, converted from screen to the
  // browser's client coordinates. The browser must act on the release alone.
  void ClickThumbnail(HWND browser, int frameId) {
    RECT frame{};
    GetWindowRect(GetDlgItem(browser, frameId), &frame);
    POINT middle{(frame.left + frame.right) / 2, (frame.top + frame.bottom) / 2};
    ScreenToClient(browser, &middle);
    PostMessageW(browser, WM_LBUTTONUP, 0, MAKELPARAM(middle.x, middle.y));
    machine.run_until_idle();
  }

  HWND panel = nullptr;
};

// Each caption rule at once. A running button reads the stop sign whatever its kind. An idle
// script reads SCRIPT, the play sign and its file stem. A picture reads PHOTO and its stem, and a
// folder reads the kind with FOLDER and the folder's name. A missing file reads FILE NOT FOUND.
// The name beginning with "!" and slot 15, never set (type -1), both read NO ACTION.
TEST_F(MultimediaPanelTest, CaptionsComeFromTheSetUpAndTheMediaThatRuns) {
  SetUpButtons({{0, 0, L"C:\\Shows\\intro.ovs"},
                {1, 1, L"C:\\Shows\\m31.png"},
                {2, 3, L"C:\\Shows\\track.mp3"},
                {3, 0, L"!orvenna-console.ovs"},
                {4, 2, L"C:\\Shows\\gone.mp4"},
                {5, 1, L"C:\\Shows", true}});
  // Set before opening, because the panel reads the media state only when it opens.
  Run([](TestConsoleDlg& dlg) { dlg.mediaActive[2] = true; });
  OpenPanel();
  EXPECT_EQ(Caption(0), L"SCRIPT\n\u25BA\nintro");
  EXPECT_EQ(Caption(1), L"PHOTO\nm31");
  EXPECT_EQ(Caption(2), L"\u25A0");
  EXPECT_EQ(Caption(3), L"NO ACTION");
  EXPECT_EQ(Caption(4), L"FILE NOT FOUND");
  EXPECT_EQ(Caption(5), L"PHOTO FOLDER\nShows");
  EXPECT_EQ(Caption(15), L"NO ACTION");
}

// Each case clears the status line, sets the main dialog's state, opens the panel and presses one
// button. It then checks the message and that nothing started: no new script, no picture on
// overlay 1, no video. Recording wins over a running script and over a no-action button. A
// no-action button stays silent even while a script runs. Speed stepping gets the running-script
// message, and a running script is named before background audio for the video on slot 2.
TEST_F(MultimediaPanelTest, APressIsRefusedInOrder) {
  struct Case {
    const char* name;
    WORD recorder;
    bool scriptRunning;
    bool speedKeys;
    bool backgroundAudio;
    int k;
    std::wstring statusLine;
  };
  const std::wstring recording = L"Feature not available during recording";
  const std::wstring scriptRuns =
      L"Another simulation script is currently running. You can stop it or wait for it to complete, "
      L"depending on "
      L"the script...";
  const Case cases[] = {
      {"recording before a running script", RecorderRecording, true, false, false, 0, recording},
      {"recording before no action", RecorderRecording, false, false, false, 9, recording},
      {"no action says nothing", 0, true, false, false, 9, L""},
      {"a running script", 0, true, false, false, 1, scriptRuns},
      {"speed stepping", 0, false, true, false, 1, scriptRuns},
      {"a running script before background audio", 0, true, false, true, 2, scriptRuns},
  };
  SetUpButtons(
      {{0, 0, L"C:\\Shows\\intro.ovs"}, {1, 1, L"C:\\Shows\\m31.png"}, {2, 2, L"C:\\Shows\\clip.mp4"}});
  for (const Case& c : cases) {
    Run([&c](TestConsoleDlg& dlg) {
      dlg.ClearStatusLine();
      dlg.RecorderState = c.recorder;
      dlg.scriptRunning = c.scriptRunning;
      dlg.speedKeysActive = c.speedKeys;
      dlg.backgroundAudioActive = c.backgroundAudio;
    });
    // Counted before the press, so a refused press must leave the count unchanged.
    const std::size_t scripts = probe->scripts().size();
    OpenPanel();
    PressButton(c.k);
    EXPECT_EQ(StatusLine(), c.statusLine) << c.name;
    EXPECT_EQ(probe->scripts().size(), scripts) << c.name;
    EXPECT_FALSE(dialog->pictureOverlays[1].IsVisible()) << c.name;
    EXPECT_TRUE(dialog->videosPlayed.empty()) << c.name;
    ClosePanel();
  }
  // Background audio is left as the last case set it. The status line still holds the last
  // refusal, which must clear on its own within five seconds.
  Run([](TestConsoleDlg& dlg) {
    dlg.RecorderState = 0;
    dlg.scriptRunning = false;
    dlg.speedKeysActive = false;
  });
  Wait(5000);
  EXPECT_EQ(StatusLine(), L"") << "cleared after five seconds";
}

// The one-second wait lets the script start. The stop sign, mediaActive and scriptRunning all
// follow from it, and the script run carries the file's own text.
TEST_F(MultimediaPanelTest, AScriptButtonRunsItsFileAndItsNextPressStopsIt) {
  SetUpButtons({{0, 0, L"C:\\Shows\\intro.ovs"}});
  OpenPanel();
  PressButton(0);
  Wait(1000);
  EXPECT_EQ(Caption(0), L"\u25A0");
  EXPECT_TRUE(dialog->mediaActive[0]);
  EXPECT_TRUE(dialog->scriptRunning);
  EXPECT_NE(LastScriptRun().find("core.wait(1);"), std::string::npos);
  PressButton(0);
  EXPECT_EQ(Caption(0), L"SCRIPT\n\u25BA\nintro");
  EXPECT_FALSE(dialog->mediaActive[0]);
  EXPECT_FALSE(dialog->scriptRunning);
}

// A press on a missing script must not set scriptRunning, because that flag would then block every
// later scripted action.
TEST_F(MultimediaPanelTest, AMissingScriptChangesNothing) {
  SetUpButtons({{0, 0, L"C:\\Shows\\gone.ovs"}});
  OpenPanel();
  PressButton(0);
  EXPECT_EQ(Caption(0), L"FILE NOT FOUND");
  EXPECT_FALSE(dialog->mediaActive[0]);
  EXPECT_FALSE(dialog->scriptRunning) << "every scripted action would be refused";
}

// No free space on C makes writing the script's loader fail. The box must be answered before the
// free space is restored and the state is checked.
TEST_F(MultimediaPanelTest, AScriptWhoseLoaderCannotBeWrittenLeavesItsButtonIdle) {
  SetUpButtons({{0, 0, L"C:\\Shows\\intro.ovs"}});
  OpenPanel();
  machine.drives().set_free_space(L'C', 0);
  PressButton(0);
  HWND box = MessageBoxShown();
  ASSERT_NE(box, nullptr) << "the failed write is reported";
  Answer(box, IDOK);
  machine.drives().set_free_space(L'C', std::nullopt);
  EXPECT_EQ(Caption(0), L"SCRIPT\n\u25BA\nintro");
  EXPECT_FALSE(dialog->mediaActive[0]);
  EXPECT_FALSE(dialog->scriptRunning) << "every scripted action would be refused";
}

// The panel is rebuilt from mediaActive at each opening, so OnScriptStop alone must clear the
// button's state.
TEST_F(MultimediaPanelTest, AScriptStoppedFromTheMainDialogReadsIdleAtTheNextOpening) {
  SetUpButtons({{0, 0, L"C:\\Shows\\intro.ovs"}});
  OpenPanel();
  PressButton(0);
  Wait(1000);
  ClosePanel();
  RunToEnd([](TestConsoleDlg& dlg) { dlg.OnScriptStop(); });
  OpenPanel();
  EXPECT_EQ(Caption(0), L"SCRIPT\n\u25BA\nintro");
  EXPECT_FALSE(dialog->mediaActive[0]);
}

// Pressing a second picture hides the first at once and gives its button back. Closing the panel
// keeps slot 1 as (Hide), because mediaActive[1] stays set. Hiding the last picture removes the
// backdrop at once, while the overlay fades out within three seconds.
TEST_F(MultimediaPanelTest, APictureButtonShowsAndHidesItsPictureAndAnotherPictureReplacesIt) {
  SetUpButtons({{0, 1, L"C:\\Shows\\m31.png"}, {1, 1, L"C:\\Shows\\m42.png"}});
  OpenPanel();
  PressButton(0);
  EXPECT_EQ(Caption(0), L"(Hide)");
  EXPECT_TRUE(dialog->mediaActive[0]);
  EXPECT_TRUE(dialog->pictureOverlays[0].IsVisible());
  EXPECT_TRUE(dialog->pictureBackdrop.IsVisible());
  PressButton(1);
  EXPECT_FALSE(dialog->pictureOverlays[0].IsVisible()) << "hidden at once";
  EXPECT_EQ(Caption(0), L"PHOTO\nm31");
  EXPECT_FALSE(dialog->mediaActive[0]);
  EXPECT_EQ(Caption(1), L"(Hide)");
  ClosePanel();
  OpenPanel();
  EXPECT_EQ(Caption(1), L"(Hide)");
  PressButton(1);
  EXPECT_EQ(Caption(1), L"PHOTO\nm42");
  EXPECT_FALSE(dialog->pictureBackdrop.IsVisible());
  Wait(3000);
  EXPECT_FALSE(dialog->pictureOverlays[1].IsVisible());
}

// A file that is not a picture fails to show and leaves the button idle, with its PHOTO caption.
TEST_F(MultimediaPanelTest, APictureThatCannotBeShownLeavesItsButtonIdle) {
  MakeFile(L"Shows\\broken.png", "not a picture");
  SetUpButtons({{0, 1, L"C:\\Shows\\broken.png"}});
  OpenPanel();
  PressButton(0);
  EXPECT_EQ(Caption(0), L"PHOTO\nbroken");
  EXPECT_FALSE(dialog->mediaActive[0]);
}

// Both a broken and a missing picture are tried. Either one still takes the shown picture away,
// and with no picture left the backdrop goes too.
TEST_F(MultimediaPanelTest, APictureThatCannotBeShownTakesTheBackdropAwayWithTheLastPicture) {
  MakeFile(L"Shows\\broken.png", "not a picture");
  for (const wchar_t* path : {L"C:\\Shows\\broken.png", L"C:\\Shows\\gone.png"}) {
    SetUpButtons({{0, 1, L"C:\\Shows\\m31.png"}, {1, 1, path}});
    OpenPanel();
    PressButton(0);
    ASSERT_TRUE(dialog->pictureBackdrop.IsVisible());
    PressButton(1);
    EXPECT_FALSE(dialog->pictureOverlays[0].IsVisible()) << testing::PrintToString(std::wstring(path));
    EXPECT_FALSE(dialog->pictureBackdrop.IsVisible()) << "no black dome without a picture";
    EXPECT_EQ(Caption(0), L"PHOTO\nm31");
    ClosePanel();
  }
}

TEST_F(MultimediaPanelTest, AScriptFolderButtonReadsIdleOnceItsScriptWasStoppedFromTheMainDialog) {
  SetUpButtons({{0, 0, L"C:\\Shows", true}});
  // Puts the main dialog in the state a panel script from this folder button would leave: it owns
  // the script, and the button and scriptRunning are both set.
  Run([](TestConsoleDlg& dlg) {
    dlg.ClaimScript(ScriptOwner::PanelScript);
    dlg.mediaActive[0] = true;
    dlg.scriptRunning = true;
  });
  OpenPanel();
  EXPECT_EQ(Caption(0), L"\u25A0") << "its script runs";
  ClosePanel();
  RunToEnd([](TestConsoleDlg& dlg) { dlg.OnScriptStop(); });
  OpenPanel();
  EXPECT_EQ(Caption(0), L"SCRIPT FOLDER\nShows");
  EXPECT_FALSE(dialog->mediaActive[0]);
}

// Two rounds: slot 1 with a single track, then slot 2 with an audio folder. The video press on
// slot 3 is refused while audio counts as playing. Once the end is noticed it plays, so
// videosPlayed grows to 1 after the first round and 2 after the second.
TEST_F(MultimediaPanelTest, AudioThatEndsWhileThePanelIsOpenGivesItsButtonBack) {
  SetUpButtons({{1, 3, L"C:\\Shows\\track.mp3"}, {2, 3, L"C:\\Shows", true}, {3, 2, L"C:\\Shows\\clip.mp4"}});
  for (int k : {1, 2}) {
    // The player's host has gone with its file's end.
    Run([k](TestConsoleDlg& dlg) {
      dlg.mediaActive[k] = true;
      dlg.backgroundAudioActive = true;
      dlg.backgroundAudioButton = k;
      // Sets the sound-end watch on state that already says a sound plays, so the end is found
      // within the one-second wait.
      dlg.WatchSoundEnds();
    });
    OpenPanel();
    EXPECT_EQ(Caption(k), L"\u25A0");
    Wait(1000);
    EXPECT_EQ(Caption(k), k == 1 ? L"AUDIO\n\u25BA\ntrack" : L"AUDIO FOLDER\nShows");
    EXPECT_FALSE(dialog->mediaActive[k]);
    PressButton(3);
    EXPECT_EQ(dialog->videosPlayed.size(), static_cast<std::size_t>(k))
        << "no refusal for a sound that ended";
    ClosePanel();
  }
}

// The video press is recorded with an empty name and 0, and the audio press with an empty name and
// 1. The audio button then stays on the stop sign.
TEST_F(MultimediaPanelTest, VideoAndAudioButtonsCallTheirPlayers) {
  SetUpButtons({{0, 2, L"C:\\Shows\\clip.mp4"}, {1, 3, L"C:\\Shows\\track.mp3"}});
  Run([](TestConsoleDlg& dlg) { dlg.audioResult = 5; });
  OpenPanel();
  PressButton(0);
  ASSERT_EQ(dialog->videosPlayed.size(), 1U);
  EXPECT_EQ(dialog->videosPlayed[0], (std::pair<std::wstring, int>{L"", 0}));
  PressButton(1);
  ASSERT_EQ(dialog->audioPlayed.size(), 1U);
  EXPECT_EQ(dialog->audioPlayed[0], (std::pair<std::wstring, int>{L"", 1}));
  EXPECT_EQ(Caption(1), L"\u25A0") << "plays on in the background";
}

TEST_F(MultimediaPanelTest, BackgroundAudioRefusesAVideo) {
  SetUpButtons({{0, 2, L"C:\\Shows\\clip.mp4"}});
  Run([](TestConsoleDlg& dlg) { dlg.backgroundAudioActive = true; });
  OpenPanel();
  PressButton(0);
  EXPECT_TRUE(dialog->videosPlayed.empty());
  // rfind at position 0 checks that the message starts with the text.
  EXPECT_EQ(StatusLine().rfind(L"Before launching this video", 0), 0U)
      << testing::PrintToString(StatusLine());
}

// Pictures are put away before the video starts. The backdrop goes and the picture's button is
// given back at once, while its overlay fades out within three seconds.
TEST_F(MultimediaPanelTest, AVideoPutsThePicturesAwayBeforeItPlays) {
  SetUpButtons({{0, 1, L"C:\\Shows\\m31.png"}, {1, 2, L"C:\\Shows\\clip.mp4"}});
  OpenPanel();
  PressButton(0);
  ASSERT_TRUE(dialog->pictureBackdrop.IsVisible());
  PressButton(1);
  ASSERT_EQ(dialog->videosPlayed.size(), 1U);
  EXPECT_FALSE(dialog->pictureBackdrop.IsVisible()) << "the backdrop goes at once";
  EXPECT_TRUE(dialog->pictureOverlays[0].IsVisible()) << "the picture fades out";
  EXPECT_EQ(Caption(0), L"PHOTO\nm31");
  EXPECT_FALSE(dialog->mediaActive[0]);
  Wait(3000);
  EXPECT_FALSE(dialog->pictureOverlays[0].IsVisible());
}

// MakeSlideFolder(3) makes three slides. The press records the slide count, the slot, the folder
// and the caption the button had at the press.
TEST_F(MultimediaPanelTest, APhotoFolderOpensItsSlideShow) {
  MakeSlideFolder(3);
  SetUpButtons({{2, 1, SlideFolder, true}});
  OpenPanel();
  EXPECT_EQ(Caption(2), L"PHOTO FOLDER\nFolder");
  PressButton(2);
  ASSERT_NE(ShownDialog(L"Slide show"), nullptr);
  EXPECT_EQ(dialog->slideCount, 3);
  EXPECT_EQ(dialog->slideButton, 2);
  EXPECT_EQ(dialog->slideFolder, SlideFolder);
  EXPECT_EQ(dialog->savedButtonCaption, L"PHOTO FOLDER\nFolder");
}

// A thumbnail clicked in the slide show leaves its picture on overlay 2 after the browser is
// cancelled. The folder button then reads (Hide), on this panel and on a reopened one. Its press
// only hides the picture; it opens no new slide show.
TEST_F(MultimediaPanelTest, APictureLeftOnTheDomeByASlideShowIsHiddenByItsFolderButton) {
  MakeSlideFolder(3);
  SetUpButtons({{2, 1, SlideFolder, true}});
  OpenPanel();
  HWND browser = OpenSlideShow(2);
  ASSERT_NE(browser, nullptr);
  ClickThumbnail(browser, 1731);
  Press(browser, IDCANCEL);
  ASSERT_TRUE(dialog->pictureOverlays[2].IsVisible());
  EXPECT_EQ(Caption(2), L"(Hide)") << "its next press hides the picture";
  ClosePanel();
  OpenPanel();
  EXPECT_EQ(Caption(2), L"(Hide)") << "on the panel opened again";
  PressButton(2);
  EXPECT_EQ(Caption(2), L"PHOTO FOLDER\nFolder");
  EXPECT_FALSE(dialog->mediaActive[2]);
  Wait(3000);
  EXPECT_FALSE(dialog->pictureOverlays[2].IsVisible());
  EXPECT_EQ(ShownDialog(L"Slide show"), nullptr) << "the press hid the picture and opened nothing";
}

// Control 1740 of the browser opens the remote, and control 560 on the remote is pressed before
// the browser is cancelled. The folder caption and an idle button are expected at once, without
// waiting for the fade.
TEST_F(MultimediaPanelTest, ASlideShowThatTookItsPictureAwayLeavesTheFolderCaption) {
  MakeSlideFolder(3);
  SetUpButtons({{2, 1, SlideFolder, true}});
  OpenPanel();
  HWND browser = OpenSlideShow(2);
  ASSERT_NE(browser, nullptr);
  Press(browser, 1740);
  HWND remote = ShownDialog(L"Slide show remote");
  ASSERT_NE(remote, nullptr);
  Press(remote, 560);
  Press(browser, IDCANCEL);
  EXPECT_EQ(Caption(2), L"PHOTO FOLDER\nFolder") << "while the stopped show's picture fades out";
  EXPECT_FALSE(dialog->mediaActive[2]);
}

}  // namespace

// What each multimedia button shows from its set-up: caption, kind and tip, and the class of a
// file by the end of its name.
#include "src/media/media_button_face.h"

#include <filesystem>

#include "src/media/media_class.h"
#include "tests/media/media_fixture.h"

namespace {

// The class comes from the ending alone, in any letter case. "xwma" counts as audio even without a
// dot. An ending on a folder in the middle of the path, as in a.mp3\b, does not count, and an
// empty name is unsupported.
TEST(MediaClassTest, TheEndOfTheNameInAnyCaseGivesTheClass) {
  const std::pair<const wchar_t*, MediaClass> cases[] = {
      {L"C:\\a\\track.MP3", MediaClass::Audio},
      {L"x.wav", MediaClass::Audio},
      {L"xwma", MediaClass::Audio},
      {L"clip.MPEG", MediaClass::Video},
      {L"clip.mov", MediaClass::Video},
      {L"m31.JPEG", MediaClass::Picture},
      {L"m31.jpg", MediaClass::Picture},
      {L"show.ovs", MediaClass::Script},
      {L"notes.txt", MediaClass::Unsupported},
      {L"", MediaClass::Unsupported},
      {L"C:\\a.mp3\\b", MediaClass::Unsupported},
  };
  for (const auto& [path, expected] : cases)
    EXPECT_EQ(ClassifyMediaFile(path), expected) << testing::PrintToString(std::wstring(path));
}

// Only the folder and the last extension are dropped, so m31.final.png gives m31.final and a name
// with no extension stays whole. A 600-character name plus .png comes back cut to 511 characters.
TEST(MediaClassTest, TheTitleIsTheNameWithoutFolderAndExtension) {
  EXPECT_EQ(MediaTitle(L"C:\\Shows\\m31.final.png"), L"m31.final");
  EXPECT_EQ(MediaTitle(L"C:\\Shows\\notes"), L"notes");
  EXPECT_EQ(MediaTitle(std::wstring(600, L'a') + L".png").size(), 511U);
}

class MediaButtonFaceTest : public MediaTest {};

// These files exist so that the existence checks pass. gone.png, the folder None, and the path
// with an unclosed %USERPROFILE all give FILE NOT FOUND.
TEST_F(MediaButtonFaceTest, CaptionsKindsAndTipsFollowTheSetUp) {
  MakePicture(L"Shows\\m31.png");
  MakePicture(L"Shows\\Folder\\a.png");
  MakePicture(L"Users\\presenter\\Pictures\\m42.png");
  for (const wchar_t* name : {L"track.MP3", L"clip.MPEG", L"intro.ovs", L"notes.txt"}) {
    const std::filesystem::path file = machine.data_folder() / "C" / "Shows" / name;
    std::FILE* made = std::fopen(file.c_str(), "w");
    ASSERT_NE(made, nullptr);
    std::fclose(made);
  }
  // A case is made of the button's type, path and folder flag, whether the button is active,
  // whether a picture is shown, and the caption, kind and tooltip expected.
  struct Case {
    MediaButtonSetup setup;
    bool active;
    bool pictureVisible;
    std::wstring caption;
    int kind;
    std::wstring tooltip;
  };
  // Type -1, an empty path or the placeholder script give NO ACTION. %USERPROFILE% is expanded to
  // find the file, but the tooltip keeps the unexpanded form. A folder's tooltip is "Video:
  // Folder" whatever its type. An unsupported file's caption has no line break. An active script
  // or sound shows a filled square. A shown picture or an active photo folder shows (Hide).
  const Case cases[] = {
      {{-1, L"C:\\Shows\\m31.png", false}, false, false, L"NO ACTION", NoMediaKind, L"C:\\Shows\\m31.png"},
      {{0, L"", false}, false, false, L"NO ACTION", NoMediaKind, L""},
      {{0, PlaceholderScript, false},
       false,
       false,
       L"NO ACTION",
       NoMediaKind,
       L"No script selected for this button"},
      {{1, L"C:\\Shows\\gone.png", false},
       false,
       false,
       L"FILE NOT FOUND",
       PictureKind,
       L"C:\\Shows\\gone.png"},
      {{3, L"C:\\Shows\\track.MP3", false},
       false,
       false,
       L"AUDIO\n\u25BA\ntrack",
       AudioKind,
       L"C:\\Shows\\track.MP3"},
      {{2, L"C:\\Shows\\clip.MPEG", false},
       false,
       false,
       L"VIDEO\n\u25BA\nclip",
       VideoKind,
       L"C:\\Shows\\clip.MPEG"},
      {{0, L"C:\\Shows\\intro.ovs", false},
       false,
       false,
       L"SCRIPT\n\u25BA\nintro",
       ScriptKind,
       L"C:\\Shows\\intro.ovs"},
      {{1, L"C:\\Shows\\m31.png", false}, false, false, L"PHOTO\nm31", PictureKind, L"C:\\Shows\\m31.png"},
      {{1, L"C:\\Shows\\m31.png", false}, false, true, L"(Hide)", PictureKind, L"C:\\Shows\\m31.png"},
      {{1, L"%USERPROFILE%\\Pictures\\m42.png", false},
       false,
       false,
       L"PHOTO\nm42",
       PictureKind,
       L"%USERPROFILE%\\Pictures\\m42.png"},
      {{1, L"%USERPROFILE\\Pictures\\m42.png", false},
       false,
       false,
       L"FILE NOT FOUND",
       PictureKind,
       L"%USERPROFILE\\Pictures\\m42.png"},
      {{1, L"C:\\Shows\\notes.txt", false},
       false,
       false,
       L"NOT SUPPORTEDnotes",
       NoMediaKind,
       L"C:\\Shows\\notes.txt"},
      {{1, L"C:\\Shows\\Folder", true}, false, false, L"PHOTO FOLDER\nFolder", PictureKind, L"Video: Folder"},
      {{0, L"C:\\Shows\\Folder", true}, false, false, L"SCRIPT FOLDER\nFolder", ScriptKind, L"Video: Folder"},
      {{2, L"C:\\Shows\\Folder", true}, false, false, L"VIDEO FOLDER\nFolder", VideoKind, L"Video: Folder"},
      {{3, L"C:\\Shows\\Folder", true}, false, false, L"AUDIO FOLDER\nFolder", AudioKind, L"Video: Folder"},
      {{3, L"C:\\Shows\\None", true}, false, false, L"FILE NOT FOUND", AudioKind, L"Error: File not found"},
      {{0, L"C:\\Shows\\intro.ovs", false}, true, false, L"\u25A0", ScriptKind, L"C:\\Shows\\intro.ovs"},
      {{3, L"C:\\Shows\\track.MP3", false}, true, false, L"\u25A0", AudioKind, L"C:\\Shows\\track.MP3"},
      {{1, L"C:\\Shows\\m31.png", false}, true, true, L"(Hide)", PictureKind, L"C:\\Shows\\m31.png"},
      {{1, L"C:\\Shows\\Folder", true}, true, false, L"(Hide)", PictureKind, L"Video: Folder"},
  };
  // Every case uses interface language 0. A failure names the case by its path and type.
  for (const Case& c : cases) {
    MediaButtonFace face;
    // DescribeMediaButton is called inside Run with the console dialog, as every call in these
    // tests is.
    Run([&](TestConsoleDlg&) { face = DescribeMediaButton(c.setup, c.active, c.pictureVisible, 0); });
    const std::string name = testing::PrintToString(c.setup.path) + " type " + std::to_string(c.setup.type);
    EXPECT_EQ(face.caption, c.caption) << name;
    EXPECT_EQ(face.kind, c.kind) << name;
    EXPECT_EQ(face.tooltip, c.tooltip) << name;
  }
}

// A dot inside a folder's name is kept, as in Photos.2024, while a file loses only its last
// extension.
TEST_F(MediaButtonFaceTest, AHiddenPictureGivesBackItsFoldersWholeName) {
  MakePicture(L"Shows\\Photos.2024\\a.png");
  MakePicture(L"Shows\\m31.final.png");
  std::wstring folder;
  std::wstring file;
  Run([&](TestConsoleDlg&) {
    folder = PictureCaption({1, L"C:\\Shows\\Photos.2024", true}, 0);
    file = PictureCaption({1, L"C:\\Shows\\m31.final.png", false}, 0);
  });
  EXPECT_EQ(folder, L"PHOTO FOLDER\nPhotos.2024") << "as the panel shows it at opening";
  EXPECT_EQ(file, L"PHOTO\nm31.final");
}

// Language 1 turns PHOTO into FOTO and leaves the title m31 as it is.
TEST_F(MediaButtonFaceTest, CaptionsAreInTheInterfaceLanguage) {
  MakePicture(L"Shows\\m31.png");
  MediaButtonFace face;
  Run([&face](TestConsoleDlg&) {
    face = DescribeMediaButton({1, L"C:\\Shows\\m31.png", false}, false, false, 1);
  });
  EXPECT_EQ(face.caption, L"FOTO\nm31");
}

}  // namespace

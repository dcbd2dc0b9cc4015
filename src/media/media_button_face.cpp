/*
 * Works out what a media button shows from its set-up (type, path and whole-folder flag): the
 * caption, the tooltip and the kind the panel records. DescribeMediaButton first handles buttons
 * with no media. It then builds a folder or file caption, and lets the active state and then a
 * failed lookup override it. The other caption builders are the same pieces, exposed so the panel
 * can restore a single button's idle caption after a press.
 */
#include "src/media/media_button_face.h"

#include <array>
#include <optional>

#include "src/app/orvenna_console_dlg.h"
#include "src/media/media_class.h"
#include "src/util/localized_text.h"

namespace {

constexpr UINT ScriptFolderWord = 2220;
constexpr UINT VideoFolderWord = 2230;
constexpr UINT FileNotFound = 2250;
constexpr UINT NoAction = 2260;
constexpr UINT NotSupported = 2270;
constexpr UINT HideWord = 9520;
constexpr UINT NoScriptTip = 2050;
constexpr wchar_t FolderTip[] = L"Video: ";
constexpr wchar_t NotFoundTip[] = L"Error: File not found";

std::wstring Text(UINT base, unsigned language) {
  return LoadResourceText(base + language);
}

struct FileFace {
  MediaClass mediaClass;
  UINT word;
  bool playable;
  int kind;
};
constexpr std::array<FileFace, 4> FileFaces{{
    {MediaClass::Audio, AudioWord, true, AudioKind},
    {MediaClass::Picture, PhotoWord, false, PictureKind},
    {MediaClass::Video, VideoWord, true, VideoKind},
    {MediaClass::Script, ScriptWord, true, ScriptKind},
}};

// The folder word of each type; every other type reads as audio.
UINT FolderWord(int type) {
  constexpr std::array<UINT, 3> Words{ScriptFolderWord, PhotoFolderWord, VideoFolderWord};
  // Types 0, 1 and 2 index the table in order; -1, and any type of 3 or more, gets the audio
  // folder word.
  return type >= 0 && type < static_cast<int>(Words.size()) ? Words[type] : AudioFolderWord;
}

int FolderKind(int type) {
  // Types from ScriptKind to VideoKind keep their value as the kind; all others count as audio.
  return type >= ScriptKind && type <= VideoKind ? type : AudioKind;
}

// A picture's path may begin with an environment variable, as the picture shown expands it.
bool FindButtonMedia(const MediaButtonSetup& setup, std::wstring* ownName) {
  // Folders and non-picture files are looked up by their path as written.
  if (setup.wholeFolder || ClassifyMediaFile(setup.path) != MediaClass::Picture)
    return FindMediaPath(setup.path, ownName);
  const std::optional<std::wstring> picture = ExpandEmergencyPath(setup.path);
  // A path that cannot be expanded counts as not found.
  return picture && FindMediaPath(*picture, ownName);
}

std::wstring Tooltip(const MediaButtonSetup& setup) {
  // The placeholder gets no tooltip here; DescribeMediaButton gives it its own.
  if (setup.path == PlaceholderScript) return {};
  if (!setup.wholeFolder) return setup.path;
  std::wstring name;
  // A folder's tip is the fixed prefix plus the name found, or the fixed not-found text.
  return FindMediaPath(setup.path, &name) ? FolderTip + name : NotFoundTip;
}

}  // namespace

bool HasNoMedia(const MediaButtonSetup& setup) {
  // A button has no media when its path is empty, its path is the placeholder script, or its type
  // is -1.
  return setup.path.empty() || setup.path == PlaceholderScript || setup.type == -1;
}

bool ShowsPictures(const MediaButtonSetup& setup) {
  return setup.wholeFolder ? setup.type == PictureKind : ClassifyMediaFile(setup.path) == MediaClass::Picture;
}

std::wstring FileCaption(UINT wordId, bool playable, const std::wstring& path, unsigned language) {
  // The localized word comes first, then the playable mark for audio, video and scripts, then the
  // file's title.
  return Text(wordId, language) + (playable ? PlayableMark : L"") + MediaTitle(path);
}

std::wstring FolderCaption(int type, const std::wstring& folder, unsigned language) {
  std::wstring name;
  // The lookup result is not checked; the caption carries whatever name it leaves.
  FindMediaPath(folder, &name);
  return Text(FolderWord(type), language) + name;
}

bool RunsScripts(const MediaButtonSetup& setup) {
  return setup.wholeFolder ? setup.type == ScriptKind : ClassifyMediaFile(setup.path) == MediaClass::Script;
}

std::wstring PictureCaption(const MediaButtonSetup& setup, unsigned language) {
  // A folder by its own name: "Photos.2024" has no extension to drop.
  if (setup.wholeFolder) return FolderCaption(PictureKind, setup.path, language);
  return Text(PhotoWord, language) + MediaTitle(setup.path);
}

std::wstring HideCaption(unsigned language) {
  return Text(HideWord, language);
}

MediaButtonFace DescribeMediaButton(const MediaButtonSetup& setup, bool active, bool pictureVisible,
                                    unsigned language) {
  MediaButtonFace face;
  // The tooltip is set before the no-media return, so even an empty button gets one.
  face.tooltip = setup.path == PlaceholderScript ? Text(NoScriptTip, language) : Tooltip(setup);
  if (HasNoMedia(setup)) {
    // A button left active with no media still reads as running.
    face.caption = active ? RunningCaption : Text(NoAction, language);
    return face;
  }
  std::wstring ownName;
  // The lookup runs for folders and files alike; its result matters only when the button is not
  // active.
  const bool found = FindButtonMedia(setup, &ownName);
  if (setup.wholeFolder) {
    face.kind = FolderKind(setup.type);
    face.caption = Text(FolderWord(setup.type), language) + ownName;
  } else {
    // NotSupported stays only when the file's class matches none of the four FileFaces. Their
    // classes are distinct, so at most one entry overwrites it.
    face.caption = Text(NotSupported, language) + MediaTitle(setup.path);
    const MediaClass mediaClass = ClassifyMediaFile(setup.path);
    for (const FileFace& file : FileFaces) {
      if (file.mediaClass != mediaClass) continue;
      face.kind = file.kind;
      // A picture already on screen offers to hide it rather than naming it.
      face.caption = file.kind == PictureKind && pictureVisible
                         ? HideCaption(language)
                         : FileCaption(file.word, file.playable, setup.path, language);
    }
  }
  // Being active takes precedence over a failed lookup: a running button never reads as not found.
  if (active)
    face.caption = ShowsPictures(setup) ? HideCaption(language) : RunningCaption;
  else if (!found)
    face.caption = Text(FileNotFound, language);
  return face;
}

// A video plays inside Orvenna's view (the media player) or over it (mpv). Without Orvenna the
// one has no window to play in and the other would open at its bare offset over the console, or
// fail and blame the file: neither plays, and the presenter learns why.
#include "src/app/orvenna_console_dlg.h"
#include "src/media/players/wm_play_video.h"
#include "src/settings/console_settings.h"
#include "src/util/format_text.h"
#include "src/util/localized_text.h"

namespace {

constexpr UINT NotRunningText = 12720;
constexpr UINT NotRunningMs = 5000;

}  // namespace

bool CWMPlayVideo::RefusedWithoutPlanetarium() {
  if (audioMode || owner->FindPlanetariumView() != nullptr) return false;
  const std::wstring format = LoadConsoleString(NotRunningText + ReadLanguage());
  owner->ShowStatusText(FormatText(format.c_str(), fileName.c_str()), NotRunningMs);
  return true;
}

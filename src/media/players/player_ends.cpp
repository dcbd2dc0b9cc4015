// Players that end by themselves. A file that opens and then ends at once, with nothing in it
// that plays, or an mpv that quits as soon as it showed its window: neither fails the start, so
// the remote looks once, shortly after, tells the presenter and puts the player away. A video in
// the media player that plays to its end would leave its black host over Orvenna's view, and the
// control tells no one, so the remote keeps looking and takes it away as its stop would.
#include "src/media/players/hosted_player.h"
#include "src/media/players/wm_play_video.h"

namespace {

constexpr UINT_PTR FirstLookTimer = 1;
constexpr UINT_PTR VideoEndTimer = 2;
// Sooner than the main dialog looks for sounds that ended, so that it is the remote that tells.
constexpr UINT FirstLookMs = 300;
constexpr UINT VideoEndCheckMs = 500;

}  // namespace

void CWMPlayVideo::LookSoonForEarlyEnd() {
  firstLookDue = true;
  SetTimer(FirstLookTimer, FirstLookMs, nullptr);
}

void CWMPlayVideo::StopWatchingVideoEnd() {
  KillTimer(VideoEndTimer);
}

void CWMPlayVideo::OnTimer(UINT_PTR id) {
  if (id == VideoEndTimer) {
    if (controls != nullptr && HasEnded(player)) StopMediaPlayer();
    return;
  }
  if (id != FirstLookTimer) {
    CDialog::OnTimer(id);
    return;
  }
  KillTimer(FirstLookTimer);
  firstLookDue = false;
  if (EndedAtOnce()) {
    ShowCannotPlay();
    if (!useMpv) StopMediaPlayer();
    return;
  }
  // mpv closes itself at the end, and audio's end is the main dialog's to watch.
  if (!useMpv && !audioMode) SetTimer(VideoEndTimer, VideoEndCheckMs, nullptr);
}

// A stopped player has not ended; a paused one neither. mpv that ended is forgotten by MpvRuns.
bool CWMPlayVideo::EndedAtOnce() {
  if (useMpv) return playing && !MpvRuns();
  return controls != nullptr && HasEnded(player);
}

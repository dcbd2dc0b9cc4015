/*
 * Runs a slide show's remote with two timers per picture: a countdown timer that moves the red bar
 * down in twentieths of the picture's time, and a repeating end timer that steps to the next
 * picture. The slide index lives in the main dialog. ShowSlide shows the picture at that index and
 * then moves it on by one, so after any ShowSlide the index points one past the picture on screen.
 * Pause keeps what is left of the picture's time. Resume arms a one-shot timer for that remainder,
 * after which StartPicture arms the full delay again.
 */
#include "src/media/slide_control_dlg.h"

#include <algorithm>
#include <cmath>

#include "platform/win/controls_api.h"
#include "platform/win/time_api.h"
#include "src/app/orvenna_console_dlg.h"
#include "src/util/stopwatch.h"

namespace {

struct RemoteButton {
  int id;
  int normalBitmap;
  int activeBitmap;
  int pressedBitmap;
};
constexpr int PreviousId = 1742;
constexpr int StopId = 560;
constexpr int PlayPauseId = 550;
constexpr int NextId = 1741;
constexpr std::array<RemoteButton, 4> RemoteButtons{{
    {PreviousId, 5484, 5485, 5486},
    {StopId, 5410, 5411, 5412},
    {PlayPauseId, 8460, 8461, 8462},
    {NextId, 5481, 5482, 5483},
}};

constexpr UINT CountdownBarId = 96;
constexpr RECT CountdownBarPlace{10, 80, 240, 84};
constexpr COLORREF CountdownColour = RGB(200, 0, 0);
constexpr int FullProgress = 100;
constexpr int CountdownSteps = 20;
constexpr float MillisecondsPerSecond = 1000.0F;
constexpr double RoundingUp = 0.8;

// Whole milliseconds, rounded down and never below zero: a delay of 2.5 s gives a countdown period
// of 2500 / 20 = 125.
UINT TimerPeriod(float ms) {
  return static_cast<UINT>(std::max(0.0F, std::floor(ms)));
}

}  // namespace

BEGIN_MESSAGE_MAP(CSlideControlDlg, CDialog)
ON_WM_ERASEBKGND()
ON_WM_TIMER()
ON_BN_CLICKED(PlayPauseId, &CSlideControlDlg::OnPlayPause)
ON_BN_CLICKED(StopId, &CSlideControlDlg::OnStop)
ON_BN_CLICKED(NextId, &CSlideControlDlg::OnNext)
ON_BN_CLICKED(PreviousId, &CSlideControlDlg::OnPrevious)
END_MESSAGE_MAP()

CSlideControlDlg::CSlideControlDlg(int delaySeconds, COrvennaConsoleDlg* main, bool loop, int k, CWnd* parent)
    : CDialog(SlideControlTemplate, parent),
      main_(main),
      loop_(loop),
      k_(k),
      delayMs_(static_cast<float>(delaySeconds) * MillisecondsPerSecond),
      intervalMs_(delayMs_) {}

// Nothing is shown here: the first end timer fires one delay from now and shows the picture at the
// current slide index.
BOOL CSlideControlDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  for (std::size_t i = 0; i < RemoteButtons.size(); ++i) {
    buttons_[i].m_nNormalId = RemoteButtons[i].normalBitmap;
    buttons_[i].m_nActiveId = RemoteButtons[i].activeBitmap;
    buttons_[i].m_nExtra1Id = RemoteButtons[i].pressedBitmap;
    buttons_[i].m_nExtra2Id = RemoteButtons[i].normalBitmap;
    buttons_[i].SubclassDlgItem(RemoteButtons[i].id, this);
  }
  countdown_.Create(WS_CHILD | WS_VISIBLE | PBS_SMOOTH | PBS_SMOOTHREVERSE, CountdownBarPlace, this,
                    CountdownBarId);
  countdown_.SetRange(1, FullProgress);
  countdown_.SetBarColor(CountdownColour);
  countdown_.SetPos(FullProgress);
  progress_ = FullProgress;
  intervalMs_ = delayMs_;
  GetSystemTime(&lastTick_);
  slideStart_ = lastTick_;
  ArmCountdown();
  SetTimer(NextPictureTimer, TimerPeriod(intervalMs_), nullptr);
  return TRUE;
}

BOOL CSlideControlDlg::OnEraseBkgnd(CDC* dc) {
  CRect client;
  GetClientRect(&client);
  dc->FillSolidRect(&client, RGB(0, 0, 0));
  return TRUE;
}

void CSlideControlDlg::ShowSlide() {
  CExternalImage& overlay = main_->pictureOverlays[k_];
  if (overlay.IsVisible()) overlay.Hide();
  // An index past the list shows nothing, yet the index still moves on and the countdown still
  // restarts.
  if (main_->slideIndex >= 0 && main_->slideIndex < static_cast<int>(main_->slideFiles.size()))
    main_->ShowImageOverPlanetarium(k_, main_->slideFolder + L"\\" + main_->slideFiles[main_->slideIndex]);
  ++main_->slideIndex;
  progress_ = FullProgress;
  countdown_.SetPos(progress_);
  GetSystemTime(&lastTick_);
  slideStart_ = lastTick_;
}

void CSlideControlDlg::ArmCountdown() {
  SetTimer(CountdownTimer, TimerPeriod(intervalMs_ / CountdownSteps), nullptr);
}

void CSlideControlDlg::KillAllTimers() {
  KillTimer(CountdownTimer);
  KillTimer(NextPictureTimer);
  KillTimer(ResumedPictureTimer);
}

void CSlideControlDlg::OnCountdownTick() {
  const double elapsed = MillisecondsSince(lastTick_);
  // Each tick takes off its share of the full delay, rounded up from a fifth. With a 5000 ms
  // delay, a 250 ms tick gives 5 + 0.8, so 5, and a 242 ms tick gives 4.84 + 0.8, still 5, so
  // twenty ticks empty the bar.
  progress_ -= static_cast<int>(std::trunc(FullProgress * elapsed / delayMs_ + RoundingUp));
  // Below 1 the bar is pinned at 0, and its timer stays stopped until ArmCountdown starts it
  // again.
  if (progress_ < 1) {
    KillTimer(CountdownTimer);
    progress_ = 0;
  }
  GetSystemTime(&lastTick_);
  countdown_.SetPos(progress_);
}

bool CSlideControlDlg::WrapOrEnd(bool hideAtOnce) {
  if (main_->slideIndex < main_->slideCount) return true;
  if (loop_) {
    main_->slideIndex = 0;
    return true;
  }
  KillAllTimers();
  // The fade is the caller's, as after stop: a second fade-out would cut this one short.
  CExternalImage& overlay = main_->pictureOverlays[k_];
  if (hideAtOnce && overlay.IsVisible()) overlay.Hide();
  EndDialog(SlideShowEnded);
  return false;
}

void CSlideControlDlg::OnTimer(UINT_PTR id) {
  switch (id) {
    case CountdownTimer:
      OnCountdownTick();
      return;
    case NextPictureTimer:
      // The end timer repeats by itself; only the countdown, which stopped at zero, needs arming
      // again.
      if (!WrapOrEnd(false)) return;
      ShowSlide();
      ArmCountdown();
      return;
    case ResumedPictureTimer:
      // The resumed timer is one-shot: it kills itself and hands over to StartPicture, which arms
      // the full delay. At the end of a show that does not loop, the picture goes at once.
      KillTimer(ResumedPictureTimer);
      KillTimer(CountdownTimer);
      if (!WrapOrEnd(true)) return;
      StartPicture();
      return;
    default:
      CDialog::OnTimer(id);
  }
}

// A picture of the full delay from now, its countdown and its end timer armed.
void CSlideControlDlg::StartPicture() {
  intervalMs_ = delayMs_;
  paused_ = false;
  ShowSlide();
  ArmCountdown();
  SetTimer(NextPictureTimer, TimerPeriod(intervalMs_), nullptr);
}

void CSlideControlDlg::OnPlayPause() {
  if (!paused_) {
    KillAllTimers();
    paused_ = true;
    // A picture whose time ran out while its timer waited has nothing left, not less.
    remainingMs_ = std::max(0.0F, intervalMs_ - static_cast<float>(MillisecondsSince(slideStart_)));
    return;
  }
  // The countdown is armed with the period it had before the pause, and lastTick_ is reset so that
  // the paused time is not taken off the bar. With a 4000 ms delay paused after 1500 ms, the
  // picture stays 2500 ms more. A second pause 1000 ms later leaves 1500 ms, because slideStart_
  // restarts here.
  GetSystemTime(&lastTick_);
  ArmCountdown();
  intervalMs_ = remainingMs_;
  paused_ = false;
  GetSystemTime(&slideStart_);
  SetTimer(ResumedPictureTimer, TimerPeriod(remainingMs_), nullptr);
}

void CSlideControlDlg::OnNext() {
  KillAllTimers();
  // The index already points past the shown picture, so Next shows it directly; past the end it
  // wraps to the first picture even when the show does not loop.
  if (main_->slideIndex >= main_->slideCount) main_->slideIndex = 0;
  StartPicture();
}

void CSlideControlDlg::OnPrevious() {
  KillAllTimers();
  // Two back, because the index is one past the shown picture: with picture 4 on screen the index
  // is 5, so picture 3 comes next, and never less than the first.
  main_->slideIndex = std::max(0, main_->slideIndex - 2);
  StartPicture();
}

void CSlideControlDlg::OnStop() {
  KillAllTimers();
  // Nothing is hidden here; on SlideShowEnded the caller fades the picture out.
  EndDialog(SlideShowEnded);
}

/*
 * Shows and edits one button's video options: OnInitDialog fills the controls from the options an
 * earlier SAVE kept, or else from the stored ones. The EN_CHANGE handlers pull typed offsets and
 * sizes down to the smaller of Orvenna's monitor and the registry's limits. OnSave gathers every
 * control into kept_ and ends with Saved, while OnCancel leaves kept_ as it was. Rotation and flip
 * can only be changed when mpv is installed and chosen.
 */
#include "src/media/players/video_options.h"

#include <algorithm>

#include "platform/afx/data_exchange.h"
#include "platform/win/win32.h"
#include "src/controls/monitors.h"
#include "src/dialogs/dialog_checks.h"
#include "src/dialogs/options/options_keys.h"
#include "src/link/planetarium_windows.h"
#include "src/media/players/mpv_player_choice.h"
#include "src/settings/console_settings.h"
#include "src/util/compare_no_case.h"
#include "src/util/format_text.h"
#include "src/util/localized_text.h"

namespace {

constexpr int VolumeTicks = 5;
constexpr int VolumeLargest = 100;
constexpr std::size_t PlacementDigits = 4;
constexpr std::size_t RotationDigits = 3;
constexpr int FullCircle = 360;
constexpr UINT CaptionText = 4730;
constexpr UINT SummaryText = 12390;
constexpr int SummaryId = 510;

struct Label {
  int id;
  UINT text;
};
// Each text id is a base to which the language number is added, as with the caption and the
// summary.
constexpr Label Labels[] = {
    {39483, 32340}, {41132, 32360}, {509, 12340},     {506, 12380}, {8104, 2290},
    {8105, 2280},   {1980, 19050},  {IDCANCEL, 9380}, {502, 4690},  {24406, 4720},
};
constexpr int PlacementEdits[] = {CVideoOptions::XOffsetEdit, CVideoOptions::YOffsetEdit,
                                  CVideoOptions::WidthEdit, CVideoOptions::HeightEdit};

}  // namespace

// Adding a full circle before the second modulo brings negative input into range: -30 gives -30,
// then 330; 365 gives 5.
int VideoRotationInRange(int degrees) {
  return ((degrees % FullCircle) + FullCircle) % FullCircle;
}

// Each range covers every id from the first to the second, so each pair of edits must keep
// neighbouring ids (503–504, 8106–8107).
BEGIN_MESSAGE_MAP(CVideoOptions, CDialog)
ON_BN_CLICKED(CVideoOptions::FullScreenCheck, &CVideoOptions::OnFullScreenCheck)
ON_CONTROL_RANGE(EN_CHANGE, CVideoOptions::XOffsetEdit, CVideoOptions::YOffsetEdit,
                 &CVideoOptions::OnOffsetChange)
ON_CONTROL_RANGE(EN_CHANGE, CVideoOptions::WidthEdit, CVideoOptions::HeightEdit, &CVideoOptions::OnSizeChange)
ON_BN_CLICKED(CVideoOptions::SaveId, &CVideoOptions::OnSave)
END_MESSAGE_MAP()

CVideoOptions::CVideoOptions(int button, const std::wstring& path, std::optional<VideoOptions>& kept)
    : CDialog(VideoOptionsTemplate), button_(button), path_(path), kept_(kept) {
  // Without Orvenna's window the video would go on the primary monitor.
  const HWND planetarium = FindPlanetariumMainWindow();
  // The limits come from the whole monitor rectangle, not its work area, and are fixed here before
  // the window exists.
  const CMonitor screen = planetarium != nullptr ? CMonitors::GetNearestMonitor(CWnd::FromHandle(planetarium))
                                                 : CMonitors::GetPrimaryMonitor();
  RECT monitor{};
  screen.GetMonitorRect(&monitor);
  widthLimit = monitor.right - monitor.left;
  heightLimit = monitor.bottom - monitor.top;
}

void CVideoOptions::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, VolumeSlider, volume_);
}

BOOL CVideoOptions::OnInitDialog() {
  CDialog::OnInitDialog();
  // Builds the dialog's own SAVE and CANCEL buttons.
  MakeOptionsKeys(keys_, std::array<int, 2>{SaveId, IDCANCEL}, *this);
  volume_.SetRange(0, VolumeLargest);
  volume_.SetTicFreq(VolumeTicks);
  ShowTexts(ReadLanguage());
  if (kept_) {
    loaded_ = *kept_;
  } else {
    LoadVideoOptions(button_, loaded_);
  }
  // Kept so that ShowPlacement can tell options stored for another file from this row's.
  storedPath_ = loaded_.fileName;
  volume_.SetPos(loaded_.volume);
  for (int id : PlacementEdits)
    GetDlgItem(id)->SendMessage(EM_LIMITTEXT, PlacementDigits);
  GetDlgItem(RotationEdit)->SendMessage(EM_LIMITTEXT, RotationDigits);
  mpvOptionsInUse_ = MpvProgramInstalled() && IsMpvPlayerSelected();
  // Without mpv the field shows 0, while loaded_.rotation stays for OnSave to write back
  // unchanged.
  SetDlgItemText(RotationEdit, std::to_wstring(mpvOptionsInUse_ ? loaded_.rotation : 0).c_str());
  EnableItem(*this, RotationEdit, mpvOptionsInUse_);
  EnableItem(*this, FlipCheck, mpvOptionsInUse_);
  ShowPlacement();
  SetChecked(*this, FlipCheck, loaded_.flip);
  return TRUE;
}

void CVideoOptions::ShowTexts(unsigned language) {
  SetWindowText(LoadResourceText(CaptionText + language).c_str());
  for (const Label& label : Labels)
    SetDlgItemText(label.id, LoadResourceText(label.text + language).c_str());
  SetDlgItemText(SummaryId, FormatText(LoadResourceText(SummaryText + language).c_str(), path_.c_str(),
                                       widthLimit, heightLimit)
                                .c_str());
}

// Options stored for another file than the row's (changed and not saved yet) show as full
// screen, with no position or size of their own.
void CVideoOptions::ShowPlacement() {
  // The comparison ignores case, so paths that differ only in letter case count as the same file.
  if (CompareTextNoCase(storedPath_, path_) != 0) {
    SetChecked(*this, FullScreenCheck, true);
    EnableItem(*this, XOffsetEdit, false);
    EnableItem(*this, YOffsetEdit, false);
    return;
  }
  SetChecked(*this, FullScreenCheck, loaded_.fullScreen);
  for (const auto& [id, value] :
       {std::pair{XOffsetEdit, loaded_.xOffset}, std::pair{YOffsetEdit, loaded_.yOffset},
        std::pair{WidthEdit, loaded_.width}, std::pair{HeightEdit, loaded_.height}})
    SetDlgItemText(id, std::to_wstring(value).c_str());
  EnablePlacement(!loaded_.fullScreen);
}

void CVideoOptions::EnablePlacement(bool enable) {
  for (int id : PlacementEdits)
    EnableItem(*this, id, enable);
}

void CVideoOptions::OnFullScreenCheck() {
  if (IsChecked(*this, FullScreenCheck)) {
    EnablePlacement(false);
    return;
  }
  // Unchecking full screen fills the edits again from the loaded options, so numbers typed earlier
  // are not kept.
  for (const auto& [id, value] :
       {std::pair{XOffsetEdit, loaded_.xOffset}, std::pair{YOffsetEdit, loaded_.yOffset},
        std::pair{WidthEdit, loaded_.width}, std::pair{HeightEdit, loaded_.height}})
    SetDlgItemText(id, std::to_wstring(value).c_str());
  EnablePlacement(true);
}

void CVideoOptions::OnOffsetChange(UINT id) {
  const bool x = static_cast<int>(id) == XOffsetEdit;
  KeepWithin(static_cast<int>(id),
             x ? std::min(widthLimit, LargestVideoXOffset) : std::min(heightLimit, LargestVideoYOffset));
}

void CVideoOptions::OnSizeChange(UINT id) {
  const bool width = static_cast<int>(id) == WidthEdit;
  KeepWithin(static_cast<int>(id),
             width ? std::min(widthLimit, LargestVideoWidth) : std::min(heightLimit, LargestVideoHeight));
}

// Setting the limit sends EN_CHANGE again, but the value then equals the limit and is not greater,
// so the handler stops there. For example, with a 1920-pixel-wide monitor, typing 2000 in the
// width edit becomes 1920 (less than 3840).
void CVideoOptions::KeepWithin(int id, int limit) {
  if (Number(id, PlacementDigits) > limit) SetDlgItemText(id, std::to_wstring(limit).c_str());
}

// Only the first few characters are read. Text that is not a number, or is empty, reads as 0,
// because wcstol returns 0 when it converts nothing.
int CVideoOptions::Number(int id, std::size_t digits) const {
  const std::wstring text = GetDlgItemText(id).substr(0, digits);
  return static_cast<int>(std::wcstol(text.c_str(), nullptr, 10));
}

void CVideoOptions::OnSave() {
  VideoOptions saved;
  saved.fileName = path_;
  // The slider's range was set to 0–100 in OnInitDialog.
  saved.volume = volume_.GetPos();
  saved.fullScreen = IsChecked(*this, FullScreenCheck);
  saved.flip = IsChecked(*this, FlipCheck);
  saved.xOffset = Number(XOffsetEdit, PlacementDigits);
  saved.yOffset = Number(YOffsetEdit, PlacementDigits);
  saved.width = Number(WidthEdit, PlacementDigits);
  saved.height = Number(HeightEdit, PlacementDigits);
  // Without mpv the field shows 0, not the rotation kept for when mpv plays again.
  saved.rotation =
      mpvOptionsInUse_ ? VideoRotationInRange(Number(RotationEdit, RotationDigits)) : loaded_.rotation;
  // kept_ refers to the caller's optional, so the saved options are there once DoModal returns
  // Saved.
  kept_ = saved;
  EndDialog(Saved);
}

void CVideoOptions::OnCancel() {
  EndDialog(Cancelled);
}

/*
 * Builds the settings dialog's controls by hand, fills them from the OPTION section of the
 * settings file each time it is shown, and writes every control back when it is hidden. The
 * constructor lays out the controls at their design places, wires each event to a member handler,
 * and sizes the form. PlaceByCaptions runs from Layout and again on every rescale, so rows that
 * depend on caption and font widths are placed again. While the dialog is open, the click handlers
 * keep picture and animation from both being off, and show only the panels the selected radio
 * buttons call for.
 */
#include "forms/Config/form_config.h"

#include <algorithm>

#include "core/dialog_rules.h"
#include "core/settings_file.h"

namespace orvane {

namespace {
constexpr const char* kOption = "OPTION";
constexpr const char* kDigits = "0123456789";
// The design size of the form. The height also fixes the form's minimum and maximum height in
// FormConstrainedResize.
constexpr int kFormWidth = 504;
constexpr int kFormHeight = 558;
constexpr const char* kPictureFilter =
    "画像ファイル(*bmp,*.jpeg;*.jpg;*.jpe;*.jfif;*.jfi;*.jif)|*bmp;*.jpeg;*.jpg;*.jpe;*.jfif;*.jfi;*.jif";

const tk::Font kDialogFont{kDefaultFontName, 9, static_cast<std::uint32_t>(kDefaultFontColor), 128};

// "0" ... "last", after an optional leading "無指定".
std::vector<std::string> Numbers(int last, bool unspecifiedFirst) {
  // For example, Numbers(23, true) gives 25 items: "無指定" at index 0, then "0" to "23", so hour h
  // sits at index h + 1. With no leading item, the index equals the number.
  std::vector<std::string> items;
  if (unspecifiedFirst) items.push_back("無指定");
  for (int i = 0; i <= last; ++i) items.push_back(std::to_string(i));
  return items;
}

// Moves a control but keeps the width and height it already has, such as a label sized by its
// caption.
void Place(tk::Control& c, int left, int top) {
  c.SetBounds(left, top, c.Width(), c.Height());
}

int RightOf(const tk::Control& c) {
  return c.Left() + c.Width();
}

// What the number fields must show whole, and the gaps kept where a row has to make room: from a
// label to its field, and from a field to the next label or button (the design's).
constexpr const char* kFourDigits = "0000";
constexpr int kLabelGap = 4;
constexpr int kFieldGap = 15;
}  // namespace

TForm_Config::TForm_Config() : tk::DialogForm(kDialogFont) {
  SetCaption("設定");
  Layout();

  // Handlers are wired after Layout, so the layout's own SetText and SetBounds calls happen before
  // any handler is attached.
  onShow = [this] { FormShow(); };
  onHide = [this] { FormHide(); };
  Button_OK.onClick = [this] { Button_OKClick(); };
  CheckBox_IsImage.onClick = [this] { CheckBox_IsImageClick(); };
  CheckBox_IsIconAnim.onClick = [this] { CheckBox_IsIconAnimClick(); };
  Button_ImageRef.onClick = [this] { Button_ImageRefClick(); };
  Button_Font.onClick = [this] { Button_FontClick(); };
  Edit_PosX.onKeyPress = [this](char32_t& k) { Edit_PosXKeyPress(k); };
  Edit_PosY.onKeyPress = [this](char32_t& k) { Edit_PosYKeyPress(k); };
  Edit_DisplayTime_Hour.onKeyPress = [this](char32_t& k) { Edit_DisplayTime_HourKeyPress(k); };
  Edit_PosX.onExit = [this] { Edit_PosXExit(); };
  Edit_PosY.onExit = [this] { Edit_PosYExit(); };
  Edit_DisplayTime_Hour.onExit = [this] { Edit_DisplayTime_HourExit(); };
  RadioButton_00minutes.onClick = [this] { RadioButton_AnyTimeClick(); };
  RadioButton_AnyTime.onClick = [this] { RadioButton_AnyTimeClick(); };
  RadioButton_BaseTime_OK.onClick = [this] { RadioButton_BaseTime_AnyTimeClick(); };
  RadioButton_BaseTime_AnyTime.onClick = [this] { RadioButton_BaseTime_AnyTimeClick(); };
  RadioButton_DisplayTime_Hour.onClick = [this] { RadioButton_DisplayTime_AnyTimeClick(); };
  RadioButton_DisplayTime_AnyTime.onClick = [this] { RadioButton_DisplayTime_AnyTimeClick(); };
  RadioButton_DisplayTime_Once.onClick = [this] { RadioButton_DisplayTime_AnyTimeClick(); };

  // The design state: picture and animation ticked, no radio button selected.
  CheckBox_IsImage.SetChecked(true);
  CheckBox_IsIconAnim.SetChecked(true);

  // Both of these are set before SetWidth and SetHeight, so that first sizing already meets the
  // constraints.
  onConstrainedResize = [this](tk::SizeConstraints& c) { FormConstrainedResize(c); };
  onRescale = [this] { PlaceByCaptions(); };
  SetWidth(kFormWidth);
  SetHeight(kFormHeight);
}

TForm_Config::~TForm_Config() {
  // The controls go before the form; nothing may run on their way out.
  onConstrainedResize = nullptr;
  onRescale = nullptr;
  onShow = nullptr;
  onHide = nullptr;
}

// The design layout at 96 dpi: positions inside each parent, widths and heights.
void TForm_Config::Layout() {
  // Gives a control its design height and docks it to the top of its parent; only the height
  // matters after docking.
  auto top = [](tk::Control& c, int height) {
    c.SetHeight(height);
    c.SetAlign(tk::Align::Top);
  };
  top(Panel_PageControl, 489);
  PageControl_Config.SetAlign(tk::Align::Client);
  Panel_OK.SetAlign(tk::Align::Client);
  Button_OK.SetBounds(406, 8, 75, 25);

  top(Panel_CheckBox, 137);
  top(GroupBox_CheckBox, 129);

  top(Panel_Image, 88);
  top(GroupBox_Image, 81);
  Panel_ImageRef.SetWidth(123);
  Panel_ImageRef.SetAlign(tk::Align::Right);
  Button_ImageRef.SetBounds(24, 28, 75, 25);
  Panel_ImagePath.SetAlign(tk::Align::Client);
  Place(Label_ImagePath, 24, 8);
  Label_ImagePath.SetFocusControl(&Edit_ImagePath);
  Edit_ImagePath.SetBounds(24, 29, 321, 21);

  top(Panel_Message, 232);
  top(GroupBox_Message, 227);
  Place(Label_Message, 24, 24);
  Label_Message.SetFocusControl(&Memo_Message);
  Memo_Message.SetBounds(24, 48, 449, 129);
  Label_PosX.SetFocusControl(&Edit_PosX);
  Label_PosY.SetFocusControl(&Edit_PosY);

  top(Panel_ActiveTiming, 349);
  top(GroupBox_ActiveTiming, 340);
  // Radio buttons keep their current width and take the design height of 17.
  auto radio = [](tk::RadioButton& r, int left, int top) { r.SetBounds(left, top, r.Width(), 17); };
  radio(RadioButton_00minutes, 24, 24);
  radio(RadioButton_AnyTime, 24, 48);
  Panel_AnyTime.SetBounds(24, 64, 449, 269);
  GroupBox_BaseTime.SetBounds(16, 5, 417, 96);
  radio(RadioButton_BaseTime_OK, 16, 20);
  radio(RadioButton_BaseTime_AnyTime, 16, 44);
  Panel_BaseTime_Any.SetBounds(8, 60, 401, 33);
  GroupBox_DisplayTime.SetBounds(16, 108, 417, 153);
  radio(RadioButton_DisplayTime_Hour, 16, 20);
  radio(RadioButton_DisplayTime_AnyTime, 16, 44);
  Panel_DisplayTime_Any.SetBounds(8, 60, 401, 33);
  radio(RadioButton_DisplayTime_Once, 16, 100);
  Panel_DisplayTime_Once.SetBounds(8, 116, 401, 33);

  // A time row: box (or field), then its label, three times.
  auto box = [](tk::ComboBox& b, int left, std::vector<std::string> items) {
    b.SetBounds(left, 5, 65, 21);
    b.SetItems(items);
    b.SetDropDownCount(25);
  };
  auto label = [](tk::Label& l, int left, tk::Control* target) {
    Place(l, left, 9);
    l.SetFocusControl(target);
  };
  box(ComboBox_BaseTime_Hour, 24, Numbers(23, true));
  label(Label_BaseTime_Hour, 92, &ComboBox_BaseTime_Hour);
  box(ComboBox_BaseTime_Min, 128, Numbers(59, true));
  label(Label_BaseTime_Min, 196, &ComboBox_BaseTime_Min);
  box(ComboBox_BaseTime_Sec, 232, Numbers(59, false));
  label(Label_BaseTime_Sec, 300, &ComboBox_BaseTime_Sec);

  Label_DisplayTime_Hour.SetFocusControl(&Edit_DisplayTime_Hour);
  box(ComboBox_DisplayTime_Min, 128, Numbers(59, false));
  label(Label_DisplayTime_Min, 196, &ComboBox_DisplayTime_Min);
  box(ComboBox_DisplayTime_Sec, 232, Numbers(59, false));
  label(Label_DisplayTime_Sec, 300, &ComboBox_DisplayTime_Sec);

  box(ComboBox_DisplayTimeOnce_Hour, 24, Numbers(23, false));
  // Like every other label beside a time box, this one takes the focus to its box.
  label(Label_DisplayTimeOnce_Hour, 92, &ComboBox_DisplayTimeOnce_Hour);
  box(ComboBox_DisplayTimeOnce_Min, 128, Numbers(59, false));
  label(Label_DisplayTimeOnce_Min, 196, &ComboBox_DisplayTimeOnce_Min);
  box(ComboBox_DisplayTimeOnce_Sec, 232, Numbers(59, false));
  label(Label_DisplayTimeOnce_Sec, 300, &ComboBox_DisplayTimeOnce_Sec);

  // The position row and the interval hour field are placed by caption width, so they are done
  // here and not with fixed bounds above.
  PlaceByCaptions();

  // Four characters is enough for "0000", the width PlaceByCaptions gives these fields. Each field
  // starts at "0" until LoadDialog fills it.
  for (tk::Edit* e : {&Edit_PosX, &Edit_PosY, &Edit_DisplayTime_Hour}) {
    e->SetMaxLength(4);
    e->SetText("0");
  }

  OpenPictureDialog_Ref.filter = kPictureFilter;
  FontDialog_Message.font = kDialogFont;
}

// What the sizes of captions and of the face decide, placed again whenever the dialog is laid out
// at another resolution: check boxes as wide as the design or their captions need, and the rows
// whose fields follow their labels.
void TForm_Config::PlaceByCaptions() {
  auto check = [](tk::CheckBox& c, int top, int width) {
    // A check box is never narrower than its design width, but grows when its caption needs more
    // room.
    c.SetBounds(24, top, std::max(width, c.PreferredWidth()), 17);
  };
  check(CheckBox_IsImage, 24, 113);
  check(CheckBox_IsIconAnim, 48, 185);
  check(CheckBox_IsActive, 72, 417);
  check(CheckBox_IsRegion, 96, 281);

  // The position row at the design's places, moved right where this platform's face needs more
  // room: a label clear of its field, fields that show four digits whole, and the design's gap
  // from a field to what follows it.
  const int positionWidth = std::max(33, Edit_PosX.WidthForText(kFourDigits));
  Place(Label_PosX, 24, 200);
  Edit_PosX.SetBounds(std::max(72, RightOf(Label_PosX) + kLabelGap), 196, positionWidth, 21);
  Place(Label_PosY, std::max(120, RightOf(Edit_PosX) + kFieldGap), 200);
  Edit_PosY.SetBounds(std::max(168, RightOf(Label_PosY) + kLabelGap), 196, positionWidth, 21);
  Button_Font.SetBounds(std::max(216, RightOf(Edit_PosY) + kFieldGap), 194, 75, 25);

  Edit_DisplayTime_Hour.SetBounds(24, 5, std::max(49, Edit_DisplayTime_Hour.WidthForText(kFourDigits)), 21);
  // A gap of 3 from the hour field to its label, against the design's 76 when the field is 49
  // wide.
  Place(Label_DisplayTime_Hour, std::max(76, RightOf(Edit_DisplayTime_Hour) + 3), 9);
}

void TForm_Config::FormShow() {
  // Loading comes first so that the interval text read from the file is normalised before the user
  // sees it. Every showing opens on the first page.
  LoadDialog();
  NormaliseDisplayInterval();
  PageControl_Config.SetActivePage(TabSheet_Basic);
}

void TForm_Config::FormHide() {
  SaveDialog();
}

void TForm_Config::FormConstrainedResize(tk::SizeConstraints& limits) {
  // The minimum width keeps the widest check box whole, with the same margin on both sides. For
  // example, left 24 and width 417 give 465.
  limits.minWidth = CheckBox_IsActive.Width() + 2 * CheckBox_IsActive.Left();
  limits.minHeight = kFormHeight;
  limits.maxHeight = kFormHeight;

  // The stretchable controls follow their parents' widths and keep the design margins: 24 on each
  // side gives 48, and nested group boxes lose 32, then 16.
  Edit_ImagePath.SetWidth(Panel_ImagePath.Width() - 48);
  Memo_Message.SetWidth(Panel_Message.Width() - 48);
  Button_OK.SetLeft(Panel_OK.Width() - 96);
  Panel_AnyTime.SetWidth(GroupBox_ActiveTiming.Width() - 48);
  GroupBox_BaseTime.SetWidth(Panel_AnyTime.Width() - 32);
  GroupBox_DisplayTime.SetWidth(Panel_AnyTime.Width() - 32);
  Panel_BaseTime_Any.SetWidth(GroupBox_BaseTime.Width() - 16);
  Panel_DisplayTime_Any.SetWidth(GroupBox_DisplayTime.Width() - 16);
  Panel_DisplayTime_Once.SetWidth(GroupBox_DisplayTime.Width() - 16);
}

void TForm_Config::Button_OKClick() {
  Close();
}

void TForm_Config::CheckBox_IsImageClick() {
  // Picture and animation may not both be off. Unticking the picture ticks the animation; the two
  // options that work on the picture are disabled, and its groups are hidden.
  const bool t = CheckBox_IsImage.Checked();
  CheckBox_IsActive.SetEnabled(t);
  CheckBox_IsRegion.SetEnabled(t);
  GroupBox_Image.SetVisible(t);
  GroupBox_Message.SetVisible(t);
  if (!t) CheckBox_IsIconAnim.SetChecked(true);
}

void TForm_Config::CheckBox_IsIconAnimClick() {
  // The counterpart of CheckBox_IsImageClick: unticking the animation ticks the picture again.
  if (!CheckBox_IsIconAnim.Checked()) CheckBox_IsImage.SetChecked(true);
}

void TForm_Config::Button_ImageRefClick() {
  if (OpenPictureDialog_Ref.Execute()) Edit_ImagePath.SetText(OpenPictureDialog_Ref.fileName);
}

void TForm_Config::Button_FontClick() {
  if (FontDialog_Message.Execute()) Memo_Message.SetFont(FontDialog_Message.font, FontDialog_Message.style);
}

void TForm_Config::Edit_PosXKeyPress(char32_t& key) {
  // All three number fields use the same digit set for key filtering.
  FilterKey(key, kDigits, true);
}
void TForm_Config::Edit_PosYKeyPress(char32_t& key) {
  FilterKey(key, kDigits, true);
}
void TForm_Config::Edit_DisplayTime_HourKeyPress(char32_t& key) {
  FilterKey(key, kDigits, true);
}

void TForm_Config::Edit_PosXExit() {
  // Rewrites the text in normal form when the field loses focus.
  Edit_PosX.SetText(NormaliseDecimalText(Edit_PosX.Text()));
}
void TForm_Config::Edit_PosYExit() {
  Edit_PosY.SetText(NormaliseDecimalText(Edit_PosY.Text()));
}
void TForm_Config::Edit_DisplayTime_HourExit() {
  // Uses the same rule as FormShow, so the text is normal both after loading and after editing.
  NormaliseDisplayInterval();
}

void TForm_Config::RadioButton_AnyTimeClick() {
  Panel_AnyTime.SetVisible(RadioButton_AnyTime.Checked());
}

void TForm_Config::RadioButton_BaseTime_AnyTimeClick() {
  Panel_BaseTime_Any.SetVisible(RadioButton_BaseTime_AnyTime.Checked());
}

// All three display-time buttons share this handler, so the panels always follow whichever button
// is selected. A one-time display hides the base time, which does not apply to it.
void TForm_Config::RadioButton_DisplayTime_AnyTimeClick() {
  Panel_DisplayTime_Any.SetVisible(RadioButton_DisplayTime_AnyTime.Checked());
  Panel_DisplayTime_Once.SetVisible(RadioButton_DisplayTime_Once.Checked());
  GroupBox_BaseTime.SetVisible(!RadioButton_DisplayTime_Once.Checked());
}

void TForm_Config::LoadDialog() {
  // The default picture path is built from BaseDirectory, so the caller must set that field before
  // the dialog is shown.
  const std::string defaultPicture = BaseDirectory + kDefaultImageSuffix;
  std::unique_ptr<TIniFile> ini = OpenSettingsFile();

  Edit_ImagePath.SetText(ini->ReadString(kOption, "IMAGE_PATH", defaultPicture));

  Memo_Message.Clear();
  const std::int32_t n = ini->ReadInteger(kOption, "MESSAGE_NUM", 0);
  // A count of 0, or a missing key, puts in the default message. Any other count reads MESSAGE_0
  // onward.
  if (n != 0) {
    // A negative count still adds MESSAGE_0; a huge one stops at the bound the chime window keeps.
    const std::int32_t lines = std::clamp<std::int32_t>(n, 1, kMaxMessageLines);
    for (std::int32_t i = 0; i < lines; ++i)
      Memo_Message.AddLine(ini->ReadString(kOption, "MESSAGE_" + std::to_string(i), ""));
  } else {
    Memo_Message.AddLine(kDefaultMessage);
  }

  Edit_PosX.SetText(std::to_string(ini->ReadInteger(kOption, "MESSAGE_POS_X", 0)));
  Edit_PosY.SetText(std::to_string(ini->ReadInteger(kOption, "MESSAGE_POS_Y", 0)));

  tk::Font& font = FontDialog_Message.font;
  // Only the low byte of the stored charset is kept, because the font field is 8 bits wide.
  font.charset = static_cast<std::uint8_t>(ini->ReadInteger(kOption, "FONT_CHARSET", 128) & 0xFF);
  font.color = static_cast<std::uint32_t>(ini->ReadInteger(kOption, "FONT_COLOR", kDefaultFontColor));
  font.name = ini->ReadString(kOption, "FONT_NAME", kDefaultFontName);
  font.size = ini->ReadInteger(kOption, "FONT_SIZE", 9);

  CheckBox_IsImage.SetChecked(ini->ReadBool(kOption, "IS_IMAGE", true));
  CheckBox_IsIconAnim.SetChecked(ini->ReadBool(kOption, "IS_ICONANIM", true));
  CheckBox_IsActive.SetChecked(ini->ReadBool(kOption, "IS_ACTIVE", false));
  // With no stored value, the default depends on Tag: ticked only when Tag is 0.
  CheckBox_IsRegion.SetChecked(ini->ReadBool(kOption, "IS_REGION", Tag == 0));

  RadioButton_00minutes.SetChecked(ini->ReadBool(kOption, "IS_00MINUTES", true));
  RadioButton_BaseTime_OK.SetChecked(ini->ReadBool(kOption, "IS_BASETIME_OK", true));

  // These are stored as item indices, not hours. For the hour and minute boxes, index 0 is 無指定, so
  // a stored 5 selects hour 4.
  ComboBox_BaseTime_Hour.SetItemIndex(ini->ReadInteger(kOption, "BASETIME_HOUR", 0));
  ComboBox_BaseTime_Min.SetItemIndex(ini->ReadInteger(kOption, "BASETIME_MINUTE", 0));
  ComboBox_BaseTime_Sec.SetItemIndex(ini->ReadInteger(kOption, "BASETIME_SECOND", 0));

  const std::int32_t d = ini->ReadInteger(kOption, "DISPLAYTIME", 0);
  Edit_DisplayTime_Hour.SetText(ini->ReadString(kOption, "DISPLAYTIME_ANY_HOUR", "0"));
  ComboBox_DisplayTime_Min.SetItemIndex(ini->ReadInteger(kOption, "DISPLAYTIME_ANY_MINUTE", 0));
  ComboBox_DisplayTime_Sec.SetItemIndex(ini->ReadInteger(kOption, "DISPLAYTIME_ANY_SECOND", 0));
  ComboBox_DisplayTimeOnce_Hour.SetItemIndex(ini->ReadInteger(kOption, "DISPLAYTIME_ONCE_HOUR", 0));
  ComboBox_DisplayTimeOnce_Min.SetItemIndex(ini->ReadInteger(kOption, "DISPLAYTIME_ONCE_MINUTE", 0));
  ComboBox_DisplayTimeOnce_Sec.SetItemIndex(ini->ReadInteger(kOption, "DISPLAYTIME_ONCE_SECOND", 0));

  // Only one of each pair of radio buttons is stored; its partner is set to the opposite value
  // here.
  RadioButton_AnyTime.SetChecked(!RadioButton_00minutes.Checked());
  RadioButton_BaseTime_AnyTime.SetChecked(!RadioButton_BaseTime_OK.Checked());

  // DISPLAYTIME chooses one of three buttons: 0, 1 or 2. Any other value leaves all three
  // unselected.
  RadioButton_DisplayTime_Hour.SetChecked(d == 0);
  RadioButton_DisplayTime_AnyTime.SetChecked(d == 1);
  RadioButton_DisplayTime_Once.SetChecked(d == 2);

  // With no stored value, the form keeps its current position and width. The height is fixed by
  // the constraints.
  SetLeft(ini->ReadInteger(kOption, "FORM_POS_X", Left()));
  SetTop(ini->ReadInteger(kOption, "FORM_POS_Y", Top()));
  SetWidth(ini->ReadInteger(kOption, "FORM_POS_W", Width()));

  // The settings file is released before the controls that derive from what was read are updated.
  ini.reset();

  // The picker opens in the folder of the current picture path, with its file name preselected.
  const PathParts parts = SplitPicturePath(Edit_ImagePath.Text());
  OpenPictureDialog_Ref.initialDir = parts.folder;
  OpenPictureDialog_Ref.fileName = parts.file;

  Memo_Message.SetFont(FontDialog_Message.font, FontDialog_Message.style);

  // Enforces the rule that picture and animation are not both off, even when the file says
  // otherwise.
  if (!CheckBox_IsImage.Checked() && !CheckBox_IsIconAnim.Checked()) CheckBox_IsImage.SetChecked(true);
}

void TForm_Config::SaveDialog() {
  std::unique_ptr<TIniFile> ini = OpenSettingsFile();

  ini->WriteString(kOption, "IMAGE_PATH", Edit_ImagePath.Text());

  const std::vector<std::string> lines = Memo_Message.Lines();
  // Saving an empty memo writes 0, which brings back the default message on the next load.
  ini->WriteInteger(kOption, "MESSAGE_NUM", static_cast<std::int32_t>(lines.size()));
  for (std::size_t i = 0; i < lines.size(); ++i)
    ini->WriteString(kOption, "MESSAGE_" + std::to_string(i), lines[i]);

  // The positions are stored as numbers taken from the field text. The interval hour is stored as
  // text, as it was read.
  ini->WriteInteger(kOption, "MESSAGE_POS_X", AtolText(Edit_PosX.Text()));
  ini->WriteInteger(kOption, "MESSAGE_POS_Y", AtolText(Edit_PosY.Text()));

  const tk::Font& font = FontDialog_Message.font;
  ini->WriteInteger(kOption, "FONT_CHARSET", font.charset);
  ini->WriteInteger(kOption, "FONT_COLOR", static_cast<std::int32_t>(font.color));
  ini->WriteString(kOption, "FONT_NAME", font.name);
  ini->WriteInteger(kOption, "FONT_SIZE", font.size);

  ini->WriteBool(kOption, "IS_IMAGE", CheckBox_IsImage.Checked());
  ini->WriteBool(kOption, "IS_ICONANIM", CheckBox_IsIconAnim.Checked());
  ini->WriteBool(kOption, "IS_ACTIVE", CheckBox_IsActive.Checked());
  ini->WriteBool(kOption, "IS_REGION", CheckBox_IsRegion.Checked());

  ini->WriteBool(kOption, "IS_00MINUTES", RadioButton_00minutes.Checked());
  ini->WriteBool(kOption, "IS_BASETIME_OK", RadioButton_BaseTime_OK.Checked());

  ini->WriteInteger(kOption, "BASETIME_HOUR", ComboBox_BaseTime_Hour.ItemIndex());
  ini->WriteInteger(kOption, "BASETIME_MINUTE", ComboBox_BaseTime_Min.ItemIndex());
  ini->WriteInteger(kOption, "BASETIME_SECOND", ComboBox_BaseTime_Sec.ItemIndex());

  // When no button is selected, 2 is written.
  const std::int32_t d = RadioButton_DisplayTime_Hour.Checked()      ? 0
                         : RadioButton_DisplayTime_AnyTime.Checked() ? 1
                                                                     : 2;
  ini->WriteInteger(kOption, "DISPLAYTIME", d);

  ini->WriteString(kOption, "DISPLAYTIME_ANY_HOUR", Edit_DisplayTime_Hour.Text());
  ini->WriteInteger(kOption, "DISPLAYTIME_ANY_MINUTE", ComboBox_DisplayTime_Min.ItemIndex());
  ini->WriteInteger(kOption, "DISPLAYTIME_ANY_SECOND", ComboBox_DisplayTime_Sec.ItemIndex());
  ini->WriteInteger(kOption, "DISPLAYTIME_ONCE_HOUR", ComboBox_DisplayTimeOnce_Hour.ItemIndex());
  ini->WriteInteger(kOption, "DISPLAYTIME_ONCE_MINUTE", ComboBox_DisplayTimeOnce_Min.ItemIndex());
  ini->WriteInteger(kOption, "DISPLAYTIME_ONCE_SECOND", ComboBox_DisplayTimeOnce_Sec.ItemIndex());

  ini->WriteInteger(kOption, "FORM_POS_X", Left());
  ini->WriteInteger(kOption, "FORM_POS_Y", Top());
  ini->WriteInteger(kOption, "FORM_POS_W", Width());

  // The open settings file is handed over to be written.
  CommitSettingsFile(std::move(ini));
}

void TForm_Config::NormaliseDisplayInterval() {
  // Runs on show and when the interval hour field loses focus.
  Edit_DisplayTime_Hour.SetText(NormaliseIntervalHourText(Edit_DisplayTime_Hour.Text()));
}

}  // namespace orvane

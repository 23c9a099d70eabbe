// What every control keeps whatever the backend: its rectangle in design pixels, its alignment and
// its flags. Each backend's Control::Impl extends it with the native side (a widget, a child
// window) that exists once the dialog has first been shown. The part of Control that does not
// depend on the platform (control.cpp) works on this state, and has the backend bring the native
// side in step through the hooks below.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "toolkit/align_layout.h"
#include "toolkit/application.h"  // RunEvent

namespace orvane::tk {

class CheckBox;
class ComboBox;
class Container;
class Control;
class Edit;
class NativeControl;
class RadioButton;
class TabSheet;

struct ControlState {
  Container* parent = nullptr;
  Bounds bounds;
  Align align = Align::None;
  bool visible = true;
  bool enabled = true;
  bool settingFromParent = false;  // the parent is placing an aligned child
};

// Whether the control's own native side should be visible: its flag, and a page only while it
// is the active one.
bool NativeVisible(const Control& c);

// Each backend defines these.
ControlState& StateOf(Control& c);
const ControlState& StateOf(const Control& c);
void PlaceNative(const Control& c);   // the native side, if made, takes the control's rectangle
void ShowNative(const Control& c);    // ... is shown or hidden as NativeVisible says
void EnableNative(const Control& c);  // ... is enabled or disabled as the control is
// The native side, if made, shows the ticked state the control holds.
void ShowChecked(const CheckBox& c);
void ShowChecked(const RadioButton& c);
void ShowItems(const ComboBox& c);          // the items and the selection
void ShowItemIndex(const ComboBox& c);      // the selection
void ShowDropDownCount(const ComboBox& c);  // the rows of the open list
// The native side of a page, for TabSheet's constructor to attach.
NativeControl* NewTabSheetNative(TabSheet& sheet);
// An edit field's text as the field holds it (the native side's once made), UTF-8.
std::string EditTextKept(const Edit& e);            // the text outside the selection
void EditInsert(Edit& e, const std::string& utf8);  // at the cursor, over the selection
void EditControlKey(Edit& e, char32_t key);         // Backspace deletes; other control keys insert nothing
void EditRefused(const Edit& e);                    // a typed character did not fit: the field beeps

// What an edit field's length limit counts (edit.h): the bytes of `utf8` in the settings file.
std::size_t LimitBytes(const std::string& utf8);

}  // namespace orvane::tk

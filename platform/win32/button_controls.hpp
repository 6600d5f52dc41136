#pragma once

#include "platform/controls.hpp"
#include "platform/win32/win32_control.hpp"
#include "platform/win32/wide_1252.hpp"

#include <optional>
#include <string>

namespace sortiecraft::win32 {

// A push button, check box or radio button. Auto check boxes and auto radio buttons change their
// own state when clicked, the radio buttons only within their group, which starts at the button
// with the group style: exactly the pairs of the templates. Enter presses a push button with the
// focus, in a page of the main window too, where the dialog manager would give it to no one.
class ButtonControl final : public Win32Control, public platform::Button {
  public:
    using Win32Control::Win32Control;
    void setChecked(bool checked) override;
    bool isChecked() const override;
    void setText(std::string_view text) override;
    void onCommand(int code, platform::WindowListener* listener) override;
    bool onKey(WPARAM key, platform::WindowListener* listener) override;
    void onButtonClickedInWindow() override { checked_.reset(); }

  private:
    // Whether the button shows checked, read once after each change.
    mutable std::optional<bool> checked_;
};

// A static text, or a group box's caption.
class StaticTextControl final : public Win32Control, public platform::StaticText {
  public:
    using Win32Control::Win32Control;
    void setText(std::string_view text) override { SetTextOf(handle(), text); }
    std::string text() const override { return TextOf(handle()); }
};

// A single or multi-line edit. Its limit is the control's own, which binds typing and pasting
// only: text the program sets is shown whole.
class EditControl final : public Win32Control, public platform::Edit {
  public:
    using Win32Control::Win32Control;
    void setText(std::string_view text) override;
    std::string text() const override { return BytesFromWide(shownText()); }
    void setLimit(int characters) override;
    std::string foreignCharacters() const override { return ForeignCharacters(shownText()); }
    void onCommand(int code, platform::WindowListener* listener) override;

  private:
    // The text as the control holds it, read once after each change: the control tells of every
    // change of its text, the user's and the program's.
    const std::wstring& shownText() const;

    mutable std::optional<std::wstring> shown_;
    // Only the program sets the limit; pages set it at every load, mostly as it was.
    int limit_ = -1;
};

} // namespace sortiecraft::win32

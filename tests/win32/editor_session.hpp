#pragma once

#include "answered_dialogs.hpp"
#include "platform/win32/win32_desktop.hpp"
#include "platform/win32/win32_window.hpp"
#include "shell/application.hpp"

#include <windows.h>

#include <gtest/gtest.h>

namespace sortiecraft::win32_test {

// Settings of the tests' own, removed before each session so that no run sees the recent
// missions of another.
class ForgottenSettings {
  public:
    explicit ForgottenSettings(const wchar_t* key);
    const wchar_t* key() const { return key_; }

  private:
    const wchar_t* key_;
};

// The editor as a person meets it: the Application on the Win32 desktop, its windows found among
// the thread's real windows, and its real dialogs answered from the test's script.
class EditorSession : public testing::Test {
  protected:
    EditorSession();

    // Clicks the item of the main window's menus.
    void choose(int commandId);

    AnsweredDialogs dialogs_;
    ForgottenSettings settings_;
    win32::Win32Desktop desktop_;
    shell::Application application_;
    win32::Win32Window& main_;
};

} // namespace sortiecraft::win32_test

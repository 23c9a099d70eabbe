// The settings dialog's test fixture: a fresh dialog over a throw-away install folder.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "core/ini_file.h"
#include "forms/Config/form_config.h"
#include "forms/config/dialog_test_support.h"
#include "support/temp_install.h"

namespace orvane {

class FormConfigTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form = std::make_unique<TForm_Config>();
    form->BaseDirectory = "/opt/orvane";
    form->Tag = 65537;
  }
  // The settings file the chime window leaves at start-up, plus `options` in OPTION.
  void WriteIni(const std::string& options, bool withStartupKeys = true) {
    std::string text = "[VERSION]\nLAST_VERSION=131073\n\n[OPTION]\n";
    if (withStartupKeys) text += "MESSAGE_POS_X=90\nMESSAGE_POS_Y=130\n";
    install.Write("orvane.ini", text + options);
  }
  std::string Saved(const std::string& key) {
    return TIniFile(install.IniPath()).ReadString("OPTION", key, "<missing>");
  }
  void Show(std::function<void()> inside = {}) { testing::ShowModalAnd(*form, std::move(inside)); }

  testing::TempInstall install;
  std::unique_ptr<TForm_Config> form;
};

}  // namespace orvane

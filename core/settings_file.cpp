/*
 * Reads and writes the settings INI through TIniFile objects made for SettingsFilePath, a new
 * object for each call. LoadOptions fills the chime options from the OPTION section with a default
 * for every key, puts the stored base time into the schedule only when automatic base time is off,
 * and records LAST_VERSION from the VERSION section last. That order matters, because the
 * IS_REGION default looks at the version the previous read recorded. SaveWindowState writes the
 * version and the message position, then commits through CommitSettingsFile, which reports BCB-001
 * when writing fails.
 */
#include "core/settings_file.h"

#include <algorithm>

#include "core/error_report.h"
#include "core/file_io.h"
#include "core/process_env.h"

namespace orvane {

namespace {
constexpr const char* kOption = "OPTION";
constexpr const char* kVersion = "VERSION";
}  // namespace

std::unique_ptr<TIniFile> OpenSettingsFile() {
  return std::make_unique<TIniFile>(SettingsFilePath());
}

void RemoveSettingsLeftovers() {
  RemoveStaleCommitFiles(SettingsFilePath());
}

bool CommitSettingsFile(std::unique_ptr<TIniFile> ini) {
  // The object is owned here and released on return, whether or not the write succeeded.
  const bool written = ini->UpdateFile();
  if (!written) ReportError(err::kBcb001);
  return written;
}

void LoadOptions(TChimeOptions& o, TScheduleState& schedule, TAppInfo& info) {
  const std::string defaultImage = GetBaseDir(info) + kDefaultImageSuffix;
  const auto ini = OpenSettingsFile();

  o.ImagePath = ini->ReadString(kOption, "IMAGE_PATH", defaultImage);

  // A MESSAGE_NUM of 0 or a missing key keeps the default message.
  const std::int32_t n = ini->ReadInteger(kOption, "MESSAGE_NUM", 0);
  if (n != 0) {
    // A negative count still reads MESSAGE_0; a huge one stops at the bound.
    const std::int32_t lines = std::clamp<std::int32_t>(n, 1, kMaxMessageLines);
    o.MessageText.clear();
    for (std::int32_t i = 0; i < lines; ++i) {
      o.MessageText += ini->ReadString(kOption, "MESSAGE_" + std::to_string(i), "");
      o.MessageText += '\n';
    }
  } else {
    o.MessageText = kDefaultMessage;
  }

  o.MessagePosX = ini->ReadInteger(kOption, "MESSAGE_POS_X", 0);
  o.MessagePosY = ini->ReadInteger(kOption, "MESSAGE_POS_Y", 0);

  // Only the low byte is kept: 384 reads as 128.
  o.MessageFont.Charset = static_cast<std::uint8_t>(ini->ReadInteger(kOption, "FONT_CHARSET", 128) & 0xFF);
  o.MessageFont.Color = ini->ReadInteger(kOption, "FONT_COLOR", kDefaultFontColor);
  o.MessageFont.Name = ini->ReadString(kOption, "FONT_NAME", kDefaultFontName);
  o.MessageFont.Size = ini->ReadInteger(kOption, "FONT_SIZE", 9);

  o.IsImage = ini->ReadBool(kOption, "IS_IMAGE", true);
  o.IsIconAnim = ini->ReadBool(kOption, "IS_ICONANIM", true);
  o.IsActive = ini->ReadBool(kOption, "IS_ACTIVE", false);
  // The version consulted is the one of the previous read: LastVersion is updated at the end.
  o.IsRegion = ini->ReadBool(kOption, "IS_REGION", GetLastVersion(info) >= 65537);
  o.Is00Minutes = ini->ReadBool(kOption, "IS_00MINUTES", true);
  o.IsBaseTimeOk = ini->ReadBool(kOption, "IS_BASETIME_OK", true);
  o.DisplayTime = ini->ReadInteger(kOption, "DISPLAYTIME", 0);

  // With automatic base time the schedule's base fields are left as they were.
  if (!o.IsBaseTimeOk) {
    schedule.BaseHour = ini->ReadInteger(kOption, "BASETIME_HOUR", 0);
    schedule.BaseMinute = ini->ReadInteger(kOption, "BASETIME_MINUTE", 0);
    schedule.BaseSecond = ini->ReadInteger(kOption, "BASETIME_SECOND", 0);
  }

  // For any DisplayTime other than 1 or 2 the display fields keep their current values.
  const char* group = o.DisplayTime == 1   ? "DISPLAYTIME_ANY_"
                      : o.DisplayTime == 2 ? "DISPLAYTIME_ONCE_"
                                           : nullptr;
  if (group != nullptr) {
    const std::string prefix = group;
    // A negative stored value becomes a huge unsigned one, for example -1 gives 4294967295.
    o.DisplayHour = static_cast<std::uint32_t>(ini->ReadInteger(kOption, prefix + "HOUR", 0));
    o.DisplayMinute = static_cast<std::uint32_t>(ini->ReadInteger(kOption, prefix + "MINUTE", 0));
    o.DisplaySecond = static_cast<std::uint32_t>(ini->ReadInteger(kOption, prefix + "SECOND", 0));
  }
  // Only the interval kind is bumped: an all-zero interval reads as 1 second.
  if (o.DisplayTime == 1 && o.DisplayHour == 0 && o.DisplayMinute == 0 && o.DisplaySecond == 0) {
    o.DisplaySecond = 1;  // an interval is never zero
  }

  std::int32_t v = ini->ReadInteger(kVersion, "LAST_VERSION", 0);
  if (v == 100) v = 65536;  // version 1.0 stored the number 100
  SetLastVersion(info, v);
}

bool SaveWindowState(const TChimeOptions& o, const TAppInfo& info) {
  auto ini = OpenSettingsFile();
  // The file version is narrowed to a signed 32-bit value when stored.
  ini->WriteInteger(kVersion, "LAST_VERSION", static_cast<std::int32_t>(GetFileVersion(info)));
  ini->WriteInteger(kOption, "MESSAGE_POS_X", o.MessagePosX);
  ini->WriteInteger(kOption, "MESSAGE_POS_Y", o.MessagePosY);
  return CommitSettingsFile(std::move(ini));
}

}  // namespace orvane

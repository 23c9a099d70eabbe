/*
 * Windows versions of the local-time and log-timestamp functions: the time comes from
 * GetLocalTime, and the timestamp is formatted in the user's default locale.
 */
#include <windows.h>

#include <ctime>

#include "core/error_report.h"
#include "core/win32_text.h"

namespace orvane {

std::tm RealLocalTime() {
  SYSTEMTIME st{};
  GetLocalTime(&st);
  std::tm t{};
  // struct tm counts years from 1900 and months from 0, while SYSTEMTIME uses the calendar year
  // and months 1 to 12, so wMonth 3 becomes tm_mon 2.
  t.tm_year = st.wYear - 1900;
  t.tm_mon = st.wMonth - 1;
  t.tm_mday = st.wDay;
  t.tm_wday = st.wDayOfWeek;
  t.tm_hour = st.wHour;
  t.tm_min = st.wMinute;
  t.tm_sec = st.wSecond;
  return t;
}

std::string FormatLogTimestamp(const std::tm& when) {
  SYSTEMTIME st{};
  // The reverse conversion: tm_mon 2 becomes wMonth 3, and 1900 is added back to the year.
  st.wYear = static_cast<WORD>(when.tm_year + 1900);
  st.wMonth = static_cast<WORD>(when.tm_mon + 1);
  st.wDay = static_cast<WORD>(when.tm_mday);
  st.wDayOfWeek = static_cast<WORD>(when.tm_wday);
  st.wHour = static_cast<WORD>(when.tm_hour);
  st.wMinute = static_cast<WORD>(when.tm_min);
  st.wSecond = static_cast<WORD>(when.tm_sec);
  wchar_t date[128] = {};
  wchar_t time[128] = {};
  // The user's short date; then, unless it is exactly midnight, a blank and the long time.
  const int d = GetDateFormatW(LOCALE_USER_DEFAULT, DATE_SHORTDATE, &st, nullptr, date, 128);
  // If the date cannot be formatted, the text starts empty and only the time part can follow.
  std::string text = d > 0 ? Utf16ToUtf8(date) : std::string();
  // At exactly 00:00:00 the time is left out, as in the POSIX form.
  if (when.tm_hour != 0 || when.tm_min != 0 || when.tm_sec != 0) {
    const int t = GetTimeFormatW(LOCALE_USER_DEFAULT, 0, &st, nullptr, time, 128);
    if (t > 0) text += " " + Utf16ToUtf8(time);
  }
  return text;
}

}  // namespace orvane

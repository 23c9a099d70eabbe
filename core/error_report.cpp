#include "core/error_report.h"

#include <cstdio>

#include "core/file_io.h"
#include "core/platform.h"
#include "core/process_env.h"
#include "core/text_encoding.h"

namespace orvane {

namespace {

int ConsoleBox(const std::string& message, const std::string& caption, int flags) {
  std::fprintf(stderr, "%s\n%s\n", caption.c_str(), message.c_str());
  // Without a GUI nobody can answer: take the box's default button.
  return flags == kBoxQuestion ? kIdNo : kIdOk;
}

MessageBoxFn& BoxHandler() {
  static MessageBoxFn handler = ConsoleBox;
  return handler;
}

LocalTimeFn& TimeSource() {
  static LocalTimeFn source = RealLocalTime;
  return source;
}

}  // namespace

void SetMessageBoxHandler(MessageBoxFn handler) {
  BoxHandler() = handler ? std::move(handler) : ConsoleBox;
}

void SetLocalTimeSource(LocalTimeFn source) {
  TimeSource() = source ? std::move(source) : RealLocalTime;
}

int ReportErrorToFile(const std::string& file, const std::string& message, const std::string& caption,
                      int flags) {
  const int answer = BoxHandler()(message, caption, flags);
  // The record carries the moment the box was closed.
  std::string record = "\n\n\n";
  record += FormatLogTimestamp(TimeSource()());
  record += "  catch error!\n\n";
  record += caption;
  record += "\n";
  record += message;
  record += "\n";
  AppendErrorLog(file, record);
  return answer;
}

int ReportError(const std::string& message, const std::string& caption, int flags) {
  return ReportErrorToFile("error.txt", message, caption, flags);
}

int ReportError(const ErrorText& error) {
  return ReportError(error.message, error.caption, error.flags);
}

void AppendErrorLog(const std::string& file, const std::string& text) {
  // Written as a text file of the platform: its own encoding and line ends (code page 932 and
  // CR LF on Windows). An unwritable log is not reported: the box has been shown.
  std::string bytes;
  bytes.reserve(text.size() + 16);
  for (const char c : ToNativeNarrow(text)) {
    if (c == '\n') {
      bytes += kLineEnd;
    } else {
      bytes += c;
    }
  }
  AppendToFile(FilesDir() + file, bytes);
}

void LogErrorText(const std::string& text) {
  AppendErrorLog("error.txt", text);
}

void LogLastError(int code) {
  char buf[512];
  std::snprintf(buf, sizeof buf, "GetLastError は %d\n", code);
  LogErrorText(buf);
}

}  // namespace orvane

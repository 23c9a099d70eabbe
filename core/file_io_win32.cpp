/*
 * Implements the file operations of file_io.h on Windows with wide paths and Win32 handles.
 * ReadOnlyFile keeps its HANDLE in an intptr_t field, set only after Open has checked that it is a
 * disk file, and reads at explicit offsets. ReplaceFileContent creates a new, randomly named
 * temporary beside the target, writes and flushes it, then moves it over the target.
 * RemoveStaleCommitFiles deletes leftovers that match the same prefix.
 */
#include <windows.h>

#include <algorithm>
#include <random>

#include "core/file_io.h"
#include "core/win32_text.h"

namespace orvane {

namespace {

// Length of the random suffix, shared by the temporary names and the stale-file pattern.
constexpr std::size_t kRandomChars = 6;

// Owns a HANDLE and closes it at scope exit unless it is INVALID_HANDLE_VALUE; it cannot be
// copied, so no handle is closed twice.
struct Handle {
  HANDLE h;
  explicit Handle(HANDLE handle) : h(handle) {}
  ~Handle() {
    if (h != INVALID_HANDLE_VALUE) CloseHandle(h);
  }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  bool ok() const { return h != INVALID_HANDLE_VALUE; }
};

bool WriteAll(HANDLE h, std::string_view data) {
  while (!data.empty()) {
    // WriteFile takes a DWORD count, so the data goes out in slices of at most 1 MiB; a 3 MiB
    // string takes three calls.
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(data.size(), 1u << 20));
    DWORD written = 0;
    // A successful write of zero bytes would loop for ever, so it counts as a failure.
    if (!WriteFile(h, data.data(), chunk, &written, nullptr) || written == 0) return false;
    data.remove_prefix(written);
  }
  return true;
}

std::string RandomChars() {
  static constexpr char kAlphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  // Seeded once per process, with the process id and the tick count mixed into the seed.
  static std::mt19937 gen(std::random_device{}() ^ GetCurrentProcessId() ^ GetTickCount());
  // sizeof kAlphabet includes the terminating NUL, so the last valid index is sizeof - 2: 62
  // characters, indices 0 to 61.
  std::uniform_int_distribution<std::size_t> pick(0, sizeof kAlphabet - 2);
  std::string s(kRandomChars, 'x');
  for (char& c : s) c = kAlphabet[pick(gen)];
  return s;
}

}  // namespace

ReadOnlyFile::~ReadOnlyFile() {
  // handle_ stays -1 until Open succeeds, so an unopened object closes nothing.
  if (handle_ != -1) CloseHandle(reinterpret_cast<HANDLE>(handle_));
}

bool ReadOnlyFile::Open(const std::string& path, bool* missing) {
  if (missing) *missing = false;
  // With all three share modes, others can still write, delete or rename the file while it is open
  // here.
  HANDLE h = CreateFileW(WidePath(path).c_str(), GENERIC_READ,
                         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) {
    const DWORD e = GetLastError();
    if (missing) *missing = e == ERROR_FILE_NOT_FOUND || e == ERROR_PATH_NOT_FOUND;
    return false;
  }
  // Only a file on disk: a pipe, a console or a device is never read.
  LARGE_INTEGER size{};
  // A negative size is refused, so the cast to uint64 below cannot wrap.
  if (GetFileType(h) != FILE_TYPE_DISK || !GetFileSizeEx(h, &size) || size.QuadPart < 0) {
    CloseHandle(h);
    return false;
  }
  handle_ = reinterpret_cast<std::intptr_t>(h);
  size_ = static_cast<std::uint64_t>(size.QuadPart);
  return true;
}

bool ReadOnlyFile::ReadAt(std::uint64_t offset, void* into, std::size_t bytes) const {
  auto* dst = static_cast<char*>(into);
  while (bytes > 0) {
    // The OVERLAPPED carries the offset split into 32-bit halves: offset 0x100000010 gives Offset
    // 0x10 and OffsetHigh 1.
    OVERLAPPED at{};
    at.Offset = static_cast<DWORD>(offset);
    at.OffsetHigh = static_cast<DWORD>(offset >> 32);
    // Slices of at most 16 MiB keep the count within a DWORD; n == 0 means the end of the file and
    // fails like an error.
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes, 1u << 24));
    DWORD n = 0;
    if (!ReadFile(reinterpret_cast<HANDLE>(handle_), dst, chunk, &n, &at) || n == 0) return false;
    dst += n;
    offset += n;
    bytes -= n;
  }
  return true;
}

std::string CommitTempPrefix(const std::string& path) {
  return path + ".commit-";
}

bool ReplaceFileContent(const std::string& path, std::string_view bytes) {
  const std::wstring target = WidePath(path);
  const DWORD attrs = GetFileAttributesW(target.c_str());
  // A path that does not exist yet (INVALID_FILE_ATTRIBUTES) skips both checks and goes straight
  // to creating the file.
  if (attrs != INVALID_FILE_ATTRIBUTES &&
      (attrs & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) != 0) {
    return false;  // write-protected, or not a file
  }
  // Unchanged content is detected before any temporary exists, so an unchanged file is not written
  // at all.
  if (attrs != INVALID_FILE_ATTRIBUTES && HoldsExactly(path, bytes)) return true;
  std::wstring temp;
  HANDLE h = INVALID_HANDLE_VALUE;
  // CREATE_NEW fails with ERROR_FILE_EXISTS on a name clash, which retries with fresh characters
  // up to 16 times; any other error stops at once.
  for (int attempt = 0; attempt < 16 && h == INVALID_HANDLE_VALUE; ++attempt) {
    temp = WidePath(CommitTempPrefix(path) + RandomChars());
    h = CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS) break;
  }
  if (h == INVALID_HANDLE_VALUE) return false;
  // The flush puts the bytes on disk before the move can make them the file's content.
  bool ok = WriteAll(h, bytes) && FlushFileBuffers(h);
  ok = CloseHandle(h) && ok;
  // Only a complete, flushed file replaces the old one.
  if (ok) ok = MoveFileExW(temp.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
  // On any failure the temporary is deleted and the old file keeps its content.
  if (!ok) DeleteFileW(temp.c_str());
  return ok;
}

void RemoveStaleCommitFiles(const std::string& path) {
  const std::string prefix = CommitTempPrefix(path);
  const std::string pattern = prefix + std::string(kRandomChars, '?');
  const auto sep = prefix.find_last_of("\\/");
  // FindFirstFileW returns bare names, so the folder part of the prefix, separator included, is
  // put back before deleting; it is empty when the path has no separator.
  const std::string dir = sep == std::string::npos ? std::string() : prefix.substr(0, sep + 1);
  WIN32_FIND_DATAW found{};
  HANDLE find = FindFirstFileW(WidePath(pattern).c_str(), &found);
  if (find == INVALID_HANDLE_VALUE) return;
  do {
    // Matching folders and reparse points are skipped, never deleted.
    if (found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) continue;
    DeleteFileW(WidePath(dir + Utf16ToUtf8(found.cFileName)).c_str());
  } while (FindNextFileW(find, &found));
  FindClose(find);
}

bool AppendToFile(const std::string& path, std::string_view bytes) {
  Handle f(CreateFileW(WidePath(path).c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                       OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
  // OPEN_ALWAYS creates a missing file, and FILE_APPEND_DATA makes each write land at the end; a
  // handle that is not a disk file is refused.
  if (!f.ok() || GetFileType(f.h) != FILE_TYPE_DISK) return false;
  return WriteAll(f.h, bytes);
}

}  // namespace orvane

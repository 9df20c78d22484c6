#include "platform/windows/host_path.h"

#include <windows.h>

#include <cwchar>

namespace hostpath {
namespace {

constexpr wchar_t kLongPrefix[] = L"\\\\?\\";
constexpr wchar_t kLongUncPrefix[] = L"\\\\?\\UNC\\";
constexpr wchar_t kDevicePrefix[] = L"\\\\.\\";
constexpr std::size_t kLongPrefixLength = 4;
constexpr std::size_t kLongUncPrefixLength = 8;

bool startsWith(const wchar_t* text, const wchar_t* prefix) {
  return std::wcsncmp(text, prefix, std::wcslen(prefix)) == 0;
}

// The path as typed, in UTF-16, before GetFullPathNameW completes it.
WidePath typed;

}  // namespace

bool toWide(const char* text, wchar_t* out, std::size_t size) {
  if (size > 0x7fffffff) {
    size = 0x7fffffff;
  }
  return MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text, -1, out, static_cast<int>(size)) >
         0;
}

bool toUtf8(const wchar_t* text, char* out, std::size_t size) {
  if (size > 0x7fffffff) {
    size = 0x7fffffff;
  }
  return WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text, -1, out, static_cast<int>(size),
                             nullptr, nullptr) > 0;
}

Kind resolve(const char* path, WidePath& host) {
  if (path[0] == '\0' || !toWide(path, typed, kStorage)) {
    return Kind::kNone;
  }
  // The full path goes after the prefix, with room for its UNC form.
  wchar_t* full = host + kLongUncPrefixLength;
  const DWORD room = static_cast<DWORD>(kStorage - kLongUncPrefixLength);
  const DWORD length = GetFullPathNameW(typed, room, full, nullptr);
  if (length == 0 || length >= room) {
    return Kind::kNone;
  }
  if (startsWith(full, kDevicePrefix)) {
    return Kind::kDevice;
  }
  if (startsWith(full, kLongPrefix)) {
    std::wmemmove(host, full, length + 1);
  } else if (full[0] == L'\\' && full[1] == L'\\') {
    // \\server\share\... becomes \\?\UNC\server\share\...
    std::wmemmove(host + kLongUncPrefixLength, full + 2, length - 1);
    std::wmemcpy(host, kLongUncPrefix, kLongUncPrefixLength);
  } else {
    std::wmemmove(host + kLongPrefixLength, full, length + 1);
    std::wmemcpy(host, kLongPrefix, kLongPrefixLength);
  }
  return Kind::kFile;
}

}  // namespace hostpath

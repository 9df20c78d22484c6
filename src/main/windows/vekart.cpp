#include <windows.h>

#include <cstdio>
#include <cstring>
#include <cwchar>

#include "cli/vekart_main.h"
#include "cli/vekart_usage.h"
#include "main/windows/host_options.h"
#include "platform/wic/png_pointer_codec.h"
#include "platform/windows/host_path.h"

// The C runtime passes wildcards on as typed: vekart matches them itself, as
// DOS does.
extern "C" {
int _dowildcard = 0;
}

namespace {

// The note of the POSIX help on its shells, which the Windows help replaces
// with its own, up to the exit status.
constexpr char kPosixNote[] = "\nOn POSIX shells";
constexpr char kExitStatus[] = "\nExit status";
constexpr char kWindowsNote[] =
    "\nWildcards need no quotes in cmd.exe or PowerShell: vekart show *.\n";

// The help, with where the workbench page is: room for the help's text, far
// above its length, and for the page's full path in UTF-8.
char help[4096 + 3 * MAX_PATH];

// Puts into `page` the full path of workbench.html beside the running
// program, when it is there.
bool findPage(char (&page)[3 * MAX_PATH]) {
  wchar_t path[MAX_PATH];
  const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
  wchar_t* name = length == 0 || length >= MAX_PATH ? nullptr : std::wcsrchr(path, L'\\');
  constexpr wchar_t kPage[] = L"workbench.html";
  if (name == nullptr || static_cast<std::size_t>(name + 1 - path) + sizeof kPage / 2 > MAX_PATH) {
    return false;
  }
  std::memcpy(name + 1, kPage, sizeof kPage);
  const DWORD attributes = GetFileAttributesW(path);
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0 &&
         hostpath::toUtf8(path, page, sizeof page);
}

// The help of the hosts with PNG images, with the note for Windows shells,
// and where the workbench page is.
const char* vekartHelp() {
  const char* note = std::strstr(kVekartPosixHelp, kPosixNote);
  const char* exitStatus = note == nullptr ? nullptr : std::strstr(note, kExitStatus);
  int length = 0;
  if (exitStatus == nullptr) {
    length = std::snprintf(help, sizeof help, "%s", kVekartPosixHelp);
  } else {
    length = std::snprintf(help, sizeof help, "%.*s%s%s", static_cast<int>(note - kVekartPosixHelp),
                           kVekartPosixHelp, kWindowsNote, exitStatus);
  }
  char page[3 * MAX_PATH];
  if (length > 0 && findPage(page)) {
    std::snprintf(help + length, sizeof help - static_cast<std::size_t>(length),
                  "\nThe workbench page, to draw pointers in a web browser:\n  %s\n", page);
  }
  return help;
}

}  // namespace

int wmain(int argc, wchar_t* argv[]) {
  const char* const usage = vekartHelp();
  const HostProgram vekart = {"vekart", usage};
  const char* const* arguments = utf8Arguments(vekart, argc, argv);
  if (arguments == nullptr) {
    return 1;
  }
  int status = 0;
  if (handleHostOption(argc, arguments, vekart, status)) {
    return status;
  }
  return vekartMain(argc, arguments, usage, kPngPointerCodec);
}

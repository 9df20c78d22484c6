#include "main/dos/command_tail.h"

#include <cstdint>

#include "freestanding/ascii.h"

namespace {

// The command tail in the program segment prefix: its length, then the text,
// which ends with a carriage return.
constexpr std::uintptr_t kTailLength = 0x80;
constexpr std::uintptr_t kTailText = 0x81;
constexpr std::uint16_t kTailLimit = 127;

// A tail of 127 characters holds at most 64 arguments.
constexpr int kArgumentLimit = 1 + (kTailLimit + 1) / 2;

char tail[kTailLimit + 1];
const char* arguments[kArgumentLimit + 1];

}  // namespace

int runWithCommandTail(const char* programName, ProgramMain programMain) {
  std::uint16_t length = *reinterpret_cast<const volatile unsigned char*>(kTailLength);
  if (length > kTailLimit) {
    length = kTailLimit;
  }
  for (std::uint16_t i = 0; i < length; ++i) {
    tail[i] = *reinterpret_cast<const volatile char*>(kTailText + i);
  }
  tail[length] = '\0';

  int count = 0;
  arguments[count++] = programName;
  for (char* p = tail; *p != '\0';) {
    if (isBlankAscii(*p)) {
      *p++ = '\0';
      continue;
    }
    arguments[count++] = p;
    while (*p != '\0' && !isBlankAscii(*p)) {
      ++p;
    }
  }
  arguments[count] = nullptr;
  return programMain(count, arguments);
}

#include "convert/input_precedence.h"

#include <cstdint>

#include "filename/file_name_parts.h"
#include "filename/path_text.h"
#include "freestanding/ascii.h"
#include "freestanding/text_length.h"
#include "os/os.h"

namespace {

char withCase(char c, bool lower) {
  return lower ? lowerAscii(c) : upperAscii(c);
}

// Whether `spelling` is a readable file other than `path` itself: where names
// ignore case, every spelling opens `path`.
bool isOtherReadableFile(const char* spelling, const char* path) {
  const os::Handle handle = os::openForReading(spelling);
  if (handle == os::kNoHandle) {
    return false;
  }
  os::closeFile(handle);
  return !os::pathsNameOneFile(path, spelling);
}

}  // namespace

bool yieldsToPreferredInput(const char* path) {
  PathBuffer sibling;
  if (!copyPath(path, sibling)) {
    return false;
  }
  const char* dot = extensionOf(sibling);
  if (*dot == '\0') {
    return false;
  }
  // The first character after the dot, and the end of the path.
  const auto ext = static_cast<std::uint16_t>(dot + 1 - sibling);
  const auto length = static_cast<std::uint16_t>(textLength(sibling));

  // The spelling of the extension as a number: one bit for each letter, set
  // for lower case, the first letter the highest. Upper case sorts before lower
  // case, so the spellings that come first are exactly the smaller numbers.
  std::uint16_t letters = 0;
  std::uint16_t own = 0;
  for (std::uint16_t i = ext; i < length; ++i) {
    if (isLetterAscii(path[i])) {
      own = static_cast<std::uint16_t>(own << 1 | (isLowerAscii(path[i]) ? 1 : 0));
      ++letters;
    }
  }
  if (letters > kShortExtWidth) {
    return false;  // not an extension a search reports
  }
  for (std::uint16_t spelling = 0; spelling < own; ++spelling) {
    std::uint16_t bit = letters;
    for (std::uint16_t i = ext; i < length; ++i) {
      if (isLetterAscii(path[i])) {
        --bit;
        sibling[i] = withCase(path[i], (spelling >> bit & 1) != 0);
      }
    }
    if (isOtherReadableFile(sibling, path)) {
      return true;
    }
  }
  return false;
}

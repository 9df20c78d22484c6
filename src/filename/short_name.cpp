#include "filename/short_name.h"

#include "freestanding/ascii.h"

namespace {

// Checks one part of a name: 1 to `limit` name characters up to the end or a
// dot. Returns where the part ends, or nullptr when it is not valid.
const char* endOfValidPart(const char* text, std::size_t limit) {
  std::size_t count = 0;
  for (; text[count] != '\0' && text[count] != '.'; ++count) {
    if (count == limit || !isShortNameCharacter(static_cast<unsigned char>(text[count]))) {
      return nullptr;
    }
  }
  return count == 0 ? nullptr : text + count;
}

}  // namespace

bool isShortNameCharacter(unsigned char c) {
  if (isLetterAscii(c) || isDigitAscii(c) || c >= 128) {
    return true;
  }
  for (const char* p = kShortNamePunctuation; *p != '\0'; ++p) {
    if (c == static_cast<unsigned char>(*p)) {
      return true;
    }
  }
  return false;
}

bool isValidShortName(const char* name) {
  const char* rest = endOfValidPart(name, kShortNameWidth);
  if (rest == nullptr || *rest == '\0') {
    return rest != nullptr;
  }
  rest = endOfValidPart(rest + 1, kShortExtWidth);
  return rest != nullptr && *rest == '\0';
}

#include "filename/dos_names.h"

#include <cstddef>

#include "filename/short_name.h"
#include "freestanding/ascii.h"

namespace dosnames {
namespace {

// Fills a field from `text` up to its end or a dot; returns where it stopped.
// With `expandStar`, a '*' fills the rest of the field with '?'.
const char* fillField(char* field, std::size_t width, const char* text, bool expandStar) {
  std::size_t i = 0;
  for (; i < width && *text != '\0' && *text != '.'; ++i, ++text) {
    if (expandStar && *text == '*') {
      break;
    }
    field[i] = *text;
  }
  const char filler = (expandStar && *text == '*') ? '?' : ' ';
  for (; i < width; ++i) {
    field[i] = filler;
  }
  while (*text != '\0' && *text != '.') {
    ++text;
  }
  return text;
}

bool fieldMatches(const char* pattern, const char* field, std::size_t width) {
  for (std::size_t i = 0; i < width; ++i) {
    if (pattern[i] != '?' && upperAscii(pattern[i]) != upperAscii(field[i])) {
      return false;
    }
  }
  return true;
}

}  // namespace

bool compilePattern(const char* component, ShortPattern& pattern) {
  const char* rest = fillField(pattern.name, kShortNameWidth, component, true);
  if (*rest == '.') {
    ++rest;
  }
  rest = fillField(pattern.ext, kShortExtWidth, rest, true);
  return *rest == '\0';
}

bool matchesPattern(const ShortPattern& pattern, const char* name) {
  if (!isValidShortName(name)) {
    return false;
  }
  ShortPattern fields;
  const char* rest = fillField(fields.name, kShortNameWidth, name, false);
  fillField(fields.ext, kShortExtWidth, *rest == '.' ? rest + 1 : rest, false);
  return fieldMatches(pattern.name, fields.name, kShortNameWidth) &&
         fieldMatches(pattern.ext, fields.ext, kShortExtWidth);
}

}  // namespace dosnames

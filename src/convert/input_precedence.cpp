#include "convert/input_precedence.h"

#include <cstdint>

#include "filename/file_name_parts.h"
#include "filename/path_text.h"
#include "freestanding/ascii.h"
#include "freestanding/text_length.h"
#include "os/os.h"
#include "platform_config.h"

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

// The names of one directory's files with one extension, in any case, read
// once per search and kept in a fixed number of bits: each name with an
// upper-case letter in its extension (every spelling that can go first has
// one) sets kProbes of them. A name whose bits are not all set is certainly
// not among them; one whose bits are is opened, as it may be.
constexpr std::uint32_t kSummaryBits = std::uint32_t{platform::kNameSummaryBytes} * 8;
constexpr int kProbes = 4;
static_assert((kSummaryBits & (kSummaryBits - 1)) == 0, "the summary's bits are a power of two");

struct NameSummary {
  bool current = false;  // made during this search
  bool complete;         // its search met the match it was made for
  PathBuffer pattern;    // the directory, "*." and the extension in upper case
  std::uint8_t bits[platform::kNameSummaryBytes];
};

NameSummary summary;

// Whether the bits of `name` were all set; with `add`, sets them. They are
// taken from two hashes of it: FNV-1a, and a mix of that, odd, as the step.
bool probeName(const char* name, bool add) {
  std::uint32_t hash = 2166136261u;
  for (; *name != '\0'; ++name) {
    hash = (hash ^ static_cast<unsigned char>(*name)) * 16777619u;
  }
  std::uint32_t bit = hash;
  hash ^= hash >> 15;
  hash *= 0x2c1b3c6du;
  hash ^= hash >> 12;
  const std::uint32_t step = hash | 1;
  bool held = true;
  for (int i = 0; i < kProbes; ++i, bit += step) {
    std::uint8_t& byte = summary.bits[(bit & (kSummaryBits - 1)) >> 3];
    const auto mask = static_cast<std::uint8_t>(1u << (bit & 7));
    held = held && (byte & mask) != 0;
    if (add) {
      byte = static_cast<std::uint8_t>(byte | mask);
    }
  }
  return held;
}

bool hasUpperCaseExtension(const char* name) {
  for (const char* c = extensionOf(name); *c != '\0'; ++c) {
    if (isUpperAscii(*c)) {
      return true;
    }
  }
  return false;
}

// The search for the files that share the extension of `path` in any case,
// in its directory, into `pattern`. Returns false when it does not fit.
bool summaryPattern(const char* path, PathBuffer& pattern) {
  const char* name = finalComponent(path);
  const char* ext = extensionOf(path);
  const auto directory = static_cast<std::size_t>(name - path);
  const std::size_t extLength = textLength(ext);
  if (directory + 1 + extLength + 1 > sizeof pattern) {
    return false;
  }
  for (std::size_t i = 0; i < directory; ++i) {
    pattern[i] = path[i];
  }
  pattern[directory] = '*';
  for (std::size_t i = 0; i <= extLength; ++i) {
    pattern[directory + 1 + i] = upperAscii(ext[i]);
  }
  return true;
}

bool samePattern(const PathBuffer& a, const PathBuffer& b) {
  std::size_t i = 0;
  for (; a[i] == b[i]; ++i) {
    if (a[i] == '\0') {
      return true;
    }
  }
  return false;
}

// Makes the summary of the names that may go before `path`, unless this
// search made it already. Returns false when there is none to go by: then
// every spelling is opened.
bool summarise(const char* path) {
  PathBuffer pattern;
  if (!summaryPattern(path, pattern)) {
    return false;
  }
  if (summary.current && samePattern(summary.pattern, pattern)) {
    return summary.complete;
  }
  copyPath(pattern, summary.pattern);
  for (std::uint8_t& byte : summary.bits) {
    byte = 0;
  }
  summary.current = true;
  summary.complete = false;
  const char* own = finalComponent(path);
  os::FindRecord record;
  for (bool found = os::findFirst(pattern, record); found; found = os::findNext(record)) {
    if (hasUpperCaseExtension(record.name)) {
      probeName(record.name, true);
    }
    // A search that could not be made, or that missed the match itself, is
    // nothing to go by.
    summary.complete = summary.complete || equalIgnoringAsciiCase(record.name, own);
  }
  os::findClose(record);
  return summary.complete;
}

}  // namespace

void beginInputSearch() {
  summary.current = false;
}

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
  if (letters > kShortExtWidth || own == 0) {
    return false;  // not an extension a search reports, or one that goes first
  }
  const bool summarised = summarise(path);
  const char* name = finalComponent(sibling);
  for (std::uint16_t spelling = 0; spelling < own; ++spelling) {
    std::uint16_t bit = letters;
    for (std::uint16_t i = ext; i < length; ++i) {
      if (isLetterAscii(path[i])) {
        --bit;
        sibling[i] = withCase(path[i], (spelling >> bit & 1) != 0);
      }
    }
    if ((!summarised || probeName(name, false)) && isOtherReadableFile(sibling, path)) {
      return true;
    }
  }
  return false;
}

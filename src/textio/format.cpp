#include "textio/format.h"

namespace {

void putText(TextWriter& out, const char* text) {
  while (*text != '\0') {
    out.put(*text++);
  }
}

// The value in `kBase` with at least `width` digits (1 to 9), padded with zeros.
template <std::uint16_t kBase>
void putUnsigned(TextWriter& out, std::uint32_t value, std::uint16_t width = 1) {
  char digits[10];  // 4294967295 has ten decimal digits
  std::uint16_t first = sizeof digits;
  do {
    digits[--first] = "0123456789abcdef"[value % kBase];
    value /= kBase;
  } while (value != 0 || sizeof digits - first < width);
  out.putRun(digits + first, static_cast<std::uint16_t>(sizeof digits - first));
}

void putSigned(TextWriter& out, std::uint16_t word) {
  if (word & 0x8000u) {
    out.put('-');
    word = static_cast<std::uint16_t>(0u - word);
  }
  putUnsigned<10>(out, word);
}

// The conversion that `directive`, the text after a '%', begins with: 's', 'd', 'x'
// or 'u' (for %lu), with its width in digits and its length; '\0' for none.
char conversionOf(const char* directive, std::uint16_t& width, std::uint16_t& length) {
  width = 1;
  length = 1;
  if (directive[0] == 's' || directive[0] == 'd' || directive[0] == 'x') {
    return directive[0];
  }
  length = 2;
  if (directive[0] == 'l' && directive[1] == 'u') {
    return 'u';
  }
  if (directive[0] == '0' && directive[1] >= '1' && directive[1] <= '9' && directive[2] == 'x') {
    width = static_cast<std::uint16_t>(directive[1] - '0');
    length = 3;
    return 'x';
  }
  return '\0';
}

}  // namespace

void printArgs(TextWriter& out, const char* format, const FormatArg* args, std::size_t count) {
  std::size_t next = 0;
  for (const char* p = format; *p != '\0'; ++p) {
    std::uint16_t run = 0;
    while (p[run] != '\0' && p[run] != '%' && p[run] != '\n') {
      ++run;
    }
    if (run != 0) {
      out.putRun(p, run);
      p += run;
      if (*p == '\0') {
        break;
      }
    }
    std::uint16_t width = 1;
    std::uint16_t length = 0;
    const char conversion = *p == '%' ? conversionOf(p + 1, width, length) : '\0';
    if (conversion == '\0') {
      // A line feed. '%' is no escape: before any other character, '%' too, it
      // stands as it is (a DOS quirk, kept on purpose).
      out.put(*p);
      continue;
    }
    p += length;
    if (next == count) {
      continue;
    }
    const FormatArg& arg = args[next++];
    if (conversion == 's') {
      putText(out, arg.text());
    } else if (conversion == 'd') {
      putSigned(out, arg.word());
    } else if (conversion == 'u') {
      putUnsigned<10>(out, arg.value());
    } else {
      putUnsigned<16>(out, arg.word(), width);
    }
  }
  out.endPrint();
}

void endWithReason(TextWriter& out, const char* reason) {
  print(out, reason != nullptr ? ": %s.\n" : ".\n", reason);
}

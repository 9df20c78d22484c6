#include "textio/format.h"

namespace {

void putText(TextWriter& out, const char* text) {
  while (*text != '\0') {
    out.put(*text++);
  }
}

template <std::uint16_t kBase>
void putUnsigned(TextWriter& out, std::uint16_t value) {
  char digits[5];  // 65535 has five decimal digits, 0xffff four hexadecimal ones
  std::uint16_t first = sizeof digits;
  do {
    digits[--first] = "0123456789abcdef"[value % kBase];
    value = static_cast<std::uint16_t>(value / kBase);
  } while (value != 0);
  out.putRun(digits + first, static_cast<std::uint16_t>(sizeof digits - first));
}

void putSigned(TextWriter& out, std::uint16_t word) {
  if (word & 0x8000u) {
    out.put('-');
    word = static_cast<std::uint16_t>(0u - word);
  }
  putUnsigned<10>(out, word);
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
    const char conversion = *p == '%' ? p[1] : '\0';
    if (conversion != 's' && conversion != 'd' && conversion != 'x') {
      // '%' is no escape: before any other character, '%' too, it stands as it
      // is (a DOS quirk, kept on purpose).
      out.put(*p);
      continue;
    }
    ++p;
    if (next == count) {
      continue;
    }
    const FormatArg& arg = args[next++];
    if (conversion == 's') {
      putText(out, arg.text());
    } else if (conversion == 'd') {
      putSigned(out, arg.word());
    } else {
      putUnsigned<16>(out, arg.word());
    }
  }
  out.endPrint();
}

#include "textio/decimal_scan.h"

namespace {

// A number ends after this many characters, its sign included (a DOS quirk,
// kept on purpose).
constexpr std::uint16_t kWidthLimit = 32767;

bool isDigit(int c) {
  return c >= '0' && c <= '9';
}

}  // namespace

bool isScanWhiteSpace(int c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

void skipWhiteSpace(TextReader& in) {
  while (isScanWhiteSpace(in.peek())) {
    in.advance();
  }
}

bool scanDecimalWord(TextReader& in, std::uint16_t& word) {
  skipWhiteSpace(in);
  int c = in.peek();
  std::uint16_t width = 0;
  const bool negative = c == '-';
  if (c == '-' || c == '+') {
    in.advance();
    ++width;
    c = in.peek();
    if (!isDigit(c)) {
      return false;
    }
  }
  if (!isDigit(c)) {
    return false;
  }

  // The low 16 bits of the saturated 32-bit values 0x7fffffff and -0x80000000.
  constexpr std::uint16_t kOverflowWord = 0xffffu;
  constexpr std::uint16_t kNegativeOverflowWord = 0x0000u;
  constexpr std::uint32_t kLastSafe = 0xffffffffu / 10;
  constexpr std::uint32_t kLastSafeDigit = 0xffffffffu % 10;

  std::uint32_t magnitude = 0;
  while (width < kWidthLimit && isDigit(c)) {
    in.advance();
    ++width;
    const std::uint32_t digit = static_cast<std::uint32_t>(c - '0');
    if (magnitude > kLastSafe || (magnitude == kLastSafe && digit > kLastSafeDigit)) {
      word = negative ? kNegativeOverflowWord : kOverflowWord;
      return true;
    }
    magnitude = magnitude * 10 + digit;
    c = in.peek();
  }
  const std::uint32_t value = negative ? 0u - magnitude : magnitude;
  word = static_cast<std::uint16_t>(value & 0xffffu);
  return true;
}

#include "textio/decimal_scan.h"

#include "freestanding/ascii.h"

namespace {

// A number ends after this many characters, its sign included (a DOS quirk,
// kept on purpose).
constexpr std::uint16_t kWidthLimit = 32767;

// The numbers of %d: a magnitude of 32 bits, the value taken modulo 2^32.
constexpr NumberRange kScanfDecimal = {0xffffffffu, true, PastLargest::kEnds, 10};

// The text of one number: it ends after kWidthLimit characters.
class NumberText {
 public:
  explicit NumberText(TextReader& in) : in_(in) {}

  int peek() {
    const int c = in_.peek();
    return width_ < kWidthLimit ? c : TextReader::kEnd;
  }

  void advance() {
    in_.advance();
    ++width_;
  }

 private:
  TextReader& in_;
  std::uint16_t width_ = 0;
};

// The value of `c` as a digit of `base`, or -1.
int digitValue(int c, std::uint8_t base) {
  int value = -1;
  if (isDigitAscii(c)) {
    value = c - '0';
  } else if (isLetterAscii(c)) {
    value = lowerAscii(static_cast<char>(c)) - 'a' + 10;
  }
  return value < base ? value : -1;
}

}  // namespace

NumberScanner::Step NumberScanner::take(int c) {
  const bool sign = signAllowed_ && (c == '-' || c == '+');
  signAllowed_ = false;
  if (sign) {
    number_.negative = c == '-';
    return Step::kTaken;
  }
  const int digit = digitValue(c, range_.base);
  const auto value = static_cast<std::uint32_t>(digit);
  if (digit < 0) {
    return Step::kNotTaken;
  }
  if (scan_ == NumberScan::kPastLargest) {
    return Step::kTaken;  // saturated: the digit changes nothing
  }
  std::uint32_t& magnitude = number_.magnitude;
  if (value > range_.largest || magnitude > (range_.largest - value) / range_.base) {
    scan_ = NumberScan::kPastLargest;
    magnitude = range_.largest + 1;
    return range_.pastLargest == PastLargest::kEnds ? Step::kLastTaken : Step::kTaken;
  }
  scan_ = NumberScan::kInRange;
  magnitude = magnitude * range_.base + value;
  return Step::kTaken;
}

NumberScan NumberScanner::result(ScannedNumber& number) const {
  if (scan_ != NumberScan::kNoNumber) {
    number = number_;
  }
  return scan_;
}

void skipWhiteSpace(TextReader& in) {
  while (isWhiteSpaceAscii(in.peek())) {
    in.advance();
  }
}

bool scanDecimalWord(TextReader& in, std::uint16_t& word) {
  skipWhiteSpace(in);
  NumberText text(in);
  ScannedNumber number;
  const NumberScan scan = scanNumber(text, kScanfDecimal, number);
  if (scan == NumberScan::kNoNumber) {
    return false;
  }
  // The low 16 bits of the saturated 32-bit values 0x7fffffff and -0x80000000.
  constexpr std::uint16_t kOverflowWord = 0xffffu;
  constexpr std::uint16_t kNegativeOverflowWord = 0x0000u;
  if (scan == NumberScan::kPastLargest) {
    word = number.negative ? kNegativeOverflowWord : kOverflowWord;
    return true;
  }
  const std::uint32_t value = number.negative ? 0u - number.magnitude : number.magnitude;
  word = static_cast<std::uint16_t>(value & 0xffffu);
  return true;
}

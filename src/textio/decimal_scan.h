// Scanning integers in text: the one scanner of every number the programs
// read, with the range of its kind, and the formatted scan (%d) of a cursor
// file's values on top of it.
#ifndef VEK2C_TEXTIO_DECIMAL_SCAN_H
#define VEK2C_TEXTIO_DECIMAL_SCAN_H

#include <cstddef>
#include <cstdint>

#include "textio/text_reader.h"

// Text in memory, text[0, size), read a byte at a time as a TextReader reads a
// file.
class MemoryText {
 public:
  MemoryText(const unsigned char* text, std::size_t size) : at_(text), end_(text + size) {}

  int peek() const { return at_ != end_ ? *at_ : TextReader::kEnd; }
  void advance() { ++at_; }
  bool atEnd() const { return at_ == end_; }

 private:
  const unsigned char* at_;
  const unsigned char* end_;
};

// How a number whose magnitude passes the largest that its range takes ends.
enum class PastLargest : std::uint8_t {
  kEnds,       // at the digit that carries it past, which is consumed
  kSaturates,  // after the rest of its digits, its magnitude one past the largest
};

// The numbers of one kind.
struct NumberRange {
  std::uint32_t largest;  // the largest magnitude
  bool takesSign;         // whether a '-' or '+' may come first
  PastLargest pastLargest;
  std::uint8_t base;  // 10, or 16 for the digits 0 to 9, a to f and A to F
};

enum class NumberScan : std::uint8_t { kNoNumber, kInRange, kPastLargest };

struct ScannedNumber {
  bool negative;
  std::uint32_t magnitude;
};

// The scan of one number, a byte at a time: an optional sign where the range
// takes one, then digits.
class NumberScanner {
 public:
  enum class Step : std::uint8_t {
    kTaken,      // the byte belongs to the number
    kLastTaken,  // it belongs to the number, which ends with it
    kNotTaken,   // the number ended before it
  };

  explicit NumberScanner(const NumberRange& range) : range_(range), signAllowed_(range.takesSign) {}

  // Takes the next byte, or TextReader::kEnd at the end of the text.
  Step take(int c);

  // What the bytes taken hold.
  NumberScan result(ScannedNumber& number) const;

 private:
  const NumberRange& range_;
  bool signAllowed_;
  NumberScan scan_ = NumberScan::kNoNumber;
  ScannedNumber number_ = {false, 0};
};

// Reads a number at the start of `in` (a TextReader or a MemoryText). Returns
// kNoNumber, storing nothing, when no digit comes first or follows the sign
// (the sign is consumed). The number ends at its first byte that is no digit,
// at the end of the text, or as `range` says where its magnitude passes the
// largest (kPastLargest).
template <typename Text>
NumberScan scanNumber(Text& in, const NumberRange& range, ScannedNumber& number) {
  NumberScanner scanner(range);
  for (;;) {
    const NumberScanner::Step step = scanner.take(in.peek());
    if (step == NumberScanner::Step::kNotTaken) {
      break;
    }
    in.advance();
    if (step == NumberScanner::Step::kLastTaken) {
      break;
    }
  }
  return scanner.result(number);
}

void skipWhiteSpace(TextReader& in);

// Skips white space, then reads an optional sign and decimal digits. Returns
// false, storing nothing, at the end of the data, at a character that cannot
// begin a number, or after a sign not directly followed by a digit (the sign is
// consumed). A number ends at its first non-digit, after 32767 characters, or
// at the digit that carries it past 32 bits (consumed; the value saturates to
// the largest or smallest 32-bit value). The word gets the low 16 bits.
bool scanDecimalWord(TextReader& in, std::uint16_t& word);

#endif  // VEK2C_TEXTIO_DECIMAL_SCAN_H

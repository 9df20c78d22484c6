// A deliberately plain reading of a cursor file's values, written apart from
// the program's own reader so that the fuzz targets can hold one against the
// other: text mode first, then each value by the rules of %d on 16 bits.
#ifndef VEK2C_FUZZ_REFERENCE_READER_H
#define VEK2C_FUZZ_REFERENCE_READER_H

#include <cstdint>
#include <string>
#include <vector>

inline std::vector<std::uint16_t> referenceValues(const std::string& file) {
  std::string text;
  for (char c : file) {
    if (c == '\x1a') {
      break;
    }
    if (c != '\r') {
      text += c;
    }
  }
  auto isSpace = [&](std::size_t i) {
    return i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'));
  };
  auto isDigit = [&](std::size_t i) { return i < text.size() && text[i] >= '0' && text[i] <= '9'; };

  std::vector<std::uint16_t> values;
  std::size_t i = 0;
  while (values.size() < 34) {
    if (!values.empty()) {
      while (isSpace(i)) {
        ++i;
      }
      if (i < text.size() && text[i] == '\0') {
        ++i;
      }
    }
    while (isSpace(i)) {
      ++i;
    }
    std::size_t width = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
      negative = text[i] == '-';
      ++i;
      ++width;
    }
    if (!isDigit(i)) {
      break;
    }
    unsigned long long magnitude = 0;
    bool overflow = false;
    while (width < 32767 && isDigit(i)) {
      magnitude = magnitude * 10 + static_cast<unsigned>(text[i] - '0');
      ++i;
      ++width;
      if (magnitude > 0xffffffffull) {
        overflow = true;
        break;
      }
    }
    long long value =
        negative ? -static_cast<long long>(magnitude) : static_cast<long long>(magnitude);
    if (overflow) {
      value = negative ? -2147483648ll : 2147483647ll;
    }
    values.push_back(static_cast<std::uint16_t>(static_cast<unsigned long long>(value) & 0xffffu));
  }
  return values;
}

#endif  // VEK2C_FUZZ_REFERENCE_READER_H

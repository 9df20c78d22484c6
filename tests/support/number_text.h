// Cursor file text for tests: consecutive numbers, each followed by a separator.
#ifndef VEK2C_TESTS_SUPPORT_NUMBER_TEXT_H
#define VEK2C_TESTS_SUPPORT_NUMBER_TEXT_H

#include <string>

inline std::string numbers(int from, int count, const std::string& separator) {
  std::string text;
  for (int i = 0; i < count; ++i) {
    text += std::to_string(from + i) + separator;
  }
  return text;
}

#endif  // VEK2C_TESTS_SUPPORT_NUMBER_TEXT_H

// Letter case of the ASCII letters, the only ones whose case DOS names and the
// programs' command words ignore; every other byte stays as it is.
#ifndef VEK2C_FREESTANDING_ASCII_H
#define VEK2C_FREESTANDING_ASCII_H

inline bool isLowerAscii(char c) {
  return c >= 'a' && c <= 'z';
}

inline bool isUpperAscii(char c) {
  return c >= 'A' && c <= 'Z';
}

inline char upperAscii(char c) {
  return isLowerAscii(c) ? static_cast<char>(c - 'a' + 'A') : c;
}

inline char lowerAscii(char c) {
  return isUpperAscii(c) ? static_cast<char>(c - 'A' + 'a') : c;
}

// Whether two zero-terminated texts are equal when letter case is ignored.
inline bool equalIgnoringAsciiCase(const char* a, const char* b) {
  for (; *a != '\0' && upperAscii(*a) == upperAscii(*b); ++a, ++b) {
  }
  return *a == *b;
}

#endif  // VEK2C_FREESTANDING_ASCII_H

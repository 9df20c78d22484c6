// The ASCII character classes the programs know: letters and their case, the
// only one that DOS names and the programs' command words ignore (every other
// byte stays as it is), digits and white space. Each test takes a character or
// a byte; -1, the end of a text to its readers, is of no class.
#ifndef VEK2C_FREESTANDING_ASCII_H
#define VEK2C_FREESTANDING_ASCII_H

inline bool isLowerAscii(char c) {
  return c >= 'a' && c <= 'z';
}

inline bool isUpperAscii(char c) {
  return c >= 'A' && c <= 'Z';
}

inline bool isLetterAscii(char c) {
  return isLowerAscii(c) || isUpperAscii(c);
}

inline bool isDigitAscii(char c) {
  return c >= '0' && c <= '9';
}

// A blank or a tab: what parts the words of a line.
inline bool isBlankAscii(char c) {
  return c == ' ' || c == '\t';
}

// A blank, or one of the controls tab, line feed, vertical tab, form feed and
// carriage return: the white space of C's isspace.
inline bool isWhiteSpaceAscii(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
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

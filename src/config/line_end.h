// How a text stream stores the end of a line.
#ifndef VEK2C_CONFIG_LINE_END_H
#define VEK2C_CONFIG_LINE_END_H

enum class LineEnd : unsigned char {
  kCrLf,  // DOS text mode
  kLf,    // POSIX text
};

#endif  // VEK2C_CONFIG_LINE_END_H

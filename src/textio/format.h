// The formatted print of the program's texts, with the conversions %s, %d and
// %x on 16-bit values whatever the host's int width.
#ifndef VEK2C_TEXTIO_FORMAT_H
#define VEK2C_TEXTIO_FORMAT_H

#include <cstddef>
#include <cstdint>

#include "textio/text_writer.h"

// One value for a conversion: a string for %s, a 16-bit word for %d and %x.
// Only these types convert, so a host-width int cannot slip in.
class FormatArg {
 public:
  constexpr FormatArg() = default;
  constexpr FormatArg(const char* text) : text_(text) {}  // NOLINT: implicit on purpose
  constexpr FormatArg(std::int16_t value) : word_(static_cast<std::uint16_t>(value)) {}  // NOLINT
  constexpr FormatArg(std::uint16_t word) : word_(word) {}                               // NOLINT

  const char* text() const { return text_; }
  std::uint16_t word() const { return word_; }

 private:
  const char* text_ = "";
  std::uint16_t word_ = 0;
};

// Writes `format` with args[0..count) in place of its conversions: %s inserts
// the text byte for byte, %d the word as signed decimal, %x the word as
// lower-case hexadecimal. A conversion without a value inserts nothing.
void printArgs(TextWriter& out, const char* format, const FormatArg* args, std::size_t count);

template <typename... Args>
void print(TextWriter& out, const char* format, Args... args) {
  const FormatArg list[] = {FormatArg(args)..., FormatArg()};
  printArgs(out, format, list, sizeof...(Args));
}

#endif  // VEK2C_TEXTIO_FORMAT_H

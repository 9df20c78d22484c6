// The formatted print of the program's texts, with the conversions %s, %d and
// %x on 16-bit values whatever the host's int width, %lu on 32-bit values.
#ifndef VEK2C_TEXTIO_FORMAT_H
#define VEK2C_TEXTIO_FORMAT_H

#include <cstddef>
#include <cstdint>

#include "textio/text_writer.h"

// One value for a conversion: a string for %s, a 16-bit word for %d and %x, a
// 32-bit value for %lu. Only these types convert, so a host-width int cannot
// slip in.
class FormatArg {
 public:
  constexpr FormatArg() = default;
  constexpr FormatArg(const char* text) : text_(text) {}  // NOLINT: implicit on purpose
  constexpr FormatArg(std::int16_t value) : value_(static_cast<std::uint16_t>(value)) {}  // NOLINT
  constexpr FormatArg(std::uint16_t word) : value_(word) {}                               // NOLINT
  constexpr FormatArg(std::uint32_t value) : value_(value) {}                             // NOLINT

  const char* text() const { return text_; }
  std::uint16_t word() const { return static_cast<std::uint16_t>(value_); }
  std::uint32_t value() const { return value_; }

 private:
  const char* text_ = "";
  std::uint32_t value_ = 0;
};

// Writes `format` with args[0..count) in place of its conversions: %s inserts
// the text byte for byte, %d the word as signed decimal, %x the word as
// lower-case hexadecimal (%0Nx: at least N digits, N from 1 to 9, padded with
// zeros), %lu the 32-bit value as unsigned decimal. A conversion without a
// value inserts nothing.
void printArgs(TextWriter& out, const char* format, const FormatArg* args, std::size_t count);

template <typename... Args>
void print(TextWriter& out, const char* format, Args... args) {
  const FormatArg list[] = {FormatArg(args)..., FormatArg()};
  printArgs(out, format, list, sizeof...(Args));
}

// Ends a message's sentence and its line: with ": REASON." where there is a
// reason (not nullptr), else with ".".
void endWithReason(TextWriter& out, const char* reason);

// A text printed into a fixed buffer, always zero-terminated: what does not
// fit is cut off.
class PrintedText {
 public:
  // `text` has room for `size` bytes (1 to 65536), its terminating zero
  // included; it starts empty.
  PrintedText(char* text, std::size_t size)
      : text_(text),
        out_(os::kNoHandle, text, static_cast<std::uint16_t>(size - 1),
             TextWriter::Flushing::kNever, LineEnd::kLf) {
    *text_ = '\0';
  }

  // Adds to the text.
  template <typename... Args>
  void print(const char* format, Args... args) {
    ::print(out_, format, args...);
    text_[out_.length()] = '\0';
  }

  // Adds what `write` puts on the writer it is given.
  template <typename Write>
  void write(Write write) {
    write(out_);
    text_[out_.length()] = '\0';
  }

 private:
  char* text_;
  TextWriter out_;
};

#endif  // VEK2C_TEXTIO_FORMAT_H

// The tokens of C source text, enough to find an initialiser: identifiers,
// numbers and single punctuation characters. Comments, string and character
// literals and white space are skipped; a Ctrl-Z ends the text.
#ifndef VEK2C_POINTER_C_TOKENS_H
#define VEK2C_POINTER_C_TOKENS_H

#include <cstddef>
#include <cstdint>

// A letter, a digit or an underscore: a character of an identifier.
bool isIdentifierPart(unsigned char c);

class CTokens {
 public:
  enum class Kind : std::uint8_t { kEnd, kIdentifier, kNumber, kPunctuator };

  CTokens(const unsigned char* text, std::size_t size);

  // The current token.
  Kind kind() const { return kind_; }
  const unsigned char* text() const { return text_ + start_; }
  std::size_t length() const { return position_ - start_; }
  std::uint16_t line() const { return tokenLine_; }

  bool is(Kind kind, const char* spelling) const;
  bool isPunctuator(char c) const;

  void advance();

 private:
  void skipSpaceAndComments();
  void skipLiteral(unsigned char quote);
  void countLine(unsigned char c);

  const unsigned char* text_;
  std::size_t size_;
  std::size_t start_ = 0;
  std::size_t position_ = 0;
  std::uint16_t line_ = 1;
  std::uint16_t tokenLine_ = 1;
  Kind kind_ = Kind::kEnd;
};

#endif  // VEK2C_POINTER_C_TOKENS_H

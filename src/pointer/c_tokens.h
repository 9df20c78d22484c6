// The tokens of C source text, enough to find an initialiser: identifiers,
// numbers and single punctuation characters. Comments, string and character
// literals and white space are skipped; a Ctrl-Z ends the text. The text comes
// in blocks of any size, so that no buffer need hold it: a token or a comment
// may run across blocks.
#ifndef VEK2C_POINTER_C_TOKENS_H
#define VEK2C_POINTER_C_TOKENS_H

#include <cstddef>
#include <cstdint>

// A letter, a digit or an underscore: a character of an identifier.
bool isIdentifierPart(unsigned char c);

class CTokens {
 public:
  enum class Kind : std::uint8_t { kEnd, kIdentifier, kNumber, kPunctuator };

  // The characters of a token that are kept; length() counts them all.
  static constexpr std::uint16_t kTokenRoom = 64;

  // Takes bytes from `bytes` on, moving it past each one taken, until a token
  // is complete or `end` is reached. Returns true when a token is complete:
  // it is the current token until the next call.
  bool scan(const unsigned char*& bytes, const unsigned char* end);
  // At the end of the text: returns true when it completes a token, else
  // makes the current token kEnd and returns false.
  bool scanEnd();

  // The next identifier may be a declarator as vek2c writes it: "cursor" and
  // a DOS file name, whose characters C does not all allow in identifiers.
  void expectDeclarator() { declarator_ = true; }

  // The current token.
  Kind kind() const { return kind_; }
  const unsigned char* text() const { return text_; }
  std::uint16_t length() const { return length_; }  // saturates at 65535
  std::uint16_t line() const { return tokenLine_; }

  bool is(Kind kind, const char* spelling) const;
  bool isPunctuator(char c) const;

 private:
  enum class State : std::uint8_t {
    kBetween,
    kWord,
    kSlash,
    kBlockComment,
    kBlockCommentStar,
    kLineComment,
    kLiteral,
    kLiteralEscape,
    kEnded,
  };

  bool complete();
  void begin(Kind kind, unsigned char c);
  void keep(unsigned char c);
  bool continuesWord(unsigned char c) const;
  void countLine(unsigned char c);

  std::uint16_t length_ = 0;
  std::uint16_t line_ = 1;
  std::uint16_t tokenLine_ = 1;
  Kind kind_ = Kind::kEnd;
  State state_ = State::kBetween;
  unsigned char quote_ = 0;
  bool declarator_ = false;
  bool identifierWord_ = false;  // the word so far is an identifier
  bool declaratorWord_ = false;  // or may be vek2c's declarator
  unsigned char text_[kTokenRoom];
};

#endif  // VEK2C_POINTER_C_TOKENS_H

#include "pointer/c_tokens.h"

#include "freestanding/ascii.h"
#include "textio/dos_text.h"

namespace {

constexpr std::uint16_t kLineLimit = 32767;  // line numbers are printed as 16-bit signed values

bool isIdentifierStart(unsigned char c) {
  return isLetterAscii(c) || c == '_';
}

}  // namespace

bool isIdentifierPart(unsigned char c) {
  return isIdentifierStart(c) || isDigitAscii(c);
}

CTokens::CTokens(const unsigned char* text, std::size_t size)
    : text_(text), size_(dosTextLength(text, size)) {
  advance();
}

bool CTokens::is(Kind kind, const char* spelling) const {
  if (kind_ != kind) {
    return false;
  }
  std::size_t i = 0;
  for (; spelling[i] != '\0'; ++i) {
    if (i == length() || text()[i] != static_cast<unsigned char>(spelling[i])) {
      return false;
    }
  }
  return i == length();
}

bool CTokens::isPunctuator(char c) const {
  return kind_ == Kind::kPunctuator && *text() == static_cast<unsigned char>(c);
}

void CTokens::countLine(unsigned char c) {
  if (c == '\n' && line_ < kLineLimit) {
    ++line_;
  }
}

void CTokens::skipLiteral(unsigned char quote) {
  ++position_;
  while (position_ < size_ && text_[position_] != quote && text_[position_] != '\n') {
    if (text_[position_] == '\\' && position_ + 1 < size_) {
      ++position_;
      countLine(text_[position_]);
    }
    ++position_;
  }
  if (position_ < size_ && text_[position_] == quote) {
    ++position_;
  }
}

void CTokens::skipSpaceAndComments() {
  while (position_ < size_) {
    const unsigned char c = text_[position_];
    const unsigned char following = position_ + 1 < size_ ? text_[position_ + 1] : 0;
    if (isWhiteSpaceAscii(c)) {
      countLine(c);
      ++position_;
    } else if (c == '/' && following == '*') {
      position_ += 2;
      while (position_ < size_ &&
             !(text_[position_] == '*' && position_ + 1 < size_ && text_[position_ + 1] == '/')) {
        countLine(text_[position_++]);
      }
      position_ = position_ < size_ ? position_ + 2 : size_;
    } else if (c == '/' && following == '/') {
      while (position_ < size_ && text_[position_] != '\n') {
        ++position_;
      }
    } else if (c == '"' || c == '\'') {
      skipLiteral(c);
    } else {
      return;
    }
  }
}

void CTokens::advance() {
  skipSpaceAndComments();
  start_ = position_;
  tokenLine_ = line_;
  if (position_ == size_) {
    kind_ = Kind::kEnd;
    return;
  }
  const unsigned char c = text_[position_++];
  if (isIdentifierStart(c) || isDigitAscii(c)) {
    kind_ = isDigitAscii(c) ? Kind::kNumber : Kind::kIdentifier;
    while (position_ < size_ && isIdentifierPart(text_[position_])) {
      ++position_;
    }
  } else {
    kind_ = Kind::kPunctuator;
  }
}

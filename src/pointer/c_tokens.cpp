#include "pointer/c_tokens.h"

#include "filename/short_name.h"
#include "freestanding/ascii.h"
#include "textio/dos_text.h"

namespace {

constexpr std::uint16_t kLineLimit = 32767;  // line numbers are printed as 16-bit signed values

// vek2c's declarators: this prefix, then the name of the file, up to 8
// characters.
constexpr char kDeclaratorPrefix[] = "cursor";
constexpr std::uint16_t kPrefixLength = sizeof kDeclaratorPrefix - 1;
constexpr std::uint16_t kLongestDeclarator = kPrefixLength + kShortNameWidth;

bool isIdentifierStart(unsigned char c) {
  return isLetterAscii(c) || c == '_';
}

// Whether text[0, length), of which up to kTokenRoom bytes are kept, starts
// with `spelling`, or with `whole`, is `spelling`.
bool spells(const unsigned char* text, std::uint16_t length, const char* spelling, bool whole) {
  std::size_t i = 0;
  for (; spelling[i] != '\0'; ++i) {
    if (i == length || i == CTokens::kTokenRoom ||
        text[i] != static_cast<unsigned char>(spelling[i])) {
      return false;
    }
  }
  return !whole || i == length;
}

}  // namespace

bool isIdentifierPart(unsigned char c) {
  return isIdentifierStart(c) || isDigitAscii(c);
}

bool CTokens::is(Kind kind, const char* spelling) const {
  return kind_ == kind && spells(text_, length_, spelling, true);
}

bool CTokens::isPunctuator(char c) const {
  return kind_ == Kind::kPunctuator && text_[0] == static_cast<unsigned char>(c);
}

void CTokens::countLine(unsigned char c) {
  if (c == '\n' && line_ < kLineLimit) {
    ++line_;
  }
}

void CTokens::begin(Kind kind, unsigned char c) {
  kind_ = kind;
  length_ = 0;
  tokenLine_ = line_;
  identifierWord_ = true;
  declaratorWord_ = declarator_ && kind == Kind::kIdentifier;
  keep(c);
}

void CTokens::keep(unsigned char c) {
  if (length_ < kPrefixLength) {
    declaratorWord_ =
        declaratorWord_ && c == static_cast<unsigned char>(kDeclaratorPrefix[length_]);
  }
  if (length_ < kTokenRoom) {
    text_[length_] = c;
  }
  if (length_ < 0xffffu) {
    ++length_;
  }
  identifierWord_ = identifierWord_ && isIdentifierPart(c);
}

// An identifier, or where a declarator is expected, also vek2c's: "cursor"
// and up to 8 characters of a DOS name.
bool CTokens::continuesWord(unsigned char c) const {
  return (identifierWord_ && isIdentifierPart(c)) ||
         (declaratorWord_ && length_ >= kPrefixLength && length_ < kLongestDeclarator &&
          isShortNameCharacter(c));
}

bool CTokens::scan(const unsigned char*& bytes, const unsigned char* end) {
  for (; bytes != end; ++bytes) {
    const unsigned char c = *bytes;
    const State state = state_;
    if (c == kCtrlZ && state != State::kWord && state != State::kSlash) {
      state_ = State::kEnded;
    }
    switch (state_) {
      case State::kBetween:
        if (isWhiteSpaceAscii(c)) {
          countLine(c);
        } else if (c == '/') {
          state_ = State::kSlash;
        } else if (c == '"' || c == '\'') {
          quote_ = c;
          state_ = State::kLiteral;
        } else if (isIdentifierPart(c)) {
          begin(isDigitAscii(c) ? Kind::kNumber : Kind::kIdentifier, c);
          state_ = State::kWord;
        } else {
          begin(Kind::kPunctuator, c);
          ++bytes;
          return complete();
        }
        break;
      case State::kWord:
        if (!continuesWord(c)) {
          state_ = State::kBetween;
          return complete();
        }
        keep(c);
        break;
      case State::kSlash:
        if (c != '*' && c != '/') {
          begin(Kind::kPunctuator, '/');
          state_ = State::kBetween;
          return complete();
        }
        state_ = c == '*' ? State::kBlockComment : State::kLineComment;
        break;
      case State::kBlockCommentStar:
        if (c == '/') {
          state_ = State::kBetween;
          break;
        }
        [[fallthrough]];
      case State::kBlockComment:
        countLine(c);
        state_ = c == '*' ? State::kBlockCommentStar : State::kBlockComment;
        break;
      case State::kLiteral:
      case State::kLineComment:
        // A line end ends either, and is counted as white space.
        if (c == '\n') {
          countLine(c);
          state_ = State::kBetween;
        } else if (state_ == State::kLiteral && c == quote_) {
          state_ = State::kBetween;
        } else if (state_ == State::kLiteral && c == '\\') {
          state_ = State::kLiteralEscape;
        }
        break;
      case State::kLiteralEscape:
        countLine(c);
        state_ = State::kLiteral;
        break;
      case State::kEnded:
        bytes = end;
        return false;
    }
  }
  return false;
}

bool CTokens::complete() {
  declarator_ = false;
  return true;
}

bool CTokens::scanEnd() {
  const State state = state_;
  state_ = State::kEnded;
  declarator_ = false;
  if (state == State::kWord) {
    return true;
  }
  if (state == State::kSlash) {
    begin(Kind::kPunctuator, '/');
    return true;
  }
  kind_ = Kind::kEnd;
  length_ = 0;
  tokenLine_ = line_;
  return false;
}

#include "pointer/pointer_source_reader.h"

#include "pointer/c_tokens.h"
#include "textio/decimal_scan.h"
#include "textio/format.h"

namespace {

using Kind = CTokens::Kind;

constexpr std::uint16_t kHotSpotValues = 2;

InitialiserResult problemAt(InitialiserProblem problem, const CTokens& tokens) {
  return {problem, tokens.line(), 0};
}

// An integer constant with an optional minus, from `lowest` (at most 0) to
// `highest`: 0, decimal without a leading zero, or 0x hexadecimal. Stored as
// its low 16 bits.
InitialiserProblem readConstant(CTokens& tokens, std::int32_t lowest, std::int32_t highest,
                                std::uint16_t& word) {
  const bool negative = tokens.isPunctuator('-');
  if (negative) {
    tokens.advance();
  }
  if (tokens.kind() != Kind::kNumber) {
    return InitialiserProblem::kMalformed;
  }
  const unsigned char* digits = tokens.text();
  std::size_t length = tokens.length();
  std::uint8_t base = 10;
  if (length > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
    base = 16;
    digits += 2;
    length -= 2;
  } else if (length > 1 && digits[0] == '0') {
    return InitialiserProblem::kMalformed;
  }
  const NumberRange range = {static_cast<std::uint32_t>(negative ? -lowest : highest), false,
                             PastLargest::kSaturates, base};
  MemoryText text(digits, length);
  ScannedNumber number;
  const NumberScan scan = scanNumber(text, range, number);
  if (scan == NumberScan::kNoNumber || !text.atEnd()) {
    return InitialiserProblem::kMalformed;
  }
  if (scan == NumberScan::kPastLargest) {
    return InitialiserProblem::kOutOfRange;
  }
  const std::uint32_t value = negative ? 0u - number.magnitude : number.magnitude;
  word = static_cast<std::uint16_t>(value & 0xffffu);
  tokens.advance();
  return InitialiserProblem::kNone;
}

bool expect(CTokens& tokens, char punctuator) {
  if (!tokens.isPunctuator(punctuator)) {
    return false;
  }
  tokens.advance();
  return true;
}

// From the token after '=': { X, Y, { 32 words } }.
InitialiserResult readInitialiser(CTokens& tokens, CursorValues& values) {
  if (!expect(tokens, '{')) {
    return problemAt(InitialiserProblem::kMalformed, tokens);
  }
  for (std::uint16_t i = 0; i < kHotSpotValues; ++i) {
    std::uint16_t word = 0;
    const InitialiserProblem problem = readConstant(tokens, -32768, 32767, word);
    if (problem != InitialiserProblem::kNone) {
      return problemAt(problem, tokens);
    }
    values.hotSpot[i] = static_cast<std::int16_t>(word);
    if (!expect(tokens, ',')) {
      return problemAt(InitialiserProblem::kMalformed, tokens);
    }
  }
  if (!expect(tokens, '{')) {
    return problemAt(InitialiserProblem::kMalformed, tokens);
  }
  std::uint16_t count = 0;
  while (!tokens.isPunctuator('}')) {
    std::uint16_t word = 0;
    const InitialiserProblem problem = readConstant(tokens, -32768, 65535, word);
    if (problem != InitialiserProblem::kNone) {
      return problemAt(problem, tokens);
    }
    if (count < kMaskWordCount) {
      values.maskWords[count] = word;
    }
    count = count < 32767 ? static_cast<std::uint16_t>(count + 1) : count;
    if (!tokens.isPunctuator('}') && !expect(tokens, ',')) {
      return problemAt(InitialiserProblem::kMalformed, tokens);
    }
  }
  if (count != kMaskWordCount) {
    return {InitialiserProblem::kWordCount, tokens.line(), count};
  }
  tokens.advance();
  expect(tokens, ',');
  if (!expect(tokens, '}')) {
    return problemAt(InitialiserProblem::kMalformed, tokens);
  }
  return {InitialiserProblem::kNone, 0, 0};
}

}  // namespace

InitialiserResult readPointerInitialiser(const unsigned char* text, std::size_t size,
                                         CursorValues& values) {
  CTokens tokens(text, size);
  bool found = false;
  while (tokens.kind() != Kind::kEnd) {
    if (!tokens.is(Kind::kIdentifier, "MouPtrT")) {
      tokens.advance();
      continue;
    }
    const std::uint16_t line = tokens.line();
    tokens.advance();
    if (tokens.kind() != Kind::kIdentifier) {
      continue;  // a cast, a pointer or the like: no definition
    }
    tokens.advance();
    if (!tokens.isPunctuator('=')) {
      continue;  // a declaration without a value
    }
    if (found) {
      return {InitialiserProblem::kSecond, line, 0};
    }
    tokens.advance();
    const InitialiserResult result = readInitialiser(tokens, values);
    if (result.problem != InitialiserProblem::kNone) {
      return result;
    }
    found = true;
  }
  if (!found) {
    return {InitialiserProblem::kMissing, 0, 0};
  }
  return {InitialiserProblem::kNone, 0, 0};
}

void printInitialiserProblem(TextWriter& out, const InitialiserResult& result) {
  switch (result.problem) {
    case InitialiserProblem::kNone:
      break;
    case InitialiserProblem::kMissing:
      print(out, "no MouPtrT initialiser found");
      break;
    case InitialiserProblem::kSecond:
      print(out, "line %d: a second MouPtrT initialiser; the file must hold one", result.line);
      break;
    case InitialiserProblem::kMalformed:
      print(out,
            "line %d: a MouPtrT initialiser is two integers, then a braced list of 32 "
            "decimal or 0x hexadecimal constants",
            result.line);
      break;
    case InitialiserProblem::kWordCount:
      print(out, "line %d: the MouPtrT initialiser holds %d mask words, not 32", result.line,
            result.count);
      break;
    case InitialiserProblem::kOutOfRange:
      print(out, "line %d: a constant of the MouPtrT initialiser does not fit 16 bits",
            result.line);
      break;
  }
}

#include "pointer/pointer_source_reader.h"

#include "freestanding/copy_bytes.h"
#include "textio/decimal_scan.h"
#include "textio/format.h"

namespace {

using Kind = CTokens::Kind;

constexpr std::uint16_t kHotSpotValues = 2;
constexpr std::uint16_t kCountLimit = 32767;  // counts are printed as 16-bit signed values

std::uint16_t countOneMore(std::uint16_t count) {
  return count < kCountLimit ? static_cast<std::uint16_t>(count + 1) : count;
}

// A definition, a token at a time: "MouPtrT" ('M'), a declarator ('N'), '=',
// then the initialiser: '{', the hot spot's X and Y ('#'), '{', the mask
// words up to '}' ('*'), an optional ',' ('?') and '}'.
constexpr char kDefinition[] = "MN={#,#,{*}?}";
constexpr std::uint8_t kValueAt = 2;        // of the '='
constexpr std::uint8_t kInitialiserAt = 3;  // of the first '{'

// An integer constant from -32768 to `highest`, `negative` when a minus came
// before it: 0, decimal without a leading zero, or 0x hexadecimal. Stored as
// its low 16 bits.
InitialiserProblem readConstant(const CTokens& tokens, bool negative, std::uint32_t highest,
                                std::uint16_t& word) {
  // Only leading zeros could make a longer constant fit.
  if (tokens.kind() != Kind::kNumber || tokens.length() > CTokens::kTokenRoom) {
    return tokens.kind() != Kind::kNumber ? InitialiserProblem::kMalformed
                                          : InitialiserProblem::kOutOfRange;
  }
  const unsigned char* digits = tokens.text();
  std::uint16_t length = tokens.length();
  std::uint8_t base = 10;
  if (length > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
    base = 16;
    digits += 2;
    length = static_cast<std::uint16_t>(length - 2);
  } else if (length > 1 && digits[0] == '0') {
    return InitialiserProblem::kMalformed;
  }
  const NumberRange range = {negative ? 32768u : highest, false, PastLargest::kSaturates, base};
  MemoryText text(digits, length);
  ScannedNumber number;
  const NumberScan scan = scanNumber(text, range, number);
  if (scan == NumberScan::kNoNumber || !text.atEnd()) {
    return InitialiserProblem::kMalformed;
  }
  if (scan == NumberScan::kPastLargest) {
    return InitialiserProblem::kOutOfRange;
  }
  word = static_cast<std::uint16_t>(negative ? 0u - number.magnitude : number.magnitude);
  return InitialiserProblem::kNone;
}

// Keeps the current token, a declarator, as the name of an initialiser.
[[gnu::noinline]] void keepName(const CTokens& tokens, char (&name)[kListedNameRoom]) {
  constexpr char kCut[] = "...";
  std::uint16_t length = tokens.length();
  if (length >= kListedNameRoom) {
    length = kListedNameRoom - sizeof kCut;
    copyBytes(name + length, kCut, sizeof kCut);
  } else {
    name[length] = '\0';
  }
  copyBytes(name, tokens.text(), length);
}

}  // namespace

PointerSourceReader::PointerSourceReader(const char* wanted, CursorValues& values)
    : values_(values), result_() {
  result_.wanted = wanted;
}

// A problem in the initialiser being read. The one asked for by name is then
// the result; of the only one, the result unless there turn out to be more.
[[gnu::noinline]] void PointerSourceReader::fail(InitialiserProblem problem) {
  result_.problem = problem;
  result_.line = tokens_.line();
  at_ = 0;
  stopped_ = result_.wanted != nullptr;
}

// At the '=' of an initialiser: reads it when it is the one asked for.
void PointerSourceReader::define() {
  found_ = countOneMore(found_);
  const bool wanted = result_.wanted != nullptr ? nameWanted_ : found_ == 1;
  at_ = 0;
  if (wanted && matched_) {
    result_.problem = InitialiserProblem::kSecond;
    result_.line = line_;
    stopped_ = true;
  } else if (wanted) {
    matched_ = true;
    valuesRead_ = 0;
    afterWord_ = false;
    at_ = kInitialiserAt;
  }
}

// A constant, or the minus before it: the hot spot's X or Y, or a mask word.
// Returns true when a constant was read.
bool PointerSourceReader::readValue() {
  if (tokens_.isPunctuator('-') && !negative_) {
    negative_ = true;
    return false;
  }
  const bool hotSpot = valuesRead_ < kHotSpotValues;
  std::uint16_t word = 0;
  const InitialiserProblem problem =
      readConstant(tokens_, negative_, hotSpot ? 32767u : 65535u, word);
  negative_ = false;
  if (problem != InitialiserProblem::kNone) {
    fail(problem);
    return false;
  }
  if (hotSpot) {
    values_.hotSpot[valuesRead_] = static_cast<std::int16_t>(word);
  } else if (valuesRead_ - kHotSpotValues < kMaskWordCount) {
    values_.maskWords[valuesRead_ - kHotSpotValues] = word;
  }
  valuesRead_ = countOneMore(valuesRead_);
  return true;
}

void PointerSourceReader::step() {
  const char expected = kDefinition[at_];
  if (stopped_) {
    return;
  }
  switch (expected) {
    case 'M':
      if (tokens_.is(Kind::kIdentifier, "MouPtrT")) {
        line_ = tokens_.line();
        tokens_.expectDeclarator();
        at_ = 1;
      }
      return;
    case 'N':
      at_ = 0;  // a cast, a pointer or the like: no definition
      if (tokens_.kind() == Kind::kIdentifier) {
        nameWanted_ = result_.wanted != nullptr && tokens_.is(Kind::kIdentifier, result_.wanted);
        if (found_ < kListedNames) {
          keepName(tokens_, result_.names[found_]);
        }
        at_ = kValueAt;
      }
      return;
    case '#':
      if (readValue()) {
        ++at_;
      }
      return;
    case '*':
      if (!negative_ && tokens_.isPunctuator('}')) {
        const auto words = static_cast<std::uint16_t>(valuesRead_ - kHotSpotValues);
        at_ = static_cast<std::uint8_t>(at_ + 2);
        if (words != kMaskWordCount) {
          fail(InitialiserProblem::kWordCount);
          result_.count = words;
        }
      } else if (!afterWord_) {
        afterWord_ = readValue();
      } else if (tokens_.isPunctuator(',')) {
        afterWord_ = false;
      } else {
        fail(InitialiserProblem::kMalformed);
      }
      return;
    case '?':
      ++at_;
      if (!tokens_.isPunctuator(',')) {
        step();
      }
      return;
    default:
      if (tokens_.isPunctuator(expected)) {
        ++at_;
        if (at_ == kValueAt + 1) {
          define();
        } else if (kDefinition[at_] == '\0') {
          at_ = 0;
        }
      } else if (at_ == kValueAt) {
        at_ = 0;  // a declaration without a value
        step();
      } else {
        fail(InitialiserProblem::kMalformed);
      }
      return;
  }
}

bool PointerSourceReader::take(const unsigned char* bytes, std::size_t size) {
  const unsigned char* end = bytes + size;
  while (!stopped_ && tokens_.scan(bytes, end)) {
    step();
  }
  return !stopped_;
}

const InitialiserResult& PointerSourceReader::finish() {
  while (tokens_.scanEnd()) {
    step();
  }
  step();  // the end, within an initialiser or not
  if (!stopped_) {
    if (found_ == 0) {
      result_.problem = InitialiserProblem::kMissing;
    } else if (result_.wanted == nullptr ? found_ > 1 : !matched_) {
      result_.problem =
          result_.wanted == nullptr ? InitialiserProblem::kSeveral : InitialiserProblem::kNotFound;
      result_.count = found_;
    }
  }
  return result_;
}

InitialiserResult readPointerInitialiser(const unsigned char* text, std::size_t size,
                                         const char* wanted, CursorValues& values) {
  PointerSourceReader reader(wanted, values);
  reader.take(text, size);
  return reader.finish();
}

namespace {

// "NAME, NAME, NAME and 2 more": the names of the initialisers found.
void printNames(TextWriter& out, const InitialiserResult& result) {
  for (std::uint16_t i = 0; i < result.count && i < kListedNames; ++i) {
    print(out, i == 0 ? "%s" : ", %s", result.names[i]);
  }
  if (result.count > kListedNames) {
    print(out, " and %d more", static_cast<std::uint16_t>(result.count - kListedNames));
  }
}

}  // namespace

void printInitialiserProblem(TextWriter& out, const InitialiserResult& result) {
  switch (result.problem) {
    case InitialiserProblem::kNone:
      break;
    case InitialiserProblem::kMissing:
      print(out, "no MouPtrT initialiser found");
      break;
    case InitialiserProblem::kSeveral:
      print(out, "the file holds %d MouPtrT initialisers (", result.count);
      printNames(out, result);
      print(out, "); choose one with --var NAME");
      break;
    case InitialiserProblem::kNotFound:
      print(out, "no MouPtrT initialiser is named %s; the file holds %d (", result.wanted,
            result.count);
      printNames(out, result);
      print(out, ")");
      break;
    case InitialiserProblem::kSecond:
      // In two, as no other message takes a number and then a name.
      print(out, "line %d: a second MouPtrT initialiser named ", result.line);
      print(out, "%s; the file must hold one", result.wanted);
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

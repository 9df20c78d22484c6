#include "pointer/art_reader.h"

#include "freestanding/ascii.h"
#include "pointer/hot_spot_text.h"
#include "pointer/pointer_pixels.h"
#include "textio/dos_text.h"
#include "textio/format.h"

namespace {

constexpr std::uint16_t kCountLimit = 32767;  // counts are printed as 16-bit signed values

bool toPixelKind(unsigned char c, PixelKind& kind) {
  switch (c) {
    case '.':
      kind = PixelKind::kTransparent;
      return true;
    case '#':
      kind = PixelKind::kBlack;
      return true;
    case 'O':
    case 'o':
      kind = PixelKind::kWhite;
      return true;
    case '~':
      kind = PixelKind::kInverted;
      return true;
    default:
      return false;
  }
}

std::uint16_t capped(std::size_t count) {
  return count < kCountLimit ? static_cast<std::uint16_t>(count) : kCountLimit;
}

bool isHotLine(const unsigned char* line, std::size_t length) {
  return length >= 3 && line[0] == 'h' && line[1] == 'o' && line[2] == 't' &&
         (length == 3 || isBlankAscii(line[3]));
}

// "hot", blanks, X, blanks, Y: the line has no trailing blanks left.
ArtProblem readHotLine(const unsigned char* line, std::size_t length, std::int16_t (&hotSpot)[2]) {
  MemoryText text(line + 3, length - 3);
  std::int32_t coordinates[2] = {};
  for (std::int32_t& coordinate : coordinates) {
    if (!isBlankAscii(text.peek())) {
      return ArtProblem::kMalformedHotLine;
    }
    while (isBlankAscii(text.peek())) {
      text.advance();
    }
    if (!scanHotSpotCoordinate(text, coordinate)) {
      return ArtProblem::kMalformedHotLine;
    }
  }
  if (!text.atEnd()) {
    return ArtProblem::kMalformedHotLine;
  }
  return storeHotSpot(coordinates[0], coordinates[1], hotSpot) ? ArtProblem::kNone
                                                               : ArtProblem::kHotSpotOutside;
}

ArtResult readRow(const unsigned char* line, std::size_t length, std::uint16_t row,
                  CursorValues& values) {
  for (std::size_t i = 0; i < length; ++i) {
    PixelKind kind;
    if (!toPixelKind(line[i], kind)) {
      return {line[i] == '0' ? ArtProblem::kZero : ArtProblem::kNotACell, 0, capped(i + 1), 0};
    }
    if (i < kPointerSide) {
      setPixel(values, static_cast<std::uint16_t>(i), row, kind);
    }
  }
  if (length != kPointerSide) {
    return {ArtProblem::kRowLength, 0, 0, capped(length)};
  }
  return {ArtProblem::kNone, 0, 0, 0};
}

// One line of the text, without its trailing blanks, tabs and CR.
struct Line {
  const unsigned char* text;
  std::size_t length;
};

// The line that begins at `start`, which moves past its line feed.
Line nextLine(const unsigned char* text, std::size_t end, std::size_t& start) {
  std::size_t next = start;
  while (next < end && text[next] != '\n') {
    ++next;
  }
  Line line = {text + start, next - start};
  start = next + 1;
  while (line.length != 0 &&
         (isBlankAscii(line.text[line.length - 1]) || line.text[line.length - 1] == '\r')) {
    --line.length;
  }
  return line;
}

bool holdsHotLine(const unsigned char* text, std::size_t end, std::size_t start) {
  while (start < end) {
    const Line line = nextLine(text, end, start);
    if (isHotLine(line.text, line.length)) {
      return true;
    }
  }
  return false;
}

}  // namespace

ArtResult readArt(const unsigned char* text, std::size_t size, CursorValues& values) {
  const std::size_t end = dosTextLength(text, size);
  std::uint16_t lineNumber = 0;
  std::uint16_t rows = 0;
  bool hotLineRead = false;
  for (std::size_t start = 0; start < end;) {
    const Line line = nextLine(text, end, start);
    if (lineNumber < kCountLimit) {
      ++lineNumber;
    }
    if (line.length == 0 || line.text[0] == ';') {
      continue;
    }
    ArtResult result = {ArtProblem::kNone, lineNumber, 0, 0};
    if (isHotLine(line.text, line.length)) {
      result.problem = hotLineRead ? ArtProblem::kSecondHotLine
                                   : readHotLine(line.text, line.length, values.hotSpot);
      hotLineRead = true;
    } else if (rows == kPointerSide) {
      result.problem = ArtProblem::kExtraRow;
    } else {
      result = readRow(line.text, line.length, rows++, values);
      result.line = lineNumber;
      // A first line that is no row, in a text without a hot line, is no art.
      const bool noCell =
          result.problem == ArtProblem::kNotACell || result.problem == ArtProblem::kZero;
      if (noCell && rows == 1 && !hotLineRead && !holdsHotLine(text, end, start)) {
        result.problem = ArtProblem::kNotArt;
      }
    }
    if (result.problem != ArtProblem::kNone) {
      return result;
    }
  }
  const std::uint16_t lastLine = lineNumber == 0 ? 1 : lineNumber;
  if (rows != kPointerSide) {
    return {ArtProblem::kTooFewRows, lastLine, 0, rows};
  }
  if (!hotLineRead) {
    return {ArtProblem::kNoHotLine, lastLine, 0, 0};
  }
  return {ArtProblem::kNone, 0, 0, 0};
}

void printArtProblem(TextWriter& out, const ArtResult& result) {
  if (result.problem == ArtProblem::kNotArt) {
    print(out, "not a pointer in text art, PNG, Windows cursor or C source");
    return;
  }
  print(out, "line %d", result.line);
  switch (result.problem) {
    case ArtProblem::kNone:
    case ArtProblem::kNotArt:
      break;
    case ArtProblem::kNotACell:
      print(out, ", column %d: not a cell (. # O or ~)", result.column);
      break;
    case ArtProblem::kZero:
      print(out, ", column %d: 0 (zero) is not a cell; white is O, the letter", result.column);
      break;
    case ArtProblem::kRowLength:
      print(out, ": the row holds %d cells, not 16", result.count);
      break;
    case ArtProblem::kExtraRow:
      print(out, ": a 17th row; the art holds 16");
      break;
    case ArtProblem::kTooFewRows:
      print(out, ": the art ends after %d rows; it needs 16", result.count);
      break;
    case ArtProblem::kNoHotLine:
      print(out, ": the art ends without a hot line (hot X Y)");
      break;
    case ArtProblem::kSecondHotLine:
      print(out, ": a second hot line; the art holds one");
      break;
    case ArtProblem::kMalformedHotLine:
      print(out, ": a hot line is hot X Y, two integers");
      break;
    case ArtProblem::kHotSpotOutside:
      print(out, ": the hot spot lies outside -16 to 16");
      break;
  }
}

#include "pointer/pointer_file_reader.h"

#include "pointer/art_reader.h"
#include "pointer/pointer_file_kind.h"
#include "pointer/pointer_source_reader.h"
#include "pointer/read_result.h"
#include "textio/format.h"

namespace {

// kRead when a reader's `result` holds no problem, else kRefused with the
// problem in `problem`.
template <typename Result>
PointerFileRead reportRead(const Result& result, void (*printProblem)(TextWriter&, const Result&),
                           PrintedText& problem) {
  if (hasNoProblem(result)) {
    return PointerFileRead::kRead;
  }
  problem.write([&](TextWriter& out) { printProblem(out, result); });
  return PointerFileRead::kRefused;
}

}  // namespace

PointerFileRead readPointerFile(const unsigned char* data, std::size_t size, bool whole,
                                CursorValues& values, char (&problem)[kPointerFileProblemSize]) {
  const PointerFileKind kind = recognisePointerFile(data, size);
  if (kind == PointerFileKind::kPngImage) {
    return PointerFileRead::kPngImage;
  }
  if (kind == PointerFileKind::kWindowsCursor) {
    return PointerFileRead::kWindowsCursor;
  }
  if (!whole) {
    return PointerFileRead::kTooLarge;
  }
  PrintedText text(problem, sizeof problem);
  switch (kind) {
    case PointerFileKind::kPointerSource:
      return reportRead(readPointerInitialiser(data, size, nullptr, values),
                        printInitialiserProblem, text);
    case PointerFileKind::kPngImage:
    case PointerFileKind::kWindowsCursor:
    case PointerFileKind::kArt:
      break;
  }
  return reportRead(readArt(data, size, values), printArtProblem, text);
}

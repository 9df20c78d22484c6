#include "cli/make_input.h"

#include "pointer/pointer_file_kind.h"
#include "pointer/read_result.h"
#include "textio/whole_file_reader.h"

bool readsAsSource(const unsigned char* data, std::size_t size, bool whole, bool& named) {
  const PointerFileKind kind = recognisePointerFile(data, size);
  named = kind == PointerFileKind::kPointerSource;
  return named || (kind == PointerFileKind::kArt && !whole);
}

SourceRead readSourceInput(const char* path, const unsigned char* data, std::size_t size,
                           bool whole, bool named, const char* wanted, CursorValues& values,
                           InitialiserResult& result) {
  PointerSourceReader reader(wanted, values);
  const TakeBytes take = [](const unsigned char* bytes, std::uint16_t count, void* context) {
    return static_cast<PointerSourceReader*>(context)->take(bytes, count);
  };
  if (whole) {
    reader.take(data, size);
  } else if (readWholeFile(path, take, &reader) == FileRead::kUnreadable) {
    return SourceRead::kUnreadable;
  }
  result = reader.finish();
  if (hasNoProblem(result)) {
    return SourceRead::kRead;
  }
  return !named && result.problem == InitialiserProblem::kMissing ? SourceRead::kTooLarge
                                                                  : SourceRead::kRefused;
}

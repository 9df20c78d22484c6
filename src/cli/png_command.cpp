#include "cli/cursor_match.h"
#include "cli/cursor_search.h"
#include "cli/vekart_commands.h"
#include "convert/input_precedence.h"
#include "textio/format.h"

namespace {

// The image goes out in runs of this size; runs are copied as they are.
constexpr std::uint16_t kRunSize = 512;

struct PngRun {
  std::uint16_t scale;
  const PngCodec& png;
  TextWriter& errors;
};

// NAME.EXT of `parts`, without drive and directory.
void nameOf(const FileNameParts& parts, PathBuffer& name) {
  FileNameParts nameOnly = parts;
  nameOnly.drive[0] = '\0';
  nameOnly.dir[0] = '\0';
  mergePath(nameOnly, name);
}

WholeFileWriter::Result writeImage(const char* target, const unsigned char* image,
                                   std::size_t size) {
  char buffer[kRunSize];
  WholeFileWriter file(buffer, kRunSize);
  if (file.begin(target)) {
    for (std::size_t done = 0; done < size;) {
      const std::size_t rest = size - done;
      const std::uint16_t run = rest < kRunSize ? static_cast<std::uint16_t>(rest) : kRunSize;
      file.out().putRun(reinterpret_cast<const char*>(image + done), run);
      done += run;
    }
  }
  return file.finish();
}

bool writeMatchImage(const char* path, void* context) {
  PngRun& run = *static_cast<PngRun*>(context);
  FileNameParts parts;
  splitPath(path, parts);
  PathBuffer input;
  nameOf(parts, input);
  FileNameParts imageParts = parts;
  replaceExtension(imageParts, ".PNG");
  PathBuffer output;
  nameOf(imageParts, output);
  if (yieldsToPreferredInput(path)) {
    print(run.errors, "%s: another cursor file of this run writes %s.\n", input, output);
    return false;
  }
  CursorValues values = {};
  if (!readMatchedCursorFile(path, parts, values, run.errors)) {
    return false;
  }
  std::size_t size = 0;
  const unsigned char* image = run.png.encode(values, run.scale, size);
  if (image == nullptr) {
    print(run.errors, "%s: the image cannot be made.\n", input);
    return false;
  }
  PathBuffer target;
  mergePath(imageParts, target);
  return reportReplacement(writeImage(target, image, size), input, output, run.errors);
}

}  // namespace

int writePngImages(const char* pattern, std::uint16_t scale, const PngCodec& png,
                   TextWriter& errors) {
  PngRun run = {scale, png, errors};
  return forEachCursorFile(pattern, errors, kNoCursorFileMatches, writeMatchImage, &run);
}

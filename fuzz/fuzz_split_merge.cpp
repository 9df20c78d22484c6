// splitPath then mergePath on arbitrary text, checking what holds for every
// split and that the join never leaves its storage.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "filename/file_name_parts.h"

namespace {

void require(bool condition) {
  if (!condition) {
    std::abort();
  }
}

bool isSeparator(char c) {
  return c == '\\' || c == '/';
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path(reinterpret_cast<const char*>(data),
                         strnlen(reinterpret_cast<const char*>(data), size));
  FileNameParts parts;
  splitPath(path.c_str(), parts);

  const std::string drive = parts.drive, dir = parts.dir, name = parts.name, ext = parts.ext;
  require(drive.size() <= kDriveLimit && dir.size() <= kDirLimit && name.size() <= kNameLimit &&
          ext.size() <= kExtLimit);
  require(ext.empty() || (ext[0] == '.' && ext.find('.', 1) == std::string::npos));
  for (char c : name + ext) {
    require(!isSeparator(c));
  }

  // The fields stand in the examined text in order; when none is at its limit,
  // nothing was cut and they make up the whole of it.
  const std::size_t blanks = path.find_first_not_of(' ');
  const std::string examined =
      blanks == std::string::npos ? "" : path.substr(blanks, kExaminedLimit);
  std::size_t at = 0;
  for (const std::string* field : {&drive, &dir, &name, &ext}) {
    const std::size_t found = examined.find(*field, at);
    require(found != std::string::npos);
    require(field != &drive || found == 0);
    at = found + field->size();
  }
  const bool anyCut =
      dir.size() == kDirLimit || name.size() == kNameLimit || ext.size() == kExtLimit;
  if (!anyCut) {
    require(drive + dir + name + ext == examined);
  }

  std::string expected;
  if (!drive.empty()) {
    expected += drive.substr(0, 1) + ":";
  }
  if (!dir.empty()) {
    expected += dir;
    if (!isSeparator(dir.back())) {
      expected += '\\';
    }
  }
  expected += name + ext;

  struct {
    PathBuffer path;
    char guard[32];
  } merged;
  std::memset(&merged, '#', sizeof merged);
  mergePath(parts, merged.path);
  require(expected.size() < kPathStorage && merged.path == expected);
  for (char c : merged.guard) {
    require(c == '#');
  }
  return 0;
}

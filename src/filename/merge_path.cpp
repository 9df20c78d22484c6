#include "filename/file_name_parts.h"

namespace {

// Appends to a path buffer and never writes past it: a join that would not fit
// is cut at the storage's end.
class PathWriter {
 public:
  explicit PathWriter(PathBuffer& path) : path_(path) { path_[0] = '\0'; }

  void append(char c) {
    if (length_ < kPathStorage - 1) {
      path_[length_++] = c;
      path_[length_] = '\0';
    }
  }

  // Appends a zero-terminated text of which at most `limit` characters count.
  void append(const char* text, std::size_t limit) {
    for (std::size_t i = 0; i < limit && text[i] != '\0'; ++i) {
      append(text[i]);
    }
  }

 private:
  PathBuffer& path_;
  std::size_t length_ = 0;
};

void appendDriveAndDir(PathWriter& writer, const FileNameParts& parts) {
  if (parts.drive[0] != '\0') {
    writer.append(parts.drive[0]);
    writer.append(':');
  }
  if (parts.dir[0] != '\0') {
    writer.append(parts.dir, kDirLimit);
    std::size_t last = 0;
    while (last + 1 < kDirLimit && parts.dir[last + 1] != '\0') {
      ++last;
    }
    // A dir cut at its limit before its separator gets a backslash all the
    // same (a DOS quirk, kept on purpose).
    if (!isPathSeparator(parts.dir[last])) {
      writer.append('\\');
    }
  }
}

}  // namespace

void mergePath(const FileNameParts& parts, PathBuffer& path) {
  PathWriter writer(path);
  appendDriveAndDir(writer, parts);
  writer.append(parts.name, kNameLimit);
  if (parts.ext[0] != '\0') {
    if (parts.ext[0] != '.') {
      writer.append('.');
    }
    writer.append(parts.ext, kExtLimit);
  }
}

void mergeFoundPath(const FileNameParts& parts, const char* foundName, PathBuffer& path) {
  PathWriter writer(path);
  appendDriveAndDir(writer, parts);
  writer.append(foundName, kFoundNameLimit);
}

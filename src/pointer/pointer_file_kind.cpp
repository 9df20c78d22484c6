#include "pointer/pointer_file_kind.h"

#include "pointer/c_tokens.h"
#include "pointer/windows_cursor_reader.h"

namespace {

constexpr unsigned char kPngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// A chunk starts with the length of its data and its type, 4 bytes each; the
// header's data start with the width and the height, each 4 bytes big-endian.
constexpr unsigned char kHeaderType[] = {'I', 'H', 'D', 'R'};
constexpr std::size_t kHeaderTypeAt = sizeof kPngSignature + 4;
constexpr std::size_t kImageSizeAt = kHeaderTypeAt + sizeof kHeaderType;
constexpr unsigned char kTypeName[] = {'M', 'o', 'u', 'P', 't', 'r', 'T'};

// Whether data[at, at + count) of data[0, size) are expected[0, count).
bool holdsAt(const unsigned char* data, std::size_t size, std::size_t at,
             const unsigned char* expected, std::size_t count) {
  if (size < at || size - at < count) {
    return false;
  }
  for (std::size_t i = 0; i < count; ++i) {
    if (data[at + i] != expected[i]) {
      return false;
    }
  }
  return true;
}

bool hasPngSignature(const unsigned char* data, std::size_t size) {
  return holdsAt(data, size, 0, kPngSignature, sizeof kPngSignature);
}

std::uint32_t bigEndianAt(const unsigned char* data) {
  return std::uint32_t{data[0]} << 24 | std::uint32_t{data[1]} << 16 | std::uint32_t{data[2]} << 8 |
         data[3];
}

bool isTypeNameAt(const unsigned char* data, std::size_t size, std::size_t at) {
  if ((at != 0 && isIdentifierPart(data[at - 1])) ||
      !holdsAt(data, size, at, kTypeName, sizeof kTypeName)) {
    return false;
  }
  const std::size_t end = at + sizeof kTypeName;
  return end == size || !isIdentifierPart(data[end]);
}

bool namesPointerType(const unsigned char* data, std::size_t size) {
  bool inComment = false;
  for (std::size_t i = 0; i < size; ++i) {
    if (i == 0 || data[i - 1] == '\n') {
      inComment = data[i] == ';';
    }
    if (!inComment && isTypeNameAt(data, size, i)) {
      return true;
    }
  }
  return false;
}

}  // namespace

PointerFileKind recognisePointerFile(const unsigned char* data, std::size_t size) {
  if (hasPngSignature(data, size)) {
    return PointerFileKind::kPngImage;
  }
  if (isWindowsCursor(data, size)) {
    return PointerFileKind::kWindowsCursor;
  }
  if (namesPointerType(data, size)) {
    return PointerFileKind::kPointerSource;
  }
  return PointerFileKind::kArt;
}

bool readPngImageSize(const unsigned char* data, std::size_t size, std::uint32_t& width,
                      std::uint32_t& height) {
  if (!hasPngSignature(data, size) ||
      !holdsAt(data, size, kHeaderTypeAt, kHeaderType, sizeof kHeaderType) ||
      size - kImageSizeAt < 8) {
    return false;
  }
  width = bigEndianAt(data + kImageSizeAt);
  height = bigEndianAt(data + kImageSizeAt + 4);
  return true;
}

#include "pointer/pointer_file_kind.h"

#include "pointer/c_tokens.h"
#include "pointer/windows_cursor_reader.h"

namespace {

constexpr unsigned char kPngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr char kTypeName[] = "MouPtrT";
constexpr std::size_t kTypeNameLength = sizeof kTypeName - 1;

bool hasPngSignature(const unsigned char* data, std::size_t size) {
  if (size < sizeof kPngSignature) {
    return false;
  }
  for (std::size_t i = 0; i < sizeof kPngSignature; ++i) {
    if (data[i] != kPngSignature[i]) {
      return false;
    }
  }
  return true;
}

bool isTypeNameAt(const unsigned char* data, std::size_t size, std::size_t at) {
  if (size - at < kTypeNameLength || (at != 0 && isIdentifierPart(data[at - 1]))) {
    return false;
  }
  for (std::size_t i = 0; i < kTypeNameLength; ++i) {
    if (data[at + i] != static_cast<unsigned char>(kTypeName[i])) {
      return false;
    }
  }
  return at + kTypeNameLength == size || !isIdentifierPart(data[at + kTypeNameLength]);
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

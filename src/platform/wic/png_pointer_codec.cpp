#include "platform/wic/png_pointer_codec.h"

// clang-format off
#include <windows.h>
#include <initguid.h>  // defines the codec GUIDs in this file
#include <wincodec.h>
// clang-format on
#include <zlib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "os/os.h"
#include "pointer/hot_spot_text.h"
#include "pointer/pointer_pixels.h"
#include "textio/format.h"

namespace {

constexpr std::uint32_t kChannels = 4;

// The PNG file read: the whole of it, which has room for the largest a
// pointer may come in, and one byte more to tell a larger one.
unsigned char file[kLargestPngFile + 1];

// The pixels of one image as RGBA (read) or BGRA (written) rows, the largest
// a pointer can be.
BYTE pixels[std::size_t{kLargestImageSide} * kLargestImageSide * kChannels];

class Problem {
 public:
  Problem(char* text, std::size_t size) : text_(text), size_(size) {}

  // Puts the reason, printed as print does; returns false, the result of a failure.
  template <typename... Args>
  bool set(const char* format, Args... args) {
    PrintedText(text_, size_).print(format, args...);
    return false;
  }

 private:
  char* text_;
  std::size_t size_;
};

constexpr char kDamaged[] = "the PNG image is damaged";

// The imaging factory, made once for the run; nullptr when COM or the
// Windows Imaging Component is missing.
IWICImagingFactory* factory() {
  static IWICImagingFactory* made = nullptr;
  static bool tried = false;
  if (!tried) {
    tried = true;
    const HRESULT started = CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    if (SUCCEEDED(started) || started == RPC_E_CHANGED_MODE) {
      CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                       IID_IWICImagingFactory, reinterpret_cast<void**>(&made));
    }
  }
  return made;
}

// Releases a COM object when it goes out of scope.
template <typename Object>
class Owned {
 public:
  Owned() = default;
  ~Owned() {
    if (object_ != nullptr) {
      object_->Release();
    }
  }
  Owned(const Owned&) = delete;
  Owned& operator=(const Owned&) = delete;

  Object* operator->() const { return object_; }
  Object* get() const { return object_; }
  Object** out() { return &object_; }

 private:
  Object* object_ = nullptr;
};

std::uint32_t bigEndian(const unsigned char* bytes) {
  return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 |
         std::uint32_t{bytes[2]} << 8 | bytes[3];
}

void putBigEndian(unsigned char* bytes, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) {
    bytes[i] = static_cast<unsigned char>(value >> (24 - 8 * i));
  }
}

constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// The signature and the header chunk: its length, type, 13 bytes and CRC.
constexpr std::size_t kHeaderEnd = sizeof kSignature + 8 + 13 + 4;

// The longest Hotspot text taken, far above "-16,-16"; a longer one is no hot spot.
constexpr std::size_t kHotSpotTextLimit = 64;

struct HotSpotFound {
  bool found = false;
  unsigned char text[kHotSpotTextLimit];
  std::size_t length = 0;
};

// Inflates a compressed text, at most kHotSpotTextLimit bytes of it; a longer
// one keeps its first bytes and, so cut, reads as no hot spot.
std::size_t inflateText(const unsigned char* data, std::size_t size, unsigned char* out) {
  z_stream stream = {};
  if (inflateInit(&stream) != Z_OK) {
    return 0;
  }
  stream.next_in = const_cast<unsigned char*>(data);
  stream.avail_in = static_cast<uInt>(size);
  stream.next_out = out;
  stream.avail_out = kHotSpotTextLimit;
  inflate(&stream, Z_FINISH);
  const std::size_t length = kHotSpotTextLimit - stream.avail_out;
  inflateEnd(&stream);
  return length;
}

// The text of a tEXt, zTXt or iTXt chunk data[0, size) whose keyword is
// Hotspot, compressed or not.
bool readHotSpotChunk(const unsigned char* type, const unsigned char* data, std::size_t size,
                      HotSpotFound& hotSpot) {
  constexpr std::size_t keyword = sizeof kHotSpotKeyword;  // with its zero
  if (size < keyword || std::memcmp(data, kHotSpotKeyword, keyword) != 0) {
    return false;
  }
  const unsigned char* text = data + keyword;
  std::size_t length = size - keyword;
  bool compressed = false;
  if (std::memcmp(type, "zTXt", 4) == 0) {
    compressed = true;
    text += 1;  // the compression method
    length = length < 1 ? 0 : length - 1;
  } else if (std::memcmp(type, "iTXt", 4) == 0) {
    // The compression flag and method, then the language and the translated
    // keyword, each ending in a zero.
    if (length < 2) {
      return false;
    }
    compressed = text[0] != 0;
    std::size_t skip = 2;
    for (int field = 0; field < 2; ++field) {
      while (skip < length && text[skip] != 0) {
        ++skip;
      }
      ++skip;
    }
    if (skip > length) {
      return false;
    }
    text += skip;
    length -= skip;
  }
  hotSpot.found = true;
  if (compressed) {
    hotSpot.length = inflateText(text, length, hotSpot.text);
  } else {
    hotSpot.length = length < kHotSpotTextLimit ? length : kHotSpotTextLimit;
    std::memcpy(hotSpot.text, text, hotSpot.length);
  }
  return true;
}

// Walks the chunks of the PNG file bytes[0, size) for the first Hotspot text.
// Returns false when the chunks do not fit the file.
bool findHotSpotText(const unsigned char* bytes, std::size_t size, HotSpotFound& hotSpot) {
  if (size < kHeaderEnd || std::memcmp(bytes, kSignature, sizeof kSignature) != 0) {
    return false;
  }
  std::size_t at = sizeof kSignature;
  while (size - at >= 12) {
    const std::uint32_t length = bigEndian(bytes + at);
    const unsigned char* type = bytes + at + 4;
    if (length > size - at - 12) {
      return false;
    }
    const bool isText = std::memcmp(type, "tEXt", 4) == 0 || std::memcmp(type, "zTXt", 4) == 0 ||
                        std::memcmp(type, "iTXt", 4) == 0;
    if (isText && !hotSpot.found && crc32(0, type, length + 4) == bigEndian(type + 4 + length)) {
      readHotSpotChunk(type, type + 4, length, hotSpot);
    }
    if (std::memcmp(type, "IEND", 4) == 0) {
      return true;
    }
    at += 12 + std::size_t{length};
  }
  return false;
}

// Decodes the image through the Windows Imaging Component, a row at a time
// to the reader.
bool decodePixels(const unsigned char* bytes, std::size_t size, ImagePointerReader& reader,
                  Problem& problem) {
  IWICImagingFactory* imaging = factory();
  if (imaging == nullptr) {
    return problem.set("PNG images cannot be read: the Windows Imaging Component is missing");
  }
  Owned<IWICStream> stream;
  Owned<IWICBitmapDecoder> decoder;
  Owned<IWICBitmapFrameDecode> frame;
  UINT width = 0;
  UINT height = 0;
  if (FAILED(imaging->CreateStream(stream.out())) ||
      FAILED(stream->InitializeFromMemory(const_cast<BYTE*>(bytes), static_cast<DWORD>(size))) ||
      FAILED(imaging->CreateDecoderFromStream(stream.get(), &GUID_ContainerFormatPng,
                                              WICDecodeMetadataCacheOnDemand, decoder.out())) ||
      FAILED(decoder->GetFrame(0, frame.out())) || FAILED(frame->GetSize(&width, &height))) {
    return problem.set("%s", kDamaged);
  }
  if (!reader.begin(width, height)) {
    return problem.set("%s", reader.problem());
  }
  Owned<IWICBitmapSource> rgba;
  const UINT stride = width * kChannels;
  if (FAILED(WICConvertBitmapSource(GUID_WICPixelFormat32bppRGBA, frame.get(), rgba.out())) ||
      FAILED(rgba->CopyPixels(nullptr, stride, stride * height, pixels))) {
    return problem.set("%s", kDamaged);
  }
  for (UINT y = 0; y < height; ++y) {
    if (!reader.addRow(pixels + std::size_t{y} * stride)) {
      return problem.set("%s", reader.problem());
    }
  }
  return reader.finish() || problem.set("%s", reader.problem());
}

// Reads the pointer from the whole PNG file bytes[0, size).
bool readFrom(const unsigned char* bytes, std::size_t size, CursorValues& values,
              bool& hotSpotFound, Problem& problem) {
  HotSpotFound hotSpot;
  ImagePointerReader reader(values);
  if (!findHotSpotText(bytes, size, hotSpot)) {
    return problem.set("%s", kDamaged);
  }
  if (!decodePixels(bytes, size, reader, problem)) {
    return false;
  }
  hotSpotFound = hotSpot.found;
  if (!hotSpotFound) {
    return true;
  }
  std::int16_t pair[2];
  if (readHotSpotPair(hotSpot.text, hotSpot.length, pair) != HotSpotText::kRead) {
    return problem.set(kHotSpotTextRule, kHotSpotMin, kHotSpotMax);
  }
  values.hotSpot[0] = pair[0];
  values.hotSpot[1] = pair[1];
  return true;
}

bool readPointer(const char* path, const unsigned char* bytes, std::size_t size,
                 CursorValues& values, bool& hotSpotFound, char* text, std::size_t textSize) {
  Problem problem(text, textSize);
  if (bytes != nullptr) {
    return readFrom(bytes, size, values, hotSpotFound, problem);
  }
  const os::Handle handle = os::openForReading(path);
  if (handle == os::kNoHandle) {
    return problem.set("the file cannot be read");
  }
  // The whole file, or one byte more than a pointer's file may hold.
  std::size_t length = 0;
  bool read = true;
  while (read && length < sizeof file) {
    const std::size_t left = sizeof file - length;
    std::uint16_t done = 0;
    read = os::readBytes(handle, file + length,
                         static_cast<std::uint16_t>(left < 0x8000 ? left : 0x8000), done);
    if (done == 0) {
      break;
    }
    length += done;
  }
  os::closeFile(handle);
  if (!read) {
    return problem.set("the file cannot be read");
  }
  if (length > kLargestPngFile) {
    return problem.set("the file is larger than %lu bytes, too large for a pointer",
                       kLargestPngFile);
  }
  return readFrom(file, length, values, hotSpotFound, problem);
}

// The last image encoded, in memory from malloc that grows as needed; it stays
// until the next.
struct Encoded {
  unsigned char* bytes;
  std::size_t capacity;
} encoded = {};

// The Windows Imaging Component's PNG of the pixels, BGRA rows of `side`
// pixels, in a stream on global memory.
bool encodeImage(UINT side, Owned<IStream>& stream) {
  IWICImagingFactory* imaging = factory();
  Owned<IWICBitmapEncoder> encoder;
  Owned<IWICBitmapFrameEncode> frame;
  WICPixelFormatGUID format = GUID_WICPixelFormat32bppBGRA;
  const UINT stride = side * kChannels;
  return imaging != nullptr && SUCCEEDED(CreateStreamOnHGlobal(nullptr, TRUE, stream.out())) &&
         SUCCEEDED(imaging->CreateEncoder(GUID_ContainerFormatPng, nullptr, encoder.out())) &&
         SUCCEEDED(encoder->Initialize(stream.get(), WICBitmapEncoderNoCache)) &&
         SUCCEEDED(encoder->CreateNewFrame(frame.out(), nullptr)) &&
         SUCCEEDED(frame->Initialize(nullptr)) && SUCCEEDED(frame->SetSize(side, side)) &&
         SUCCEEDED(frame->SetPixelFormat(&format)) &&
         IsEqualGUID(format, GUID_WICPixelFormat32bppBGRA) &&
         SUCCEEDED(frame->WritePixels(side, stride, stride * side, pixels)) &&
         SUCCEEDED(frame->Commit()) && SUCCEEDED(encoder->Commit());
}

// Puts a chunk of `type` and data[0, size) at `out`; returns its end.
unsigned char* putChunk(unsigned char* out, const char* type, const char* data, std::size_t size) {
  putBigEndian(out, static_cast<std::uint32_t>(size));
  std::memcpy(out + 4, type, 4);
  std::memcpy(out + 8, data, size);
  putBigEndian(out + 8 + size,
               static_cast<std::uint32_t>(crc32(0, out + 4, static_cast<uInt>(size + 4))));
  return out + 12 + size;
}

const unsigned char* encode(const CursorValues& values, std::uint16_t scale, std::size_t& size) {
  const UINT side = kPointerSide * scale;
  for (UINT y = 0; y < side; ++y) {
    for (UINT x = 0; x < side; ++x) {
      const PixelKind kind = pixelAt(values, static_cast<std::uint16_t>(x / scale),
                                     static_cast<std::uint16_t>(y / scale));
      const Rgba& colour = kKindColours[static_cast<int>(kind)];
      BYTE* pixel = pixels + (std::size_t{y} * side + x) * kChannels;
      pixel[0] = colour.blue;
      pixel[1] = colour.green;
      pixel[2] = colour.red;
      pixel[3] = colour.alpha;
    }
  }
  Owned<IStream> stream;
  HGLOBAL memory = nullptr;
  STATSTG status;
  if (!encodeImage(side, stream) || FAILED(GetHGlobalFromStream(stream.get(), &memory)) ||
      FAILED(stream->Stat(&status, STATFLAG_NONAME))) {
    return nullptr;
  }
  const std::size_t imageSize = static_cast<std::size_t>(status.cbSize.QuadPart);
  if (imageSize < kHeaderEnd) {
    return nullptr;
  }
  // The Hotspot text "X,Y" after the keyword and its zero, the chunk right
  // after the header: the encoder writes no text of its own.
  char text[sizeof kHotSpotKeyword + 16];
  std::memcpy(text, kHotSpotKeyword, sizeof kHotSpotKeyword);
  const int pairLength = std::snprintf(text + sizeof kHotSpotKeyword, 16, "%d,%d",
                                       values.hotSpot[0], values.hotSpot[1]);
  const std::size_t textSize = sizeof kHotSpotKeyword + static_cast<std::size_t>(pairLength);
  const std::size_t total = imageSize + 12 + textSize;
  if (encoded.capacity < total) {
    void* grown = std::realloc(encoded.bytes, total);
    if (grown == nullptr) {
      return nullptr;
    }
    encoded.bytes = static_cast<unsigned char*>(grown);
    encoded.capacity = total;
  }
  const auto* image = static_cast<const unsigned char*>(GlobalLock(memory));
  if (image == nullptr) {
    return nullptr;
  }
  std::memcpy(encoded.bytes, image, kHeaderEnd);
  unsigned char* end = putChunk(encoded.bytes + kHeaderEnd, "tEXt", text, textSize);
  std::memcpy(end, image + kHeaderEnd, imageSize - kHeaderEnd);
  GlobalUnlock(memory);
  size = total;
  return encoded.bytes;
}

}  // namespace

const PngCodec kPngPointerCodec = {readPointer, encode};

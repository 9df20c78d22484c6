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
#include "platform/zlib/inflate_text.h"
#include "pointer/decoded_image.h"
#include "pointer/png_text.h"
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

using Problem = PngProblem;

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

// Whether the file bytes[0, size) begins as a PNG file: the signature, then
// the header chunk.
bool isPng(const unsigned char* bytes, std::size_t size) {
  return size >= kHeaderEnd && std::memcmp(bytes, kSignature, sizeof kSignature) == 0 &&
         bigEndian(bytes + sizeof kSignature) == 13 &&
         std::memcmp(bytes + sizeof kSignature + 4, "IHDR", 4) == 0;
}

// The width and the height in the header chunk of a PNG file.
std::uint32_t imageWidth(const unsigned char* bytes) {
  return bigEndian(bytes + sizeof kSignature + 8);
}

std::uint32_t imageHeight(const unsigned char* bytes) {
  return bigEndian(bytes + sizeof kSignature + 12);
}

// The bytes the image data of a header inflate to: a filter byte and the
// packed samples of each row, over the seven passes when interlaced; 0 for a
// colour type or a depth that PNG does not have.
std::uint64_t rawImageSize(const unsigned char* header) {
  const std::uint64_t width = bigEndian(header);
  const std::uint64_t height = bigEndian(header + 4);
  const unsigned depth = header[8];
  const unsigned colour = header[9];
  constexpr unsigned kChannelsOf[7] = {1, 0, 3, 1, 2, 0, 4};  // by colour type
  const unsigned channels = colour < 7 ? kChannelsOf[colour] : 0;
  if (channels == 0 || depth == 0 || depth > 16 || (depth & (depth - 1)) != 0) {
    return 0;
  }
  const auto bytes = [&](std::uint64_t columns, std::uint64_t rows) {
    return columns == 0 ? 0 : rows * (1 + (columns * depth * channels + 7) / 8);
  };
  if (header[12] == 0) {
    return bytes(width, height);
  }
  // Adam7: the first column and row of each pass, and the steps between them.
  constexpr unsigned kPasses[7][4] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                      {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
  std::uint64_t total = 0;
  for (const auto& pass : kPasses) {
    const std::uint64_t columns = width > pass[0] ? (width - pass[0] + pass[2] - 1) / pass[2] : 0;
    const std::uint64_t rows = height > pass[1] ? (height - pass[1] + pass[3] - 1) / pass[3] : 0;
    total += bytes(columns, rows);
  }
  return total;
}

// The image data that may come past the rows: far more than the end of the
// compressed stream (its last block's end and check value) takes; image data
// that go on are inflated no further than this.
constexpr std::uint64_t kTrailLimit = 1024;

// Inflates the image data chunk by chunk, only to count what they hold: no
// more than the header's rows and a short trail, so that the Windows Imaging
// Component never spends the time image data that go on would take.
class ImageDataCount {
 public:
  ImageDataCount() { started_ = inflateInit(&stream_) == Z_OK; }
  ~ImageDataCount() {
    if (started_) {
      inflateEnd(&stream_);
    }
  }
  ImageDataCount(const ImageDataCount&) = delete;
  ImageDataCount& operator=(const ImageDataCount&) = delete;

  // Takes one chunk; returns false once the data hold more than `raw` bytes
  // and the trail.
  bool take(const unsigned char* data, std::uint32_t length, std::uint64_t raw) {
    if (ended_) {
      trail_ += length;
      return trail_ <= kTrailLimit;
    }
    stream_.next_in = const_cast<unsigned char*>(data);
    stream_.avail_in = length;
    while (started_ && stream_.avail_in != 0) {
      stream_.next_out = scratch_;
      stream_.avail_out = sizeof scratch_;
      const int result = inflate(&stream_, Z_NO_FLUSH);
      inflated_ += sizeof scratch_ - stream_.avail_out;
      if (inflated_ > raw + kTrailLimit) {
        return false;
      }
      if (result == Z_STREAM_END) {
        ended_ = true;
        trail_ = stream_.avail_in;
        return trail_ <= kTrailLimit;
      }
      if (result != Z_OK) {
        return true;  // damaged: the decoder says so
      }
    }
    return true;
  }

 private:
  z_stream stream_ = {};
  bool started_ = false;
  bool ended_ = false;
  std::uint64_t inflated_ = 0;
  std::uint64_t trail_ = 0;
  unsigned char scratch_[1 << 15];
};

// What the chunks of a PNG file hold besides what the decoder reads.
enum class Chunks : std::uint8_t { kRead, kDamaged, kTooMuchImageData, kChunkTooLarge };

// The largest chunk other than image data, far above any palette and any
// text a pointer's image carries.
constexpr std::uint32_t kChunkLimit = std::uint32_t{64} << 10;

bool isChunkName(const unsigned char* type) {
  for (int i = 0; i < 4; ++i) {
    const int letter = type[i] | 0x20;
    if (letter < 'a' || letter > 'z') {
      return false;
    }
  }
  return true;
}

// Walks the chunks of the PNG file bytes[0, size), which begins with the
// signature and the header chunk (isPng): the first Hotspot text, image data
// no larger than the header's size takes, no other chunk larger than
// kChunkLimit (`large` then names it).
Chunks readChunks(const unsigned char* bytes, std::size_t size, HotSpotFound& hotSpot,
                  char (&large)[5]) {
  const std::uint64_t raw = rawImageSize(bytes + sizeof kSignature + 8);  // the header's data
  ImageDataCount imageData;
  std::size_t at = sizeof kSignature;
  while (size - at >= 12) {
    const std::uint32_t length = bigEndian(bytes + at);
    const unsigned char* type = bytes + at + 4;
    if (length > kChunkLimit && std::memcmp(type, "IDAT", 4) != 0 && isChunkName(type)) {
      std::memcpy(large, type, 4);
      large[4] = '\0';
      return Chunks::kChunkTooLarge;
    }
    if (length > size - at - 12) {
      return Chunks::kDamaged;
    }
    if (isTextChunk(type) && crc32(0, type, length + 4) == bigEndian(type + 4 + length)) {
      takeHotSpotText(type, type + 4, length, inflateText, hotSpot);
    }
    if (std::memcmp(type, "IDAT", 4) == 0 && !imageData.take(type + 4, length, raw)) {
      return Chunks::kTooMuchImageData;
    }
    if (std::memcmp(type, "IEND", 4) == 0) {
      return Chunks::kRead;
    }
    at += 12 + std::size_t{length};
  }
  return Chunks::kDamaged;
}

// Decodes the image through the Windows Imaging Component into `pixels`.
bool decodePixels(const unsigned char* bytes, std::size_t size, Problem& problem) {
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
  if (width != imageWidth(bytes) || height != imageHeight(bytes)) {
    return problem.set("%s", kDamaged);
  }
  Owned<IWICBitmapSource> rgba;
  const UINT stride = width * kChannels;
  if (FAILED(WICConvertBitmapSource(GUID_WICPixelFormat32bppRGBA, frame.get(), rgba.out())) ||
      FAILED(rgba->CopyPixels(nullptr, stride, stride * height, pixels))) {
    return problem.set("%s", kDamaged);
  }
  return true;
}

// Row y of the image decoded into `pixels`, `width` pixels wide.
const std::uint8_t* rowOf(const void* width, std::uint16_t y) {
  return pixels + std::size_t{y} * *static_cast<const std::uint16_t*>(width) * kChannels;
}

// Reads the pointer from the whole PNG file bytes[0, size).
bool readFrom(const unsigned char* bytes, std::size_t size, const ImageOptions& options,
              const EntryHotSpot* entry, CursorValues& values, PngRead& read, Problem& problem) {
  if (!isPng(bytes, size)) {
    return problem.set("%s", kDamaged);
  }
  // A size no pointer has is refused before any image data is read.
  const std::uint32_t width = imageWidth(bytes);
  const std::uint32_t height = imageHeight(bytes);
  if (!checkImageSize(width, height, problem)) {
    return false;
  }
  HotSpotFound hotSpot;
  char large[5];
  switch (readChunks(bytes, size, hotSpot, large)) {
    case Chunks::kRead:
      break;
    case Chunks::kDamaged:
      return problem.set("%s", kDamaged);
    case Chunks::kTooMuchImageData:
      return problem.set(
          "the PNG image holds more image data than its %lu x %lu pixels take; save the image anew",
          width, height);
    case Chunks::kChunkTooLarge:
      return problem.set(
          "the PNG image's %s chunk is larger than %lu bytes, too large for a pointer; save the "
          "image without it",
          large, kChunkLimit);
  }
  if (!decodePixels(bytes, size, problem)) {
    return false;
  }
  const auto side = static_cast<std::uint16_t>(width);
  return readDecodedImage({side, static_cast<std::uint16_t>(height), rowOf, &side, hotSpot, entry},
                          options, values, read, problem);
}

// Reads up to `size` bytes into `into`, fewer at the end of the file; false
// when reading fails.
bool readUpTo(os::Handle handle, unsigned char* into, std::size_t size, std::size_t& length) {
  length = 0;
  while (length < size) {
    const std::size_t left = size - length;
    std::uint16_t done = 0;
    if (!os::readBytes(handle, into + length,
                       static_cast<std::uint16_t>(left < 0x8000 ? left : 0x8000), done)) {
      return false;
    }
    if (done == 0) {
      break;
    }
    length += done;
  }
  return true;
}

bool readPointer(const char* path, std::uint32_t offset, std::uint32_t length,
                 const ImageOptions& options, const EntryHotSpot* entry, CursorValues& values,
                 PngRead& read, char* text, std::size_t textSize) {
  Problem problem(text, textSize);
  const os::Handle handle = os::openForReading(path);
  if (handle == os::kNoHandle) {
    return problem.set("the file cannot be read");
  }
  // The image, or one byte more than a pointer's image may hold; one that
  // begins at or past the end of the file reads as no bytes, and so as damaged.
  std::size_t size = 0;
  const bool failed = !os::seekTo(handle, offset) ||
                      !readUpTo(handle, file, length < sizeof file ? length : sizeof file, size);
  os::closeFile(handle);
  if (failed) {
    return problem.set("the file cannot be read");
  }
  if (size > kLargestPngFile) {
    return problem.set("the file is larger than %lu bytes, too large for a pointer",
                       kLargestPngFile);
  }
  return readFrom(file, size, options, entry, values, read, problem);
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

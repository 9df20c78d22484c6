// Holds each PNG image vekart writes against the image libpng's default
// settings make of the same pointer, as vekart wrote them before (RGBA,
// libpng's choice of filter for every row, zlib's default compression): at
// every scale from 1 to 64, over the examples, cursor files of the benchmark
// and random pointers. Prints, for each scale, the largest ratio of sizes and
// the pointer it is of, the ratio of all the images, and the time encoding
// takes against the defaults; fails when an image is more than 10 % larger
// than the defaults made it, or when vekart reads one back to another pointer.
//
// --quick, as CTest runs it: at each scale to 16 and every eighth above, the
// pointers that fit a budget of pixels, other ones at each scale, all of them
// at scale 1; no times.
//
// usage: vek2c_png_sizes [--quick] EXAMPLES_DIR
#include <png.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "bench_pointers.h"
#include "platform/libpng/png_pointer_codec.h"
#include "pointer/cursor_file_reader.h"
#include "pointer/image_pointer_reader.h"

namespace fs = std::filesystem;

namespace {

// How much larger than the defaults made it an image may be.
constexpr double kLargestRatio = 1.10;
// The images encoded with the defaults at once: no more than a build may run.
constexpr unsigned kMostWorkers = 8;
// With --quick: every scale up to this one, every eighth above it; and at
// each scale the images that the pixels of 408 images at scale 1 make, one
// at least (from scale 21 on).
constexpr std::uint16_t kQuickEveryScale = 16;
constexpr std::size_t kQuickPixels = 408 * 256;

struct Pointer {
  std::string name;
  CursorValues values;
};

// The examples, by name; 100 of the benchmark's 10,000 cursor files, spread
// over them; a pointer all of each kind; and random pointers: a rectangle of
// random pixels, of any size up to the whole pointer, on a transparent ground.
std::vector<Pointer> corpus(const fs::path& examples) {
  std::vector<Pointer> pointers;
  std::vector<fs::path> paths;
  std::error_code error;
  if (!fs::is_directory(examples, error)) {
    std::fprintf(stderr, "%s is not a folder: give the folder of the example cursor files\n",
                 examples.c_str());
    std::exit(2);
  }
  for (const auto& entry : fs::directory_iterator(examples)) {
    if (entry.path().extension() == ".VEK") {
      paths.push_back(entry.path());
    }
  }
  std::sort(paths.begin(), paths.end());
  for (const fs::path& path : paths) {
    Pointer pointer{path.filename().string(), {}};
    if (readCursorFile(path.c_str(), pointer.values).status != CursorFileStatus::kComplete) {
      std::fprintf(stderr, "%s cannot be read as a cursor file\n", path.c_str());
      std::exit(2);
    }
    pointers.push_back(pointer);
  }
  for (int i = 0; i < 10000; i += 100) {
    Pointer pointer{"benchmark " + std::to_string(i), {}};
    for (std::uint16_t v = 0; v < kMaskWordCount; ++v) {
      pointer.values.maskWords[v] = static_cast<std::uint16_t>(benchmarkValue(i, v));
    }
    pointer.values.hotSpot[0] = static_cast<std::int16_t>(benchmarkValue(i, kMaskWordCount));
    pointer.values.hotSpot[1] = static_cast<std::int16_t>(benchmarkValue(i, kMaskWordCount + 1));
    pointers.push_back(pointer);
  }
  for (int kind = 0; kind < 4; ++kind) {
    Pointer pointer{"all of kind " + std::to_string(kind), {}};
    for (std::uint16_t y = 0; y < kPointerSide; ++y) {
      for (std::uint16_t x = 0; x < kPointerSide; ++x) {
        setPixel(pointer.values, x, y, static_cast<PixelKind>(kind));
      }
    }
    pointers.push_back(pointer);
  }
  std::mt19937 random(20261224);
  const auto below = [&random](int end) { return static_cast<int>(random() % end); };
  for (int i = 0; i < 300; ++i) {
    Pointer pointer{"random " + std::to_string(i), {}};
    const int left = below(kPointerSide), top = below(kPointerSide);
    const int right = left + below(kPointerSide - left), bottom = top + below(kPointerSide - top);
    for (int y = 0; y < kPointerSide; ++y) {
      for (int x = 0; x < kPointerSide; ++x) {
        const bool inside = x >= left && x <= right && y >= top && y <= bottom;
        setPixel(pointer.values, static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y),
                 inside ? static_cast<PixelKind>(below(4)) : PixelKind::kTransparent);
      }
    }
    pointer.values.hotSpot[0] = static_cast<std::int16_t>(below(33) + kHotSpotMin);
    pointer.values.hotSpot[1] = static_cast<std::int16_t>(below(33) + kHotSpotMin);
    pointers.push_back(pointer);
  }
  return pointers;
}

void append(png_structp png, png_bytep data, png_size_t length) {
  auto& bytes = *static_cast<std::vector<png_byte>*>(png_get_io_ptr(png));
  bytes.insert(bytes.end(), data, data + length);
}

void flushNothing(png_structp) {}

// The size of the image libpng's defaults make of the pointer at `scale`, or
// 0 when libpng fails.
std::size_t defaultSize(const CursorValues& values, std::uint16_t scale) {
  const png_uint_32 side = kPointerSide * scale;
  std::vector<png_byte> row(std::size_t{side} * 4);
  std::string keyword = kHotSpotKeyword;
  std::string hotSpot = std::to_string(values.hotSpot[0]) + "," + std::to_string(values.hotSpot[1]);
  png_text text = {
      PNG_TEXT_COMPRESSION_NONE, keyword.data(), hotSpot.data(), 0, 0, nullptr, nullptr};
  std::vector<png_byte> bytes;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
  if (info == nullptr || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return 0;
  }
  png_set_write_fn(png, &bytes, append, flushNothing);
  png_set_IHDR(png, info, side, side, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_text(png, info, &text, 1);
  png_write_info(png, info);
  for (std::uint16_t y = 0; y < kPointerSide; ++y) {
    for (png_uint_32 x = 0; x < side; ++x) {
      const PixelKind kind = pixelAt(values, static_cast<std::uint16_t>(x / scale), y);
      std::memcpy(&row[x * 4], &kKindColours[static_cast<int>(kind)], 4);
    }
    for (std::uint16_t i = 0; i < scale; ++i) {
      png_write_row(png, row.data());
    }
  }
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return bytes.size();
}

double secondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The sizes of one scale's images, and the seconds their encoding took.
struct Sizes {
  std::vector<std::size_t> defaults;
  std::vector<std::size_t> vekart;
  double defaultSeconds = 0;
  double vekartSeconds = 0;
  std::string notReadBack;  // the first image that reads back to another pointer
};

// Whether vekart reads its image back to the same pointer. A hot spot that
// the driver does not take is refused on reading: such a pointer, as many of
// the benchmark's are, passes for its sizes alone.
bool readsBack(const Pointer& pointer, const unsigned char* bytes, std::size_t size) {
  const CursorValues& values = pointer.values;
  if (!isHotSpotCoordinate(values.hotSpot[0]) || !isHotSpotCoordinate(values.hotSpot[1])) {
    return true;
  }
  // The codec reads files: the image goes into one of this run's own.
  static const std::string path =
      (std::filesystem::temp_directory_path() / ("vek2c_png_sizes." + std::to_string(getpid())))
          .string();
  std::FILE* file = std::fopen(path.c_str(), "wb");
  const bool written = file != nullptr && std::fwrite(bytes, 1, size, file) == size;
  if (file == nullptr || std::fclose(file) != 0 || !written) {
    return false;
  }
  CursorValues read = {};
  PngRead found = {};
  char problem[kImageProblemSize];
  const bool readBack = kPngPointerCodec.read(path.c_str(), 0, kToFileEnd, ImageOptions{}, nullptr,
                                              read, found, problem, sizeof problem);
  std::remove(path.c_str());
  return readBack && found.hotSpotFound && std::memcmp(&read, &values, sizeof read) == 0;
}

// Encodes `chosen` at `scale` with the defaults, in workers, and with
// vekart's codec, whose buffers are its own, on this thread meanwhile.
Sizes encodeAll(const std::vector<const Pointer*>& chosen, std::uint16_t scale) {
  Sizes sizes;
  sizes.defaults.resize(chosen.size());
  std::atomic<std::size_t> next{0};
  std::vector<double> seconds(
      std::min(kMostWorkers, std::max(1u, std::thread::hardware_concurrency())));
  std::vector<std::thread> workers;
  for (double& spent : seconds) {
    workers.emplace_back([&, &spent = spent] {
      for (std::size_t i; (i = next++) < chosen.size();) {
        const auto start = std::chrono::steady_clock::now();
        sizes.defaults[i] = defaultSize(chosen[i]->values, scale);
        spent += secondsSince(start);
      }
    });
  }
  for (const Pointer* pointer : chosen) {
    std::size_t size = 0;
    const auto start = std::chrono::steady_clock::now();
    const unsigned char* bytes = kPngPointerCodec.encode(pointer->values, scale, size);
    sizes.vekartSeconds += secondsSince(start);
    sizes.vekart.push_back(bytes != nullptr ? size : 0);
    if (bytes != nullptr && sizes.notReadBack.empty() && !readsBack(*pointer, bytes, size)) {
      sizes.notReadBack = pointer->name;
    }
  }
  for (std::thread& worker : workers) {
    worker.join();
  }
  for (const double spent : seconds) {
    sizes.defaultSeconds += spent;
  }
  return sizes;
}

}  // namespace

int main(int argc, char* argv[]) {
  const bool quick = argc == 3 && std::strcmp(argv[1], "--quick") == 0;
  if (argc != 2 && !quick) {
    std::fprintf(stderr, "usage: %s [--quick] EXAMPLES_DIR\n", argv[0]);
    return 2;
  }
  const std::vector<Pointer> pointers = corpus(argv[argc - 1]);
  std::printf("PNG images against libpng's defaults, %zu pointers%s\n", pointers.size(),
              quick ? ", some at each scale" : "");
  std::printf("%5s %7s %7s  %-18s %10s %16s %8s\n", "scale", "images", "largest", "of",
              "all images", "bytes per image", quick ? "" : "time");
  std::fflush(stdout);
  double worst = 0;
  std::size_t first = 0;
  for (std::uint16_t scale = 1; scale <= kLargestImageScale;
       scale += quick && scale >= kQuickEveryScale ? 8 : 1) {
    std::vector<const Pointer*> chosen;
    const std::size_t count =
        quick ? std::clamp<std::size_t>(kQuickPixels / (std::size_t{scale} * scale * 256), 1,
                                        pointers.size())
              : pointers.size();
    for (std::size_t i = 0; i < count; ++i) {
      chosen.push_back(&pointers[(first + i) % pointers.size()]);
    }
    first += count;
    const Sizes sizes = encodeAll(chosen, scale);
    if (!sizes.notReadBack.empty()) {
      std::fprintf(stderr, "%s at scale %u does not read back to the same pointer\n",
                   sizes.notReadBack.c_str(), unsigned{scale});
      return 1;
    }
    double largest = 0;
    std::size_t largestAt = 0, defaultTotal = 0, vekartTotal = 0;
    for (std::size_t i = 0; i < chosen.size(); ++i) {
      if (sizes.defaults[i] == 0 || sizes.vekart[i] == 0) {
        std::fprintf(stderr, "%s at scale %u could not be encoded\n", chosen[i]->name.c_str(),
                     unsigned{scale});
        return 1;
      }
      const double ratio = static_cast<double>(sizes.vekart[i]) / sizes.defaults[i];
      if (ratio > largest) {
        largest = ratio;
        largestAt = i;
      }
      defaultTotal += sizes.defaults[i];
      vekartTotal += sizes.vekart[i];
    }
    worst = std::max(worst, largest);
    char time[16] = "";
    if (!quick) {
      std::snprintf(time, sizeof time, "%.3f", sizes.vekartSeconds / sizes.defaultSeconds);
    }
    std::printf("%5u %7zu %7.3f  %-18s %10.3f %7zu -> %-6zu %8s\n", unsigned{scale}, chosen.size(),
                largest, chosen[largestAt]->name.c_str(),
                static_cast<double>(vekartTotal) / defaultTotal, defaultTotal / chosen.size(),
                vekartTotal / chosen.size(), time);
    std::fflush(stdout);
  }
  std::printf("largest ratio: %.3f, at most %.2f\n", worst, kLargestRatio);
  std::fflush(stdout);
  if (worst > kLargestRatio) {
    std::fprintf(stderr, "an image is more than %.0f %% larger than libpng's defaults made it\n",
                 (kLargestRatio - 1) * 100);
    return 1;
  }
  return 0;
}

// Packs a .COM program behind the start code that unpacks it
// (src/main/dos/unpack.S): pack_com UNPACK.BIN PROGRAM.COM PACKED.COM.
// The image becomes items of eight to a flag byte, from its lowest bit: 1, a
// byte as it is; 0, a little-endian word of a distance less 1 (12 bits) and a
// length less 3 (4 bits) of bytes that came before.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

namespace {

constexpr std::size_t kWindow = 4096;
constexpr std::size_t kShortest = 3;
constexpr std::size_t kLongest = kShortest + 15;
// The unpacked image, the packed file moved above it and the stack share the
// 64 KiB segment from 100h on.
constexpr std::size_t kRoom = 0x10000 - 0x100 - 0x200 - 16;

std::string readAll(const char* path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string pack(const std::string& image) {
  std::string out;
  std::size_t at = 0;
  while (at < image.size()) {
    const std::size_t flags = out.size();
    out += '\0';
    for (int item = 0; item < 8 && at < image.size(); ++item) {
      std::size_t best = 0;
      std::size_t distance = 0;
      const std::size_t from = at > kWindow ? at - kWindow : 0;
      for (std::size_t start = from; start < at; ++start) {
        std::size_t length = 0;
        while (length < kLongest && at + length < image.size() &&
               image[start + length] == image[at + length]) {
          ++length;
        }
        if (length > best) {
          best = length;
          distance = at - start;
        }
      }
      if (best >= kShortest) {
        const unsigned word = static_cast<unsigned>((distance - 1) | (best - kShortest) << 12);
        out += static_cast<char>(word & 0xff);
        out += static_cast<char>(word >> 8);
        at += best;
      } else {
        out[flags] = static_cast<char>(out[flags] | 1 << item);
        out += image[at++];
      }
    }
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: pack_com UNPACK.BIN PROGRAM.COM PACKED.COM\n");
    return 2;
  }
  std::string code = readAll(argv[1]);
  const std::string image = readAll(argv[2]);
  const std::string packed = pack(image);
  if (code.size() < 6 || image.empty() || image.size() + code.size() + packed.size() > kRoom) {
    std::fprintf(stderr, "pack_com: %s does not fit its segment once unpacked\n", argv[2]);
    return 1;
  }
  code[2] = static_cast<char>(packed.size() & 0xff);
  code[3] = static_cast<char>(packed.size() >> 8);
  code[4] = static_cast<char>(code.size() & 0xff);
  code[5] = static_cast<char>(code.size() >> 8);
  std::ofstream out(argv[3], std::ios::binary);
  out << code << packed;
  return out.good() ? 0 : 1;
}

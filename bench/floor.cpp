// The least I/O any converter of a directory must do: read the directory once
// and, for each .VEK file, read it whole, write a new file of the same size and
// rename it to the .C name (an existing .C is replaced only by a complete
// file). With --durable, as a converter must that leaves every .C old or new
// after a power cut: each new file is stored on the disk (fsync) before its
// rename, and the directory once after the last. With --output EXT FILE, each
// new file holds the bytes of FILE, read once at the start, and takes the
// extension EXT in place of .C: the floor of a program that writes those
// bytes for every cursor file, as vekart png does its images. The benchmark
// holds vek2c and vekart against this.
//
// usage: vek2c_floor [--durable] [--output EXT FILE]
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

int main(int argc, char* argv[]) {
  bool durable = false;
  const char* extension = ".C";
  static char output[65536];
  ssize_t outputSize = -1;  // the size of the bytes of --output; -1: the input's
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--durable") == 0) {
      durable = true;
    } else if (std::strcmp(argv[i], "--output") == 0 && i + 2 < argc &&
               std::strlen(argv[i + 1]) < 8) {
      extension = argv[++i];
      const int in = open(argv[++i], O_RDONLY);
      outputSize = in < 0 ? -1 : read(in, output, sizeof output);
      if (outputSize < 0) {
        std::perror(argv[i]);
        return 1;
      }
      close(in);
    } else {
      std::fprintf(stderr, "usage: %s [--durable] [--output EXT FILE]\n", argv[0]);
      return 2;
    }
  }
  DIR* directory = opendir(".");
  if (directory == nullptr) {
    std::perror("opendir");
    return 1;
  }
  static char buffer[65536];
  char name[300];
  while (const dirent* entry = readdir(directory)) {
    const std::size_t length = std::strlen(entry->d_name);
    if (entry->d_type != DT_REG || length < 5 ||
        strcasecmp(entry->d_name + length - 4, ".VEK") != 0) {
      continue;
    }
    const int in = open(entry->d_name, O_RDONLY);
    const ssize_t size = in < 0 ? -1 : read(in, buffer, sizeof buffer);
    if (in >= 0) {
      close(in);
    }
    if (size < 0) {
      continue;
    }
    std::memcpy(name, entry->d_name, length - 4);
    std::strcpy(name + length - 4, extension);
    const char* bytes = outputSize < 0 ? buffer : output;
    const ssize_t count = outputSize < 0 ? size : outputSize;
    const char temporary[] = ".floor-temporary";
    const int out = open(temporary, O_WRONLY | O_CREAT | O_EXCL, 0666);
    if (out >= 0) {
      if (write(out, bytes, static_cast<std::size_t>(count)) != count ||
          (durable && fsync(out) != 0)) {
        std::perror(name);
      }
      close(out);
      if (std::rename(temporary, name) != 0) {
        std::perror(name);
      }
    }
  }
  if (durable && fsync(dirfd(directory)) != 0) {
    std::perror(".");
  }
  closedir(directory);
  return 0;
}

// The least I/O any converter of a directory must do: read the directory once
// and, for each .VEK file, read it whole, write a new file of the same size and
// rename it to the .C name (an existing .C is replaced only by a complete
// file). With --durable, as a converter must that leaves every .C old or new
// after a power cut: each new file is stored on the disk (fsync) before its
// rename, and the directory once after the last. The benchmark holds vek2c
// against this.
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

int main(int argc, char* argv[]) {
  const bool durable = argc == 2 && std::strcmp(argv[1], "--durable") == 0;
  DIR* directory = opendir(".");
  if (directory == nullptr) {
    std::perror("opendir");
    return 1;
  }
  static char buffer[65536];
  char output[300];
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
    std::memcpy(output, entry->d_name, length - 4);
    std::strcpy(output + length - 4, ".C");
    const char temporary[] = ".floor-temporary";
    const int out = open(temporary, O_WRONLY | O_CREAT | O_EXCL, 0666);
    if (out >= 0) {
      if (write(out, buffer, static_cast<std::size_t>(size)) != size ||
          (durable && fsync(out) != 0)) {
        std::perror(output);
      }
      close(out);
      if (std::rename(temporary, output) != 0) {
        std::perror(output);
      }
    }
  }
  if (durable && fsync(dirfd(directory)) != 0) {
    std::perror(".");
  }
  closedir(directory);
  return 0;
}

// Times `vek2c '*'` (standard output to a file) against the floor program, as
// durable as vek2c and without storing anything on the disk, and optionally
// an earlier build of vek2c, over directories of 1,000, 10,000 and 100,000
// cursor files, and reports the medians of several runs, the ratio of vek2c
// to the durable floor, the time per file and the median of vek2c's peak
// resident memory. Each step is reported on standard error as it ends, so
// that a long run shows where it is.
//
// usage: vek2c_bench [--earlier VEK2C] VEK2C FLOOR [WORK_DIR [RUNS [N...]]]
#include <fcntl.h>
#include <sys/personality.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Run {
  double seconds;
  long peakKib;
};

// Runs `argv` in `dir` with standard output to `stdoutPath`.
Run runIn(const fs::path& dir, const std::vector<std::string>& argv, const fs::path& stdoutPath) {
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child == 0) {
    // A fixed address-space layout: with it, peak memory no longer varies by
    // some 100 KiB from run to run.
    personality(ADDR_NO_RANDOMIZE);
    if (chdir(dir.c_str()) != 0) {
      _exit(127);
    }
    const int out = open(stdoutPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(out, 1);
    close(out);
    std::vector<char*> args;
    for (const std::string& arg : argv) {
      args.push_back(const_cast<char*>(arg.c_str()));
    }
    args.push_back(nullptr);
    execv(args[0], args.data());
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  const auto end = std::chrono::steady_clock::now();
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "%s failed with status %d\n", argv[0].c_str(), status);
    std::exit(1);
  }
  return {std::chrono::duration<double>(end - start).count(), usage.ru_maxrss};
}

// One line on standard error for each step of the run.
template <typename... Args>
void progress(const char* format, Args... args) {
  std::fprintf(stderr, format, args...);
  std::fputc('\n', stderr);
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// N cursor files with different values, and a few files that do not match.
void makeDirectory(const fs::path& dir, int count) {
  fs::remove_all(dir);
  fs::create_directories(dir);
  for (int i = 0; i < count; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "C%07d.VEK", i);
    std::ofstream file(dir / name, std::ios::binary);
    for (int v = 0; v < 34; ++v) {
      file << ((i * 37 + v * 1009) % 65536) - 32768 << "\r\n";
    }
  }
  for (const char* other : {"README.TXT", "NOTES.DOC", "POINTERS.LST", "long-name.vek"}) {
    std::ofstream(dir / other) << "not a cursor file\r\n";
  }
}

}  // namespace

int main(int argc, char* argv[]) {
  // With --earlier, another build of vek2c is timed beside this one.
  std::string earlier;
  if (argc > 2 && std::string(argv[1]) == "--earlier") {
    earlier = fs::absolute(argv[2]);
    argc -= 2;
    argv += 2;
  }
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s [--earlier VEK2C] VEK2C FLOOR [WORK_DIR [RUNS [N...]]]\n",
                 argv[0]);
    return 2;
  }
  const std::string vek2c = fs::absolute(argv[1]);
  const std::string floor = fs::absolute(argv[2]);
  const fs::path work = argc > 3 ? fs::path(argv[3]) : fs::temp_directory_path() / "vek2c-bench";
  const int runs = argc > 4 ? std::atoi(argv[4]) : 5;
  std::vector<int> sizes;
  for (int i = 5; i < argc; ++i) {
    sizes.push_back(std::atoi(argv[i]));
  }
  if (sizes.empty()) {
    sizes = {1000, 10000, 100000};
  }

  // The programs timed, in turn, within each run: vek2c first.
  struct Timed {
    const char* name;
    std::vector<std::string> argv;
  };
  std::vector<Timed> timed = {
      {"vek2c", {vek2c, "*"}}, {"durable", {floor, "--durable"}}, {"floor", {floor}}};
  if (!earlier.empty()) {
    timed.push_back({"earlier", {earlier, "*"}});
  }
  std::printf("%9s", "files");
  for (const Timed& program : timed) {
    std::printf(" %8s (s)", program.name);
  }
  std::printf(" %7s %14s %10s\n", "ratio", "vek2c/file", "peak KiB");
  std::fflush(stdout);
  for (const int count : sizes) {
    const fs::path dir = work / std::to_string(count);
    progress("%d files: making the directory", count);
    makeDirectory(dir, count);
    const fs::path report = work / "report.txt";
    // One run of each first, so that every timed run overwrites existing outputs.
    progress("%d files: first run of each", count);
    runIn(dir, {vek2c, "*"}, report);
    runIn(dir, {floor}, report);
    std::vector<std::vector<double>> times(timed.size());
    std::vector<double> peaks;
    for (int r = 0; r < runs; ++r) {
      std::string line;
      for (std::size_t p = 0; p < timed.size(); ++p) {
        const Run run = runIn(dir, timed[p].argv, report);
        times[p].push_back(run.seconds);
        if (p == 0) {
          peaks.push_back(static_cast<double>(run.peakKib));
        }
        char part[64];
        std::snprintf(part, sizeof part, ", %s %.4f s", timed[p].name, run.seconds);
        line += part;
      }
      progress("%d files: run %d of %d%s", count, r + 1, runs, line.c_str());
    }
    std::printf("%9d", count);
    for (const std::vector<double>& each : times) {
      std::printf(" %12.4f", median(each));
    }
    const double c = median(times[0]);
    std::printf(" %7.2f %11.2f us %10.0f\n", c / median(times[1]), c / count * 1e6, median(peaks));
    std::fflush(stdout);
    fs::remove_all(dir);
  }
  fs::remove_all(work);
  return 0;
}

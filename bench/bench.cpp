// Times vek2c and vekart against their floors and peers, each in turns with
// them within one run, and reports medians and ratios:
// - `vek2c '*'` over 1,000, 10,000 and 100,000 cursor files against the floor
//   program, as durable as vek2c, and without storing anything on the disk;
// - the same files named in lower case (c0000000.vek) and in mixed case
//   (C0000000.Vek), and the same folder named in the pattern, as it is
//   spelled ('cursors/*') and in another case ('CURSORS/*'), against `*` on
//   the upper-case names;
// - `vekart png '*' --scale 8` against the floor writing an image of the
//   same size for every cursor file, at 10,000 files at most;
// - the start of `vekart --version` against an empty C program linked to the
//   same libraries.
// With --earlier, the vek2c and vekart of an earlier build are timed in the
// same turns. Each step is reported on standard error as it ends, so that a
// long run shows where it is; the tables go to standard output.
//
// usage: vek2c_bench [--quick] [--earlier BUILD_DIR] VEK2C VEKART FLOOR EMPTY
//                    [WORK_DIR [RUNS [N...]]]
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
#include <initializer_list>
#include <string>
#include <vector>

#include "bench_pointers.h"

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

// N cursor files with different values, named by `format` from their number,
// and a few files that do not match.
void makeDirectory(const fs::path& dir, int count, const char* format) {
  fs::remove_all(dir);
  fs::create_directories(dir);
  for (int i = 0; i < count; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, format, i);
    std::ofstream file(dir / name, std::ios::binary);
    for (int v = 0; v < 34; ++v) {
      file << benchmarkValue(i, v) << "\r\n";
    }
  }
  for (const char* other : {"README.TXT", "NOTES.DOC", "POINTERS.LST", "long-name.vek"}) {
    std::ofstream(dir / other) << "not a cursor file\r\n";
  }
}

// One program timed in the turns: its label, its folder and command line,
// and the program it is held against, by its place in the turn (none: -1).
struct Timed {
  std::string name;
  fs::path dir;
  std::vector<std::string> argv;
  int peer = -1;
};

// The medians of each program's time and peak memory.
struct Medians {
  std::vector<double> seconds;
  std::vector<double> peakKib;
};

// Runs each program once, so that every timed run overwrites existing
// outputs (unless `warm` is false), then `runs` turns of all of them in order.
Medians timeInTurns(const std::vector<Timed>& timed, int runs, const fs::path& report,
                    const std::string& step, bool warm = true) {
  if (warm) {
    progress("%s: first run of each", step.c_str());
    for (const Timed& program : timed) {
      runIn(program.dir, program.argv, report);
    }
  }
  std::vector<std::vector<double>> times(timed.size());
  std::vector<std::vector<double>> peaks(timed.size());
  for (int r = 0; r < runs; ++r) {
    std::string line;
    for (std::size_t p = 0; p < timed.size(); ++p) {
      const Run run = runIn(timed[p].dir, timed[p].argv, report);
      times[p].push_back(run.seconds);
      peaks[p].push_back(static_cast<double>(run.peakKib));
      if (warm) {
        char part[96];
        std::snprintf(part, sizeof part, ", %s %.4f s", timed[p].name.c_str(), run.seconds);
        line += part;
      }
    }
    if (warm) {
      progress("%s: run %d of %d%s", step.c_str(), r + 1, runs, line.c_str());
    }
  }
  Medians medians;
  for (std::size_t p = 0; p < timed.size(); ++p) {
    medians.seconds.push_back(median(times[p]));
    medians.peakKib.push_back(median(peaks[p]));
  }
  return medians;
}

// The folder and the command line as typed, files by their names.
std::string commandOf(const Timed& program) {
  std::string command = program.dir.filename().string() + ":";
  for (const std::string& arg : program.argv) {
    const bool file = arg[0] == '/';
    const std::string shown = file ? fs::path(arg).filename().string() : arg;
    command += ' ';
    command += !file && shown.find_first_of("*/") != std::string::npos ? "'" + shown + "'" : shown;
  }
  return command;
}

// One line for each program: its median time, per item when `count` is not
// 0, its peak memory, and its ratio to its peer.
void printTable(const std::string& title, const std::vector<Timed>& timed, const Medians& m,
                int count) {
  std::printf("\n%s\n%-12s %-54s %12s %14s %9s  %s\n", title.c_str(), "program", "command",
              "median (ms)", count != 0 ? "per item (us)" : "", "peak KiB", "ratio to");
  for (std::size_t p = 0; p < timed.size(); ++p) {
    char perItem[32] = "";
    if (count != 0) {
      std::snprintf(perItem, sizeof perItem, "%.2f", m.seconds[p] / count * 1e6);
    }
    char ratio[64] = "";
    if (timed[p].peer >= 0) {
      const auto peer = static_cast<std::size_t>(timed[p].peer);
      std::snprintf(ratio, sizeof ratio, "%.2f  %s", m.seconds[p] / m.seconds[peer],
                    timed[peer].name.c_str());
    }
    std::printf("%-12s %-54s %12.3f %14s %9.0f  %s\n", timed[p].name.c_str(),
                commandOf(timed[p]).c_str(), m.seconds[p] * 1e3, perItem, m.peakKib[p], ratio);
  }
  std::fflush(stdout);
}

// The sizes of the files of `dir` whose names end in `extension`, in order.
std::vector<std::uintmax_t> sizesOf(const fs::path& dir, const std::string& extension) {
  std::vector<std::uintmax_t> sizes;
  for (const auto& entry : fs::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    if (name.size() > extension.size() &&
        name.compare(name.size() - extension.size(), extension.size(), extension) == 0) {
      sizes.push_back(entry.file_size());
    }
  }
  std::sort(sizes.begin(), sizes.end());
  return sizes;
}

double meanOf(const std::vector<std::uintmax_t>& sizes) {
  double total = 0;
  for (const std::uintmax_t size : sizes) {
    total += static_cast<double>(size);
  }
  return sizes.empty() ? 0 : total / static_cast<double>(sizes.size());
}

struct Programs {
  std::string vek2c;
  std::string vekart;
  std::string floor;
  std::string empty;
  std::string earlier;  // the earlier build's folder, or empty
};

// Adds, for each of the programs at `places` in the turn, the same run of the
// earlier build's `name`: the first held against the peer of the one it
// repeats, the others against the first, as those they repeat are.
void addEarlier(std::vector<Timed>& timed, const Programs& programs, const char* name,
                std::initializer_list<int> places) {
  if (programs.earlier.empty()) {
    return;
  }
  const int first = static_cast<int>(timed.size());
  for (const int place : places) {
    Timed old = timed[static_cast<std::size_t>(place)];
    old.name = "old " + old.name;
    old.argv[0] = programs.earlier + "/" + name;
    if (static_cast<int>(timed.size()) != first) {
      old.peer = first;
    }
    timed.push_back(old);
  }
}

// vek2c on upper-case names, against the floors, and on lower-case and
// mixed-case names and through a folder in the pattern, against itself.
void timeConversions(const Programs& programs, const fs::path& work, int runs, int count) {
  const fs::path top = work / std::to_string(count);
  struct Names {
    const char* label;
    const char* folder;
    const char* format;
  };
  const Names kNames[] = {{"upper", "cursors", "C%07d.VEK"},
                          {"lower", "lower", "c%07d.vek"},
                          {"mixed", "mixed", "C%07d.Vek"}};
  for (const Names& names : kNames) {
    progress("%d files: making the %s-case names", count, names.label);
    makeDirectory(top / names.folder, count, names.format);
  }
  std::vector<Timed> timed = {
      {"vek2c", top / "cursors", {programs.vek2c, "*"}, 1},
      {"durable", top / "cursors", {programs.floor, "--durable"}},
      {"floor", top / "cursors", {programs.floor}},
      {"lower", top / "lower", {programs.vek2c, "*"}, 0},
      {"mixed", top / "mixed", {programs.vek2c, "*"}, 0},
      {"folder", top, {programs.vek2c, "cursors/*"}, 0},
      {"FOLDER", top, {programs.vek2c, "CURSORS/*"}, 0},
  };
  addEarlier(timed, programs, "vek2c", {0, 3, 4, 5, 6});
  const std::string step = std::to_string(count) + " files";
  const Medians m = timeInTurns(timed, runs, work / "report.txt", step);
  printTable("vek2c, " + step + ", the median of " + std::to_string(runs) + " runs", timed, m,
             count);
  fs::remove_all(top);
}

// vekart png at scale 8 against the floor that writes an image of the same
// size for each cursor file: the median of the images vekart wrote.
void timeImages(const Programs& programs, const fs::path& work, int runs, int count) {
  const fs::path dir = work / std::to_string(count) / "images";
  const fs::path report = work / "report.txt";
  progress("%d images: making the cursor files", count);
  makeDirectory(dir, count, "C%07d.VEK");
  std::vector<Timed> timed = {
      {"vekart", dir, {programs.vekart, "png", "*", "--scale", "8"}, 1},
      {"floor", dir, {programs.floor, "--durable", "--output", ".PNG", "SAMPLE.PNG"}},
  };
  addEarlier(timed, programs, "vekart", {0});
  double earlierBytes = 0;
  if (timed.size() > 2) {
    runIn(dir, timed[2].argv, report);
    earlierBytes = meanOf(sizesOf(dir, ".PNG"));
  }
  runIn(dir, timed[0].argv, report);
  const std::vector<std::uintmax_t> sizes = sizesOf(dir, ".PNG");
  const fs::path sample = work / "SAMPLE.PNG";
  for (const auto& entry : fs::directory_iterator(dir)) {
    if (entry.path().extension() == ".PNG" && entry.file_size() == sizes[sizes.size() / 2]) {
      fs::copy_file(entry.path(), sample, fs::copy_options::overwrite_existing);
      break;
    }
  }
  timed[1].argv.back() = sample;
  const std::string step = std::to_string(count) + " images";
  const Medians m = timeInTurns(timed, runs, report, step);
  printTable("vekart png at scale 8, " + step + ", the median of " + std::to_string(runs) + " runs",
             timed, m, count);
  std::printf("bytes per image: %.1f", meanOf(sizes));
  if (earlierBytes != 0) {
    std::printf(", the earlier build's %.1f", earlierBytes);
  }
  std::printf("\n");
  fs::remove_all(dir.parent_path());
}

// The start of vekart against an empty C program linked to the same
// libraries: `starts` starts of each, in turns.
void timeStarts(const Programs& programs, const fs::path& work, int starts) {
  std::vector<Timed> timed = {{"vekart", work, {programs.vekart, "--version"}, 1},
                              {"empty", work, {programs.empty}}};
  addEarlier(timed, programs, "vekart", {0});
  progress("starts: %d of each", starts);
  const Medians m = timeInTurns(timed, starts, work / "report.txt", "starts", false);
  printTable("start, the median of " + std::to_string(starts), timed, m, 0);
}

}  // namespace

int main(int argc, char* argv[]) {
  Programs programs;
  bool quick = false;
  for (;;) {
    if (argc > 1 && std::string(argv[1]) == "--quick") {
      quick = true;
      argc -= 1;
      argv += 1;
    } else if (argc > 2 && std::string(argv[1]) == "--earlier") {
      programs.earlier = fs::absolute(argv[2]);
      argc -= 2;
      argv += 2;
    } else {
      break;
    }
  }
  if (argc < 5) {
    std::fprintf(stderr,
                 "usage: %s [--quick] [--earlier BUILD_DIR] VEK2C VEKART FLOOR EMPTY "
                 "[WORK_DIR [RUNS [N...]]]\n",
                 argv[0]);
    return 2;
  }
  programs.vek2c = fs::absolute(argv[1]);
  programs.vekart = fs::absolute(argv[2]);
  programs.floor = fs::absolute(argv[3]);
  programs.empty = fs::absolute(argv[4]);
  const fs::path work = argc > 5 ? fs::path(argv[5]) : fs::temp_directory_path() / "vek2c-bench";
  const int runs = argc > 6 ? std::atoi(argv[6]) : quick ? 3 : 5;
  std::vector<int> sizes;
  for (int i = 7; i < argc; ++i) {
    sizes.push_back(std::atoi(argv[i]));
  }
  if (sizes.empty()) {
    sizes = quick ? std::vector<int>{1000} : std::vector<int>{1000, 10000, 100000};
  }
  // Images cost far more than sources: beyond this many, the run would take
  // long and show nothing new.
  constexpr int kMostImages = 10000;

  fs::create_directories(work);
  timeStarts(programs, work, quick ? 100 : 500);
  for (const int count : sizes) {
    timeConversions(programs, work, runs, count);
    if (count <= kMostImages) {
      timeImages(programs, work, runs, count);
    }
  }
  fs::remove_all(work);
  return 0;
}

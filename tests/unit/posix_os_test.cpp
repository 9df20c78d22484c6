// The POSIX services on a real temporary tree, with system calls that fail or
// misbehave on demand through the table in syscalls::calls.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cli/vek2c_main.h"
#include "os/os.h"
#include "platform/posix/host_run.h"
#include "platform/posix/system_calls.h"
#include "row_label.h"
#include "textio/format.h"
#include "textio/whole_file_writer.h"

namespace {

namespace fs = std::filesystem;
using os::Replacement;
using syscalls::kSystem;

enum class Call {
  kOpenat,
  kRead,
  kLseek,
  kWrite,
  kClose,
  kFstat,
  kFaccessat,
  kFchmod,
  kFsync,
  kRenameat,
  kReaddir
};

// The calls `call` whose path begins with `path` (any call when it is empty;
// a write's path is "standard output" or "file", an fstat's or fsync's "folder"
// or "file"):
// after `skip` of them, every `every`th one fails with `error`, `times` times
// (with no end when negative). Error 0 makes a read or write move at most 3
// bytes and a directory entry come without its type.
struct Fault {
  Call call;
  int error;
  std::string path = "";
  int skip = 0;
  int times = 1;
  int every = 1;
};

// What the fake calls do, for the test under way.
struct Host {
  std::vector<Fault> faults;
  std::vector<int> counts;
  // Called before each openat, to change the tree at that moment.
  void (*beforeOpen)(int directory, const char* path, int flags) = nullptr;
  // Where names ignore case: an open or examination of a missing name
  // reaches the entry that differs from it in case only.
  bool ignoreCase = false;
  bool captureConsole = false;
  std::string console[3];           // what went to standard output and error
  std::vector<mode_t> createModes;  // the modes files were created with
  std::vector<mode_t> fchmodModes;
  std::vector<ino_t> storedFolders;  // each fsync of a folder, by its inode
};

Host host;

bool fails(Call call, const char* path = "") {
  bool failing = false;
  for (std::size_t i = 0; i < host.faults.size(); ++i) {
    const Fault& fault = host.faults[i];
    if (fault.call != call || std::strncmp(path, fault.path.c_str(), fault.path.size()) != 0) {
      continue;
    }
    const int count = ++host.counts[i] - fault.skip;
    if (count > 0 && (count - 1) % fault.every == 0 &&
        (fault.times < 0 || (count - 1) / fault.every < fault.times)) {
      errno = fault.error;
      failing = true;
    }
  }
  return failing;
}

// The entry of `directory` that equals `name` but for ASCII case.
std::string caseVariant(int directory, const char* name) {
  DIR* entries = fdopendir(kSystem.openat(directory, ".", O_RDONLY | O_DIRECTORY, 0));
  std::string found;
  while (const dirent* entry = entries == nullptr ? nullptr : readdir(entries)) {
    if (strcasecmp(entry->d_name, name) == 0) {
      found = entry->d_name;
    }
  }
  if (entries != nullptr) {
    closedir(entries);
  }
  return found;
}

const syscalls::Table kFaulty = {
    [](int directory, const char* path, int flags, mode_t mode) {
      if (host.beforeOpen != nullptr) {
        host.beforeOpen(directory, path, flags);
      }
      if ((flags & O_CREAT) != 0) {
        host.createModes.push_back(mode);
      }
      if (fails(Call::kOpenat, path)) {
        return -1;
      }
      const int fd = kSystem.openat(directory, path, flags, mode);
      if (fd < 0 && errno == ENOENT && host.ignoreCase && (flags & O_CREAT) == 0) {
        const std::string variant = caseVariant(directory, path);
        return variant.empty() ? fd : kSystem.openat(directory, variant.c_str(), flags, mode);
      }
      return fd;
    },
    [](int fd, void* buffer, size_t size) -> ssize_t {
      if (fails(Call::kRead)) {
        return errno == 0 ? kSystem.read(fd, buffer, std::min<size_t>(size, 3)) : -1;
      }
      return kSystem.read(fd, buffer, size);
    },
    [](int fd, off_t offset, int whence) {
      return fails(Call::kLseek) ? off_t{-1} : kSystem.lseek(fd, offset, whence);
    },
    [](int fd, const void* buffer, size_t size) -> ssize_t {
      if (fails(Call::kWrite, fd == 1 ? "standard output" : "file")) {
        if (errno != 0) {
          return -1;
        }
        size = std::min<size_t>(size, 3);
      }
      if (host.captureConsole && (fd == 1 || fd == 2)) {
        host.console[fd].append(static_cast<const char*>(buffer), size);
        return static_cast<ssize_t>(size);
      }
      return kSystem.write(fd, buffer, size);
    },
    [](int fd) {
      // The descriptor is closed even when the close fails, as on Linux.
      const bool failing = fails(Call::kClose);
      const int error = errno;
      const int result = kSystem.close(fd);
      errno = failing ? error : errno;
      return failing ? -1 : result;
    },
    [](int fd, struct stat* info) {
      const int result = kSystem.fstat(fd, info);
      return fails(Call::kFstat, result == 0 && S_ISDIR(info->st_mode) ? "folder" : "file")
                 ? -1
                 : result;
    },
    [](int directory, const char* path, struct stat* info, int flags) {
      const int result = kSystem.fstatat(directory, path, info, flags);
      if (result != 0 && errno == ENOENT && host.ignoreCase) {
        const std::string variant = caseVariant(directory, path);
        return variant.empty() ? result : kSystem.fstatat(directory, variant.c_str(), info, flags);
      }
      return result;
    },
    [](int directory, const char* path, int mode, int flags) {
      return fails(Call::kFaccessat, path) ? -1 : kSystem.faccessat(directory, path, mode, flags);
    },
    [](int fd, mode_t mode) {
      host.fchmodModes.push_back(mode);
      return fails(Call::kFchmod) ? -1 : kSystem.fchmod(fd, mode);
    },
    [](int fd) {
      struct stat info;
      const bool folder = kSystem.fstat(fd, &info) == 0 && S_ISDIR(info.st_mode);
      if (folder) {
        host.storedFolders.push_back(info.st_ino);
      }
      return fails(Call::kFsync, folder ? "folder" : "file") ? -1 : kSystem.fsync(fd);
    },
    [](int fromDirectory, const char* from, int toDirectory, const char* to) {
      return fails(Call::kRenameat, to) ? -1
                                        : kSystem.renameat(fromDirectory, from, toDirectory, to);
    },
    kSystem.unlinkat,
    kSystem.dupAbove,
    kSystem.fdopendir,
    [](DIR* directory) {
      dirent* entry = kSystem.readdir(directory);
      if (entry != nullptr && fails(Call::kReaddir)) {
        entry->d_type = DT_UNKNOWN;
      }
      return entry;
    },
    kSystem.closedir,
};

std::string contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void makeFile(const fs::path& path, const std::string& text, mode_t mode = 0644) {
  std::ofstream(path, std::ios::binary) << text;
  fs::permissions(path, static_cast<fs::perms>(mode));
}

std::set<std::string> names(const fs::path& directory) {
  std::set<std::string> result;
  for (const auto& entry : fs::directory_iterator(directory)) {
    result.insert(entry.path().filename().string());
  }
  return result;
}

mode_t modeOf(const fs::path& path) {
  struct stat info;
  return lstat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

const std::string kFixtures = VEK2C_FIXTURES;

class PosixOsTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string name = testing::TempDir() + "vek2c-posix-os-XXXXXX";
    ASSERT_NE(mkdtemp(name.data()), nullptr);
    root_ = fs::canonical(name);
    start_ = fs::current_path();
    host = Host();
    syscalls::calls = kFaulty;
  }

  void TearDown() override {
    host.faults.clear();
    hostrun::endRun("vek2c", 0);
    syscalls::calls = kSystem;
    fs::current_path(start_);
    fs::remove_all(root_);
  }

  void fail(const std::vector<Fault>& faults) {
    host.faults = faults;
    host.counts.assign(faults.size(), 0);
  }

  // Writes `text` through a whole-file writer that replaces `target`.
  static Replacement replace(const fs::path& target, const std::string& text) {
    char buffer[16];  // smaller than the text, so it goes out in several writes
    WholeFileWriter file(buffer, sizeof buffer);
    if (file.begin(target.c_str())) {
      print(file.out(), "%s", text.c_str());
    }
    return file.finish();
  }

  fs::path root_;
  fs::path start_;
};

const std::string kOld = "/* an earlier pointer source */\r\n";
const std::string kNew = "/* the new text, long enough for several writes */\n";
const std::string kNewOnDisk = "/* the new text, long enough for several writes */\r\n";

struct ReplaceRow {
  const char* label;
  std::vector<Fault> faults;
  Replacement result;
  int reason = 0;  // what os::lastError gives after it
};

class ReplaceTable : public PosixOsTest, public testing::WithParamInterface<ReplaceRow> {};

// Whatever fails, the target is whole, old or new, with its mode, and no
// temporary file is left; the failure's errno is its reason.
TEST_P(ReplaceTable, LeavesTheOldFileOrTheNewOneAndNothingElse) {
  const ReplaceRow& row = GetParam();
  makeFile(root_ / "ARROW.C", kOld, 0640);
  fail(row.faults);
  EXPECT_EQ(replace(root_ / "ARROW.C", kNew), row.result);
  EXPECT_EQ(os::lastError(), row.reason);
  EXPECT_EQ(names(root_), std::set<std::string>{"ARROW.C"});
  EXPECT_EQ(contents(root_ / "ARROW.C"), row.result == Replacement::kReplaced ? kNewOnDisk : kOld);
  EXPECT_EQ(modeOf(root_ / "ARROW.C"), 0640u);
}

const ReplaceRow kReplaceRows[] = {
    {"WriteInterrupted", {{Call::kWrite, EINTR, "", 1}}, Replacement::kReplaced},
    {"WritesShort", {{Call::kWrite, 0, "", 0, -1}}, Replacement::kReplaced},
    {"DiskFull", {{Call::kWrite, ENOSPC, "", 1}}, Replacement::kWriteFailed, ENOSPC},
    {"FileTooLarge", {{Call::kWrite, EFBIG}}, Replacement::kWriteFailed, EFBIG},
    {"StoreInterrupted", {{Call::kFsync, EINTR, "file"}}, Replacement::kReplaced},
    {"StoreFails", {{Call::kFsync, EIO, "file"}}, Replacement::kWriteFailed, EIO},
    {"StoreUnsupported", {{Call::kFsync, EINVAL, "file"}}, Replacement::kReplaced},
    {"CloseFails", {{Call::kClose, EIO}}, Replacement::kWriteFailed, EIO},
    {"ModeRefused", {{Call::kFchmod, EPERM}}, Replacement::kCannotCreate, EPERM},
    {"TargetReadOnly", {{Call::kFaccessat, EACCES, "ARROW.C"}}, Replacement::kCannotCreate, EACCES},
    {"RenameRefused", {{Call::kRenameat, EACCES, "ARROW.C"}}, Replacement::kCannotCreate, EACCES},
    {"RenameFindsNoRoom",
     {{Call::kRenameat, ENOSPC, "ARROW.C"}},
     Replacement::kCannotCreate,
     ENOSPC},
    {"TemporaryRefused", {{Call::kOpenat, EACCES, ".vek2c"}}, Replacement::kCannotCreate, EACCES},
    {"TemporaryInterrupted", {{Call::kOpenat, EINTR, ".vek2c"}}, Replacement::kReplaced},
    {"TemporaryNamesTaken", {{Call::kOpenat, EEXIST, ".vek2c", 0, 35}}, Replacement::kReplaced},
    // The names taken tell the user nothing: no reason.
    {"EveryTemporaryNameTaken",
     {{Call::kOpenat, EEXIST, ".vek2c", 0, 36}},
     Replacement::kCannotCreate},
};

INSTANTIATE_TEST_SUITE_P(Faults, ReplaceTable, testing::ValuesIn(kReplaceRows), RowLabel());

struct ModeRow {
  const char* label;
  mode_t old;  // 0: no old file
  mode_t expected;
};

class ModeTable : public PosixOsTest, public testing::WithParamInterface<ModeRow> {};

// The temporary file is private to its owner from its creation; it takes the
// final mode by its descriptor, once complete.
TEST_P(ModeTable, TheNewFileTakesItsModeOnlyOnceComplete) {
  const ModeRow& row = GetParam();
  if (row.old != 0) {
    makeFile(root_ / "ARROW.C", kOld, row.old);
  }
  EXPECT_EQ(replace(root_ / "ARROW.C", kNew), Replacement::kReplaced);
  EXPECT_EQ(host.createModes, std::vector<mode_t>{0600});
  EXPECT_EQ(host.fchmodModes, std::vector<mode_t>{row.expected});
  EXPECT_EQ(modeOf(root_ / "ARROW.C"), row.expected);
}

mode_t newFileMode() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

const ModeRow kModeRows[] = {
    {"Private", 0600, 0600},
    {"GroupReadable", 0640, 0640},
    {"SetIdBitsDropped", 06755, 0755},
    {"New", 0, newFileMode()},
};

INSTANTIATE_TEST_SUITE_P(Modes, ModeTable, testing::ValuesIn(kModeRows), RowLabel());

struct ReadRow {
  const char* label;
  std::vector<Fault> faults;
  bool opens;
  bool reads;
  int reason;  // what os::lastError gives after it
};

class ReadTable : public PosixOsTest, public testing::WithParamInterface<ReadRow> {};

TEST_P(ReadTable, ReadsTheWholeFileOrFails) {
  const ReadRow& row = GetParam();
  const std::string text(700, 'x');
  makeFile(root_ / "X.VEK", text);
  fail(row.faults);
  const os::Handle handle = os::openForReading((root_ / "X.VEK").c_str());
  ASSERT_EQ(handle != os::kNoHandle, row.opens);
  if (!row.opens) {
    EXPECT_EQ(os::lastError(), row.reason);
    return;
  }
  std::string read;
  char buffer[512];
  std::uint16_t done = 0;
  bool ok;
  while ((ok = os::readBytes(handle, buffer, sizeof buffer, done)) && done != 0) {
    read.append(buffer, done);
  }
  EXPECT_TRUE(os::closeFile(handle));
  EXPECT_EQ(ok, row.reads);
  if (row.reads) {
    EXPECT_EQ(read, text);
  }
  EXPECT_EQ(os::lastError(), row.reason);
}

const ReadRow kReadRows[] = {
    {"Plain", {}, true, true, 0},
    {"OpenInterrupted", {{Call::kOpenat, EINTR, "X.VEK"}}, true, true, 0},
    {"ReadsInterrupted", {{Call::kRead, EINTR, "", 0, -1, 2}}, true, true, 0},
    {"ReadsShort", {{Call::kRead, 0, "", 0, -1}}, true, true, 0},
    {"ReadFails", {{Call::kRead, EIO, "", 1}}, true, false, EIO},
    {"Vanished", {{Call::kOpenat, ENOENT, "X.VEK"}}, false, false, ENOENT},
    {"NotExamined", {{Call::kFstat, EIO, "file"}}, false, false, EIO},
};

INSTANTIATE_TEST_SUITE_P(Faults, ReadTable, testing::ValuesIn(kReadRows), RowLabel());

struct SeekRow {
  const char* label;
  std::vector<Fault> faults;
  std::uint32_t offset;
  bool seeks;
  std::string read;  // what a read then gives
  int reason;
};

class SeekTable : public PosixOsTest, public testing::WithParamInterface<SeekRow> {};

TEST_P(SeekTable, ReadsFromTheOffsetOrFails) {
  const SeekRow& row = GetParam();
  makeFile(root_ / "X.CUR", "0123456789");
  const os::Handle handle = os::openForReading((root_ / "X.CUR").c_str());
  ASSERT_NE(handle, os::kNoHandle);
  fail(row.faults);
  EXPECT_EQ(os::seekTo(handle, row.offset), row.seeks);
  EXPECT_EQ(os::lastError(), row.reason);
  char buffer[16];
  std::uint16_t done = 0;
  EXPECT_TRUE(os::readBytes(handle, buffer, sizeof buffer, done));
  EXPECT_EQ(std::string(buffer, done), row.read);
  EXPECT_TRUE(os::closeFile(handle));
}

const SeekRow kSeekRows[] = {
    {"Inside", {}, 7, true, "789", 0},
    {"AtTheEnd", {}, 10, true, "", 0},
    {"BeyondTheEnd", {}, 70000, true, "", 0},
    {"Fails", {{Call::kLseek, EBADF}}, 7, false, "0123456789", EBADF},
};

INSTANTIATE_TEST_SUITE_P(Faults, SeekTable, testing::ValuesIn(kSeekRows), RowLabel());

// A file call's reason is the system's errno, even where the folder itself
// cannot be opened, and none for a failure the system did not make: a FIFO
// refused, a folder that the path does not name. Each failure leaves its own.
TEST_F(PosixOsTest, AFailureLeavesItsOwnReasonOrNone) {
  fs::create_directory(root_ / "sub");
  ASSERT_EQ(mkfifo((root_ / "FIFO.VEK").c_str(), 0666), 0);
  fail({{Call::kOpenat, EACCES, (root_ / "sub").string(), 0, -1}});
  const auto failure = [](const fs::path& path) {
    return os::openForReading(path.c_str()) == os::kNoHandle ? os::lastError() : -1;
  };
  EXPECT_EQ(failure(root_ / "NONE.VEK"), ENOENT);
  EXPECT_EQ(failure(root_ / "FIFO.VEK"), 0);
  EXPECT_EQ(failure(root_ / "sub/X.VEK"), EACCES);
  EXPECT_EQ(failure(root_ / "none/X.VEK"), 0);
  char path[PATH_MAX];
  std::strcpy(path, (root_.string() + "/sub/").c_str());
  EXPECT_EQ(os::createTemporaryFile(path), os::kNoHandle);
  EXPECT_EQ(os::lastError(), EACCES);
  EXPECT_STREQ(os::errorText(EACCES), "Permission denied");
  EXPECT_EQ(os::errorText(0), nullptr);
}

// A whole run of vek2c '*' in a tree, its report taken from standard output.
struct RunRow {
  const char* label;
  std::vector<std::pair<std::string, std::string>> files;  // name, fixture or text
  std::vector<Fault> faults;
  void (*beforeOpen)(int directory, const char* path, int flags);
  bool ignoreCase;
  std::set<std::string> report;  // its lines, in any order
  int status;
  std::vector<std::pair<std::string, std::string>> after;  // as files, or "" for none
  void (*check)(const fs::path& tree);
};

class RunTable : public PosixOsTest, public testing::WithParamInterface<RunRow> {};

std::string fixture(const std::string& name) {
  return contents(kFixtures + "/" + name);
}

// A fixture's name, or the text itself.
std::string textOf(const std::string& given) {
  return fs::exists(kFixtures + "/" + given) ? fixture(given) : given;
}

TEST_P(RunTable, ConvertsWhatCanBeRead) {
  const RunRow& row = GetParam();
  for (const auto& [name, given] : row.files) {
    makeFile(root_ / name, textOf(given));
  }
  fs::create_directory(root_ / "DIR.VEK");  // never a match
  fs::current_path(root_);
  fail(row.faults);
  host.beforeOpen = row.beforeOpen;
  host.ignoreCase = row.ignoreCase;
  host.captureConsole = true;
  const char* arguments[] = {"vek2c", "*"};
  EXPECT_EQ(vek2cMain(2, arguments), row.status);
  std::istringstream report(host.console[1]);
  std::multiset<std::string> lines;
  for (std::string line; std::getline(report, line);) {
    if (!line.empty()) {
      lines.insert(line);
    }
  }
  EXPECT_EQ(lines, std::multiset<std::string>(row.report.begin(), row.report.end()));
  for (const auto& [name, expected] : row.after) {
    if (expected.empty()) {
      EXPECT_FALSE(fs::exists(fs::symlink_status(root_ / name))) << name;
    } else {
      EXPECT_EQ(contents(root_ / name), textOf(expected)) << name;
    }
  }
  EXPECT_FALSE(fs::exists(root_ / "DIR.C"));
  if (row.check != nullptr) {
    row.check(root_);
  }
  for (const std::string& name : names(root_)) {
    EXPECT_NE(name.rfind(".vek2c", 0), 0u) << name << " left behind";
  }
}

const std::string kEarlier = "/* an earlier pointer source that must be kept */\n";

const RunRow kRunRows[] = {
    {"InputVanishes",
     {{"ARROW.VEK", "ARROW.VEK"}, {"GONE.VEK", "ARROW.VEK"}, {"GONE.C", kEarlier}},
     {},
     [](int directory, const char* path, int) {
       if (std::strcmp(path, "GONE.VEK") == 0) {
         unlinkat(directory, path, 0);
       }
     },
     false,
     {"ARROW.VEK => ARROW.C completed.",
      "GONE.VEK => GONE.C not written: the cursor file cannot be read."},
     1,
     {{"ARROW.C", "ARROW.C"}, {"GONE.C", kEarlier}},
     nullptr},
    {"InputBecomesAFifo",
     {{"ARROW.VEK", "ARROW.VEK"}, {"SWAP.VEK", "ARROW.VEK"}, {"SWAP.C", kEarlier}},
     {},
     [](int directory, const char* path, int) {
       if (std::strcmp(path, "SWAP.VEK") == 0) {
         unlinkat(directory, path, 0);
         mkfifoat(directory, path, 0666);
       }
     },
     false,
     {"ARROW.VEK => ARROW.C completed.",
      "SWAP.VEK => SWAP.C not written: the cursor file cannot be read."},
     1,
     {{"ARROW.C", "ARROW.C"}, {"SWAP.C", kEarlier}},
     // The run did not wait for a writer of the FIFO.
     [](const fs::path& tree) { EXPECT_TRUE(fs::is_fifo(tree / "SWAP.VEK")); }},
    {"InterruptedShortAndUntyped",
     {{"ARROW.VEK", "ARROW.VEK"}, {"VALUES.VEK", "VALUES.VEK"}},
     {{Call::kRead, EINTR, "", 0, -1, 2},
      {Call::kWrite, EINTR, "", 0, -1, 2},
      {Call::kRead, 0, "", 1, -1, 2},
      {Call::kWrite, 0, "", 1, -1, 2},
      {Call::kReaddir, 0, "", 0, -1}},
     nullptr,
     false,
     {"ARROW.VEK => ARROW.C completed.", "VALUES.VEK => VALUES.C completed."},
     0,
     {{"ARROW.C", "ARROW.C"}, {"VALUES.C", "VALUES.C"}},
     nullptr},
    {"NamesIgnoreCase",
     {{"arrow.vek", "ARROW.VEK"}},
     {},
     nullptr,
     true,
     {"arrow.vek => arrow.C completed."},
     0,
     {},
     [](const fs::path& tree) {
       std::string expected = fixture("ARROW.C");
       for (std::size_t at; (at = expected.find("ARROW")) != std::string::npos;) {
         expected.replace(at, 5, "arrow");
       }
       EXPECT_EQ(contents(tree / "arrow.C"), expected);
     }},
    // Every match is converted when the report cannot be written.
    {"ReportLost",
     {{"ARROW.VEK", "ARROW.VEK"}, {"VALUES.VEK", "VALUES.VEK"}},
     {{Call::kWrite, EPIPE, "standard output", 0, -1}},
     nullptr,
     false,
     {},
     1,
     {{"ARROW.C", "ARROW.C"}, {"VALUES.C", "VALUES.C"}},
     [](const fs::path&) { EXPECT_EQ(hostrun::standardOutputError(), EPIPE); }},
};

INSTANTIATE_TEST_SUITE_P(Runs, RunTable, testing::ValuesIn(kRunRows), RowLabel());

// With standard input, output and error closed, files still get descriptors
// of their own: nothing meant for standard output lands in them.
TEST_F(PosixOsTest, NoFileTakesAStandardDescriptor) {
  makeFile(root_ / "X.VEK", "input");
  int saved[3];
  for (int fd = 0; fd < 3; ++fd) {
    saved[fd] = fcntl(fd, F_DUPFD_CLOEXEC, 10);
    close(fd);
  }
  const os::Handle input = os::openForReading((root_ / "X.VEK").c_str());
  char path[PATH_MAX] = "";
  std::strcpy(path, (root_.string() + "/").c_str());
  const os::Handle output = os::createTemporaryFile(path);
  std::uint16_t done = 0;
  const bool written = os::writeBytes(output, "new", 3, done);
  const Replacement replaced = os::replaceFile(output, (root_ / "X.C").c_str());
  std::vector<int> taken;
  for (int fd = 0; fd < 3; ++fd) {
    if (fcntl(fd, F_GETFD) != -1) {
      taken.push_back(fd);
    }
    dup2(saved[fd], fd);
    close(saved[fd]);
  }
  EXPECT_GE(input, 3);
  EXPECT_GE(output, 3);
  EXPECT_TRUE(written);
  EXPECT_EQ(replaced, Replacement::kReplaced);
  EXPECT_EQ(taken, std::vector<int>{});
  EXPECT_EQ(contents(root_ / "X.C"), "new");
  os::closeFile(input);
}

class FolderSwapTable : public PosixOsTest, public testing::WithParamInterface<ReplaceRow> {};

// The folder, renamed and replaced by a link while its file is written, still
// gets the new file, or on failure loses its temporary file; the link's
// folder gets nothing.
TEST_P(FolderSwapTable, TheFolderOpenedIsTheFolderWritten) {
  const ReplaceRow& row = GetParam();
  fs::create_directories(root_ / "sub");
  fs::create_directories(root_ / "elsewhere");
  makeFile(root_ / "sub/ARROW.C", kOld);
  char buffer[16];
  WholeFileWriter file(buffer, sizeof buffer);
  ASSERT_TRUE(file.begin((root_ / "sub/ARROW.C").c_str()));
  print(file.out(), "%s", kNew.c_str());
  fs::rename(root_ / "sub", root_ / "moved");
  fs::create_directory_symlink("elsewhere", root_ / "sub");
  fail(row.faults);
  EXPECT_EQ(file.finish(), row.result);
  EXPECT_EQ(names(root_ / "moved"), std::set<std::string>{"ARROW.C"});
  EXPECT_EQ(contents(root_ / "moved/ARROW.C"),
            row.result == Replacement::kReplaced ? kNewOnDisk : kOld);
  EXPECT_TRUE(names(root_ / "elsewhere").empty());
}

const ReplaceRow kSwapRows[] = {
    {"Replaced", {}, Replacement::kReplaced},
    {"WriteFails", {{Call::kWrite, ENOSPC}}, Replacement::kWriteFailed},
    {"RenameFails", {{Call::kRenameat, EACCES}}, Replacement::kCannotCreate},
};

INSTANTIATE_TEST_SUITE_P(Swaps, FolderSwapTable, testing::ValuesIn(kSwapRows), RowLabel());

fs::path swapped;  // the folder that the next run finds swapped

// A run reads and writes in the folder it searched, though that folder is
// renamed and replaced by a link to another as the first match is opened.
TEST_F(PosixOsTest, ARunKeepsToTheFolderItSearched) {
  for (const char* folder : {"sub", "elsewhere"}) {
    fs::create_directories(root_ / folder);
    makeFile(root_ / folder / "A.VEK", fixture("ARROW.VEK"));
    makeFile(root_ / folder / "B.VEK", fixture("VALUES.VEK"));
  }
  swapped = root_ / "sub";
  host.beforeOpen = [](int, const char* path, int) {
    if (std::strcmp(path, "A.VEK") == 0 || std::strcmp(path, "B.VEK") == 0) {
      if (!fs::exists(swapped.parent_path() / "moved")) {
        fs::rename(swapped, swapped.parent_path() / "moved");
        fs::create_directory_symlink("elsewhere", swapped);
      }
    }
  };
  host.captureConsole = true;
  const std::string pattern = (root_ / "sub/*").string();
  const char* arguments[] = {"vek2c", pattern.c_str()};
  EXPECT_EQ(vek2cMain(2, arguments), 0);
  EXPECT_EQ(names(root_ / "moved"), (std::set<std::string>{"A.C", "A.VEK", "B.C", "B.VEK"}));
  EXPECT_EQ(names(root_ / "elsewhere"), (std::set<std::string>{"A.VEK", "B.VEK"}));
}

// Someone else who may write the folder swaps the temporary file for a link
// to a file of another's: that file keeps its text and mode, and the link
// that took the target's name is not reported as the new file.
TEST_F(PosixOsTest, ATemporaryFileSwappedForALinkIsNotReportedReplaced) {
  fs::create_directories(root_ / "tree");
  fs::permissions(root_ / "tree", fs::perms::all);
  makeFile(root_ / "tree/ARROW.C", kOld);
  makeFile(root_ / "secret", "secret\n", 0600);
  char buffer[16];
  WholeFileWriter file(buffer, sizeof buffer);
  ASSERT_TRUE(file.begin((root_ / "tree/ARROW.C").c_str()));
  print(file.out(), "%s", kNew.c_str());
  std::set<std::string> before = names(root_ / "tree");
  before.erase("ARROW.C");
  ASSERT_EQ(before.size(), 1u);
  const fs::path temporary = root_ / "tree" / *before.begin();
  fs::rename(temporary, root_ / "tree/stolen");
  fs::create_symlink(root_ / "secret", temporary);
  EXPECT_EQ(file.finish(), Replacement::kCannotCreate);
  EXPECT_EQ(contents(root_ / "secret"), "secret\n");
  EXPECT_EQ(modeOf(root_ / "secret"), 0600u);
}

// A folder's new names are stored once, when the run moves on to another
// folder or ends; each file's data before its rename.
TEST_F(PosixOsTest, EachFolderIsStoredOnceAfterItsRenames) {
  fs::create_directories(root_ / "a");
  fs::create_directories(root_ / "b");
  for (const char* target : {"a/1.C", "a/2.C", "b/3.C"}) {
    EXPECT_EQ(replace(root_ / target, kNew), Replacement::kReplaced);
  }
  EXPECT_EQ(hostrun::endRun("vek2c", 0), 0);
  struct stat a;
  struct stat b;
  ASSERT_EQ(stat((root_ / "a").c_str(), &a), 0);
  ASSERT_EQ(stat((root_ / "b").c_str(), &b), 0);
  EXPECT_EQ(host.storedFolders, (std::vector<ino_t>{a.st_ino, b.st_ino}));
}

struct StoreRow {
  const char* label;
  int error;
  int status;
  const char* message;
};

class FolderStoreTable : public PosixOsTest, public testing::WithParamInterface<StoreRow> {};

// A folder that cannot be stored fails the run with a line on standard error;
// one whose file system does not store folders on their own does not.
TEST_P(FolderStoreTable, EndsTheRun) {
  const StoreRow& row = GetParam();
  EXPECT_EQ(replace(root_ / "ARROW.C", kNew), Replacement::kReplaced);
  fail({{Call::kFsync, row.error, "folder"}});
  host.captureConsole = true;
  EXPECT_EQ(hostrun::endRun("vek2c", 0), row.status);
  EXPECT_EQ(host.console[2], row.message);
  EXPECT_EQ(contents(root_ / "ARROW.C"), kNewOnDisk);
}

const StoreRow kStoreRows[] = {
    {"Fails", EIO, 1, "vek2c: the new files could not be stored on the disk: Input/output error\n"},
    {"Unsupported", EINVAL, 0, ""},
};

INSTANTIATE_TEST_SUITE_P(Folders, FolderStoreTable, testing::ValuesIn(kStoreRows), RowLabel());

}  // namespace

// Whole-file replacement on a file system that can lose power at any moment:
// one folder in memory whose files keep only the data stored by fsync, and
// whose names are either those stored by an fsync of the folder or, as when
// a journal has written them, all the names given so far. After a cut between
// any two calls, every target holds its old text or its new one, never less.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "os/os.h"
#include "platform/posix/host_run.h"
#include "platform/posix/system_calls.h"
#include "textio/format.h"
#include "textio/whole_file_writer.h"

namespace {

struct Inode {
  std::string data;
  std::string stored;  // what survives a cut
  mode_t mode;
};

struct Disk {
  std::vector<Inode> inodes;
  std::map<std::string, std::size_t> names;  // the folder now
  std::map<std::string, std::size_t> storedNames;
  std::map<int, std::size_t> open;  // descriptor: inode
  int nextFd = 100;
  // What a cut would leave of each name, for a cut before each call: with the
  // stored names, and with all names given.
  std::vector<std::map<std::string, std::string>> cuts;
};

Disk disk;
constexpr int kFolderFd = 99;

std::map<std::string, std::string> afterCut(const std::map<std::string, std::size_t>& names) {
  std::map<std::string, std::string> files;
  for (const auto& [name, inode] : names) {
    files[name] = disk.inodes[inode].stored;
  }
  return files;
}

// A moment the power may fail.
void moment() {
  disk.cuts.push_back(afterCut(disk.storedNames));
  disk.cuts.push_back(afterCut(disk.names));
}

int refuse(int error) {
  errno = error;
  return -1;
}

void fillStat(std::size_t inode, struct stat* info) {
  *info = {};
  info->st_dev = 1;
  info->st_ino = inode + 1;
  info->st_mode = disk.inodes[inode].mode;
  info->st_size = static_cast<off_t>(disk.inodes[inode].data.size());
}

const syscalls::Table kDisk = {
    [](int directory, const char* path, int flags, mode_t mode) {
      moment();
      if ((flags & O_DIRECTORY) != 0) {
        return kFolderFd;
      }
      if (directory != kFolderFd || (flags & O_CREAT) == 0 || disk.names.count(path) != 0) {
        return refuse(EEXIST);
      }
      disk.inodes.push_back(Inode{"", "", S_IFREG | mode});
      disk.names[path] = disk.inodes.size() - 1;
      disk.open[disk.nextFd] = disk.inodes.size() - 1;
      return disk.nextFd++;
    },
    [](int, void*, size_t) -> ssize_t { return refuse(EBADF); },
    [](int, off_t, int) -> off_t { return refuse(EBADF); },
    [](int fd, const void* buffer, size_t size) -> ssize_t {
      moment();
      disk.inodes[disk.open.at(fd)].data.append(static_cast<const char*>(buffer), size);
      return static_cast<ssize_t>(size);
    },
    [](int fd) {
      moment();
      disk.open.erase(fd);
      return 0;
    },
    [](int fd, struct stat* info) {
      moment();
      if (fd == kFolderFd) {
        *info = {};
        info->st_mode = S_IFDIR | 0700;
        info->st_uid = geteuid();
      } else {
        fillStat(disk.open.at(fd), info);
      }
      return 0;
    },
    [](int, const char* path, struct stat* info, int) {
      moment();
      const auto found = disk.names.find(path);
      if (found == disk.names.end()) {
        return refuse(ENOENT);
      }
      fillStat(found->second, info);
      return 0;
    },
    [](int, const char*, int, int) {
      moment();
      return 0;
    },
    [](int fd, mode_t mode) {
      moment();
      disk.inodes[disk.open.at(fd)].mode = S_IFREG | mode;
      return 0;
    },
    [](int fd) {
      moment();
      if (fd == kFolderFd) {
        disk.storedNames = disk.names;
      } else {
        Inode& inode = disk.inodes[disk.open.at(fd)];
        inode.stored = inode.data;
      }
      return 0;
    },
    [](int, const char* from, int, const char* to) {
      moment();
      const auto found = disk.names.find(from);
      if (found == disk.names.end()) {
        return refuse(ENOENT);
      }
      const std::size_t inode = found->second;
      disk.names.erase(found);
      disk.names[to] = inode;
      return 0;
    },
    [](int, const char* path, int) {
      moment();
      return disk.names.erase(path) != 0 ? 0 : refuse(ENOENT);
    },
    [](int, int) { return refuse(EBADF); },
    [](int) -> DIR* { return nullptr; },
    [](DIR*) -> dirent* { return nullptr; },
    [](DIR*) { return 0; },
};

class PowerCutTest : public testing::Test {
 protected:
  void SetUp() override {
    disk = Disk();
    syscalls::calls = kDisk;
  }
  void TearDown() override {
    hostrun::endRun("vek2c", 0);
    syscalls::calls = syscalls::kSystem;
  }

  // An old file, on the disk.
  static void addStored(const std::string& name, const std::string& text) {
    disk.inodes.push_back(Inode{text, text, S_IFREG | 0644});
    disk.names[name] = disk.storedNames[name] = disk.inodes.size() - 1;
  }
};

TEST_F(PowerCutTest, EveryTargetIsOldOrNewAfterACutAtAnyMoment) {
  const std::map<std::string, std::string> old = {
      {"A.C", "old A\r\n"}, {"B.C", "old B\r\n"}, {"C.C", "old C\r\n"}};
  for (const auto& [name, text] : old) {
    addStored(name, text);
  }
  const std::vector<std::string> targets = {"A.C", "B.C", "C.C", "NEW.C"};
  for (const std::string& target : targets) {
    char buffer[8];
    WholeFileWriter file(buffer, sizeof buffer);
    ASSERT_TRUE(file.begin(target.c_str()));
    print(file.out(), "new text of %s\n", target.c_str());
    ASSERT_EQ(file.finish(), os::Replacement::kReplaced);
  }
  ASSERT_EQ(hostrun::endRun("vek2c", 0), 0);
  moment();

  for (std::size_t i = 0; i < disk.cuts.size(); ++i) {
    const auto& files = disk.cuts[i];
    for (const std::string& target : targets) {
      const auto found = files.find(target);
      const std::string now = "new text of " + target + "\r\n";
      const auto before = old.find(target);
      if (found == files.end()) {
        EXPECT_EQ(before, old.end()) << target << " lost after cut " << i;
      } else if (before == old.end() || found->second != before->second) {
        EXPECT_EQ(found->second, now) << target << " after cut " << i;
      }
    }
  }
  // After the run, the new texts are on the disk under their names.
  for (const std::string& target : targets) {
    EXPECT_EQ(disk.cuts[disk.cuts.size() - 2].at(target), "new text of " + target + "\r\n");
  }
}

}  // namespace

// The Windows services on a real temporary folder: replacement, what may be
// read, names in UTF-8, names that ignore case, long paths and the search.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "os/os.h"
#include "row_label.h"

namespace {

namespace fs = std::filesystem;
using os::Replacement;

class WindowsOsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    wchar_t base[MAX_PATH];
    ASSERT_NE(GetTempPathW(MAX_PATH, base), 0u);
    // Named after the test alone, so that a death test's child process, which
    // sets the test up anew, works in the same folder.
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(name.begin(), name.end(), '/', '-');
    folder_ = fs::path(base) / ("vek2c-test-" + name);
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    prefix_ = folder_.u8string() + "\\";
  }

  void TearDown() override {
    for (const auto& entry : fs::directory_iterator(folder_)) {
      SetFileAttributesW(entry.path().c_str(), FILE_ATTRIBUTE_NORMAL);
    }
    fs::remove_all(folder_);
  }

  // The path of `name` in the test's folder, in UTF-8 as the core gives it.
  std::string path(const std::string& name) const { return prefix_ + name; }

  void write(const std::string& name, const std::string& text) const {
    std::ofstream(folder_ / fs::u8path(name), std::ios::binary) << text;
  }

  std::string read(const std::string& name) const {
    std::ifstream in(folder_ / fs::u8path(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  std::set<std::string> names() const {
    std::set<std::string> found;
    for (const auto& entry : fs::directory_iterator(folder_)) {
      found.insert(entry.path().filename().u8string());
    }
    return found;
  }

  // Writes `text` to a temporary file beside `target` and puts it in the
  // target's place.
  Replacement replace(const std::string& target, const std::string& text) const {
    char temporary[MAX_PATH + os::kTemporaryNameLimit];
    std::strcpy(temporary, prefix_.c_str());
    const os::Handle handle = os::createTemporaryFile(temporary);
    EXPECT_NE(handle, os::kNoHandle);
    if (handle == os::kNoHandle) {
      return Replacement::kCannotCreate;
    }
    std::uint16_t done = 0;
    EXPECT_TRUE(os::writeBytes(handle, text.data(), static_cast<std::uint16_t>(text.size()), done));
    return os::replaceFile(handle, path(target).c_str());
  }

  fs::path folder_;
  std::string prefix_;
};

// What a replacement leaves where the target is or is not replaceable.
struct ReplaceCase {
  const char* label;
  void (*setUp)(const fs::path& folder);
  Replacement result;
  const char* left;  // ARROW.C's text after the run; nullptr: a folder is there
};

void PrintTo(const ReplaceCase& row, std::ostream* out) {
  *out << row.label;
}

const ReplaceCase kReplaceCases[] = {
    {"New", [](const fs::path&) {}, Replacement::kReplaced, "new"},
    {"Existing",
     [](const fs::path& folder) { std::ofstream(folder / "ARROW.C", std::ios::binary) << "old"; },
     Replacement::kReplaced, "new"},
    {"ReadOnly",
     [](const fs::path& folder) {
       std::ofstream(folder / "ARROW.C", std::ios::binary) << "old";
       SetFileAttributesW((folder / "ARROW.C").c_str(), FILE_ATTRIBUTE_READONLY);
     },
     Replacement::kCannotCreate, "old"},
    {"Folder", [](const fs::path& folder) { fs::create_directory(folder / "ARROW.C"); },
     Replacement::kCannotCreate, nullptr},
};

class ReplaceTable : public WindowsOsTest, public ::testing::WithParamInterface<ReplaceCase> {};

INSTANTIATE_TEST_SUITE_P(Targets, ReplaceTable, ::testing::ValuesIn(kReplaceCases), RowLabel());

TEST_P(ReplaceTable, LeavesTheOldFileOrTheNewOneAndNothingElse) {
  const ReplaceCase& row = GetParam();
  row.setUp(folder_);
  EXPECT_EQ(replace("ARROW.C", "new"), row.result);
  EXPECT_EQ(names(), std::set<std::string>{"ARROW.C"});
  if (row.left != nullptr) {
    EXPECT_EQ(read("ARROW.C"), row.left);
  } else {
    EXPECT_TRUE(fs::is_directory(folder_ / "ARROW.C"));
  }
}

TEST_F(WindowsOsTest, ATemporaryFileIsSharedWithNoOneAndGoesWhenDiscarded) {
  char temporary[MAX_PATH + os::kTemporaryNameLimit];
  std::strcpy(temporary, prefix_.c_str());
  const os::Handle handle = os::createTemporaryFile(temporary);
  ASSERT_NE(handle, os::kNoHandle);
  const std::string name = temporary + prefix_.size();
  EXPECT_EQ(names(), std::set<std::string>{name});
  // One at a time.
  char second[MAX_PATH + os::kTemporaryNameLimit];
  std::strcpy(second, prefix_.c_str());
  EXPECT_EQ(os::createTemporaryFile(second), os::kNoHandle);
  // No one else opens it while it is written.
  const HANDLE other = CreateFileW((folder_ / name).c_str(), GENERIC_READ,
                                   FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                   OPEN_EXISTING, 0, nullptr);
  EXPECT_EQ(other, INVALID_HANDLE_VALUE);
  if (other != INVALID_HANDLE_VALUE) {
    CloseHandle(other);
  }
  os::discardTemporaryFile(handle);
  EXPECT_TRUE(names().empty());
}

TEST_F(WindowsOsTest, ATemporaryFileGoesWhenTheProgramIsEnded) {
  EXPECT_EXIT(
      {
        char temporary[MAX_PATH + os::kTemporaryNameLimit];
        std::strcpy(temporary, prefix_.c_str());
        const os::Handle handle = os::createTemporaryFile(temporary);
        std::uint16_t done = 0;
        os::writeBytes(handle, "new", 3, done);
        TerminateProcess(GetCurrentProcess(), handle == os::kNoHandle ? 1 : 3);
      },
      ::testing::ExitedWithCode(3), "");
  EXPECT_TRUE(names().empty());
}

TEST_F(WindowsOsTest, AReplacementReplacesALinkAndNotWhatItLeadsTo) {
  write("P.TXT", "not to be written through a link");
  if (CreateSymbolicLinkW((folder_ / "ARROW.C").c_str(), (folder_ / "P.TXT").c_str(), 0) == 0) {
    GTEST_SKIP() << "no symbolic links here";
  }
  EXPECT_EQ(replace("ARROW.C", "new"), Replacement::kReplaced);
  EXPECT_EQ(read("P.TXT"), "not to be written through a link");
  EXPECT_EQ(read("ARROW.C"), "new");
  EXPECT_FALSE(fs::is_symlink(folder_ / "ARROW.C"));
}

TEST_F(WindowsOsTest, AReplacementReplacesALinkToAFolderAndNotTheFolder) {
  fs::create_directory(folder_ / "D");
  write("D/KEEP.TXT", "kept");
  if (CreateSymbolicLinkW((folder_ / "ARROW.C").c_str(), (folder_ / "D").c_str(),
                          SYMBOLIC_LINK_FLAG_DIRECTORY) == 0 ||
      (GetFileAttributesW((folder_ / "ARROW.C").c_str()) & FILE_ATTRIBUTE_REPARSE_POINT) == 0) {
    GTEST_SKIP() << "no links to folders that Windows shows as links here";
  }
  EXPECT_EQ(replace("ARROW.C", "new"), Replacement::kReplaced);
  EXPECT_EQ(read("ARROW.C"), "new");
  EXPECT_EQ(read("D/KEEP.TXT"), "kept");
}

TEST_F(WindowsOsTest, ReadsOnlyFilesOnADisk) {
  write("ARROW.VEK", "1");
  fs::create_directory(folder_ / "DIR.VEK");
  const os::Handle file = os::openForReading(path("ARROW.VEK").c_str());
  EXPECT_NE(file, os::kNoHandle);
  char byte = 0;
  std::uint16_t done = 0;
  EXPECT_TRUE(os::readBytes(file, &byte, 1, done));
  EXPECT_EQ(done, 1);
  EXPECT_TRUE(os::closeFile(file));
  for (const std::string& name :
       {path("DIR.VEK"), path("MISSING.VEK"), std::string("CON"), std::string("NUL"),
        std::string("COM1"), path("NUL.VEK"), std::string("\\\\.\\pipe\\vek2c-test")}) {
    EXPECT_EQ(os::openForReading(name.c_str()), os::kNoHandle) << name;
  }
}

TEST_F(WindowsOsTest, AFailedCallGivesTheSystemsReason) {
  write("ARROW.C", "old");
  SetFileAttributesW((folder_ / "ARROW.C").c_str(), FILE_ATTRIBUTE_READONLY);
  EXPECT_EQ(os::openForReading(path("MISSING.VEK").c_str()), os::kNoHandle);
  EXPECT_EQ(os::lastError(), ERROR_FILE_NOT_FOUND);
  EXPECT_NE(os::errorText(os::lastError()), nullptr);
  EXPECT_EQ(os::openForReading(path("NOWHERE\\ARROW.VEK").c_str()), os::kNoHandle);
  EXPECT_EQ(os::lastError(), ERROR_PATH_NOT_FOUND);
  // A device is the service's own refusal, with no reason.
  EXPECT_EQ(os::openForReading("CON"), os::kNoHandle);
  EXPECT_EQ(os::lastError(), 0);
  EXPECT_EQ(os::errorText(0), nullptr);
  EXPECT_EQ(replace("ARROW.C", "new"), Replacement::kCannotCreate);
  EXPECT_EQ(os::lastError(), ERROR_ACCESS_DENIED);
  const os::Handle file = os::openForReading(path("ARROW.C").c_str());
  EXPECT_EQ(os::lastError(), 0);
  os::closeFile(file);
}

TEST_F(WindowsOsTest, NamesAreUtf8AndIgnoreCase) {
  write("caf\xc3\xa9.txt", "1");
  write("ARROW.VEK", "1");
  write("OTHER.VEK", "1");
  const os::Handle file = os::openForReading(path("CAF\xc3\x89.TXT").c_str());
  EXPECT_NE(file, os::kNoHandle);
  os::closeFile(file);
  EXPECT_EQ(os::openForReading(path("caf\xe9.txt").c_str()), os::kNoHandle);  // not UTF-8
  EXPECT_TRUE(os::pathsNameOneFile(path("ARROW.VEK").c_str(), path("arrow.vek").c_str()));
  EXPECT_TRUE(os::pathsNameOneFile(path("ARROW.VEK").c_str(), (prefix_ + ".\\ARROW.VEK").c_str()));
  EXPECT_FALSE(os::pathsNameOneFile(path("ARROW.VEK").c_str(), path("OTHER.VEK").c_str()));
  EXPECT_FALSE(os::pathsNameOneFile(path("ARROW.VEK").c_str(), path("MISSING.VEK").c_str()));
}

TEST_F(WindowsOsTest, TakesPathsLongerThanTheOldLimit) {
  std::string deep;
  for (int i = 0; i < 12; ++i) {
    deep += "a-folder-name-of-some-length-" + std::to_string(i) + "\\";
  }
  ASSERT_GT(path(deep).size(), std::size_t{MAX_PATH});
  const std::wstring wide = L"\\\\?\\" + (folder_ / fs::u8path(deep)).wstring();
  std::vector<std::wstring> folders;
  for (std::size_t end = wide.find(L'\\', folder_.wstring().size() + 5); end != std::wstring::npos;
       end = wide.find(L'\\', end + 1)) {
    folders.push_back(wide.substr(0, end));
    ASSERT_NE(CreateDirectoryW(folders.back().c_str(), nullptr), 0);
  }
  EXPECT_EQ(replace(deep + "ARROW.C", "new"), Replacement::kReplaced);
  const os::Handle file = os::openForReading(path(deep + "ARROW.C").c_str());
  EXPECT_NE(file, os::kNoHandle);
  os::closeFile(file);
  os::FindRecord record;
  EXPECT_TRUE(os::findFirst(path(deep + "*.C").c_str(), record));
  EXPECT_STREQ(record.name, "ARROW.C");
  os::findClose(record);
  // The standard library's removal stops at the old limit.
  EXPECT_NE(DeleteFileW((wide + L"ARROW.C").c_str()), 0);
  for (auto folder = folders.rbegin(); folder != folders.rend(); ++folder) {
    RemoveDirectoryW(folder->c_str());
  }
}

TEST_F(WindowsOsTest, FindsFilesWithShortNamesOnlyAsDosWould) {
  for (const char* name : {"ARROW.VEK", "HAND.VEK", "long name.vek", "ABCDEFGHI.VEK", "A.TXT"}) {
    write(name, "1");
  }
  fs::create_directory(folder_ / "DIR.VEK");
  std::set<std::string> found;
  os::FindRecord record;
  for (bool more = os::findFirst(path("*.VEK").c_str(), record); more;
       more = os::findNext(record)) {
    found.insert(record.name);
  }
  EXPECT_EQ(found, (std::set<std::string>{"ARROW.VEK", "HAND.VEK"}));
  EXPECT_FALSE(os::findNext(record));
  os::findClose(record);
  EXPECT_FALSE(os::findFirst(path("*.PNG").c_str(), record));
  os::findClose(record);
  // A search left open is closed; one that found nothing holds nothing.
  EXPECT_TRUE(os::findFirst(path("*.VEK").c_str(), record));
  os::findClose(record);
  os::findClose(record);
}

TEST_F(WindowsOsTest, FindsADeviceAsDosFindsIt) {
  os::FindRecord record;
  ASSERT_TRUE(os::findFirst("con.VEK", record));
  EXPECT_STREQ(record.name, "CON");
  EXPECT_FALSE(os::findNext(record));
  os::findClose(record);
  EXPECT_FALSE(os::findFirst("CO?.VEK", record));
}

}  // namespace

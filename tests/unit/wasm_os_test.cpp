// The page's services, built for the test's host: seeking, the page's opened
// file, and the reasons that the file store gives its failed file calls.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "os/os.h"
#include "platform/wasm/file_store.h"
#include "platform/wasm/page_file.h"

namespace {

// The page's opened file in this test: 70,000 bytes, each the low byte of
// its offset, larger than any file of the store.
constexpr std::uint32_t kPageFileSize = 70000;

}  // namespace

extern "C" std::uint32_t readPageFile(std::uint32_t offset, void* bytes, std::uint32_t count) {
  std::uint32_t done = 0;
  for (; done < count && offset + done < kPageFileSize; ++done) {
    static_cast<unsigned char*>(bytes)[done] = static_cast<unsigned char>(offset + done);
  }
  return done;
}

namespace {

std::string reason() {
  const char* text = os::errorText(os::lastError());
  return text == nullptr ? "(none)" : text;
}

// A seek moves the reading position; beyond the end, reads give nothing.
TEST(WasmOsTest, SeeksInAStoredFile) {
  filestore::StoredFile* file = filestore::create("S.CUR");
  ASSERT_NE(file, nullptr);
  file->size = 10;
  for (std::uint16_t i = 0; i < 10; ++i) {
    file->bytes[i] = static_cast<unsigned char>('0' + i);
  }
  const os::Handle handle = os::openForReading("S.CUR");
  ASSERT_NE(handle, os::kNoHandle);
  char buffer[16];
  std::uint16_t done = 0;
  for (const auto& [offset, text] :
       {std::pair<std::uint32_t, std::string>{7, "789"}, {2, "23456789"}, {70000, ""}}) {
    EXPECT_TRUE(os::seekTo(handle, offset));
    EXPECT_TRUE(os::readBytes(handle, buffer, sizeof buffer, done));
    EXPECT_EQ(std::string(buffer, done), text) << offset;
  }
  EXPECT_TRUE(os::closeFile(handle));
  EXPECT_FALSE(os::seekTo(handle, 0));
  EXPECT_EQ(reason(), "invalid handle");
  filestore::remove(*file);
}

// The page's file reads on from where it was, at any offset, to its end; it
// is open once at a time.
TEST(WasmOsTest, ReadsThePagesFile) {
  const os::Handle handle = os::openForReading(kPageFilePath);
  ASSERT_NE(handle, os::kNoHandle);
  EXPECT_EQ(os::openForReading(kPageFilePath), os::kNoHandle);
  EXPECT_EQ(reason(), "too many open files");
  unsigned char buffer[4];
  std::uint16_t done = 0;
  for (const auto& [offset, expected] :
       {std::pair<std::uint32_t, std::uint16_t>{0, 4}, {69998, 2}, {kPageFileSize, 0}}) {
    EXPECT_TRUE(os::seekTo(handle, offset));
    EXPECT_TRUE(os::readBytes(handle, buffer, sizeof buffer, done));
    ASSERT_EQ(done, expected) << offset;
    if (done > 0) {
      EXPECT_EQ(buffer[done - 1], static_cast<unsigned char>(offset + done - 1)) << offset;
    }
  }
  EXPECT_TRUE(os::seekTo(handle, 65536 + 7));
  EXPECT_TRUE(os::readBytes(handle, buffer, 2, done));
  EXPECT_TRUE(os::readBytes(handle, buffer + 2, 2, done));
  EXPECT_EQ(std::string(buffer, buffer + 4), std::string("\x07\x08\x09\x0a"));
  EXPECT_TRUE(os::closeFile(handle));
  EXPECT_FALSE(os::readBytes(handle, buffer, 1, done));
  EXPECT_NE(os::openForReading(kPageFilePath), os::kNoHandle);
  EXPECT_TRUE(os::closeFile(handle));
}

TEST(WasmOsTest, EachFailureGivesTheStoresReason) {
  EXPECT_EQ(os::openForReading("NONE.VEK"), os::kNoHandle);
  EXPECT_EQ(reason(), "no such file");
  EXPECT_EQ(os::openForReading("SUB\\NONE.VEK"), os::kNoHandle);
  EXPECT_EQ(reason(), "no such folder");

  filestore::StoredFile* file = filestore::create("A.VEK");
  ASSERT_NE(file, nullptr);
  os::Handle open[4];
  for (os::Handle& handle : open) {
    handle = os::openForReading("A.VEK");
    ASSERT_NE(handle, os::kNoHandle);
    EXPECT_EQ(reason(), "(none)");
  }
  EXPECT_EQ(os::openForReading("A.VEK"), os::kNoHandle);
  EXPECT_EQ(reason(), "too many open files");
  for (const os::Handle handle : open) {
    EXPECT_TRUE(os::closeFile(handle));
  }
  EXPECT_FALSE(os::closeFile(open[0]));
  EXPECT_EQ(reason(), "invalid handle");

  for (int i = 1; filestore::create(("F" + std::to_string(i)).c_str()) != nullptr; ++i) {
  }
  char path[kPathStorage + os::kTemporaryNameLimit] = "";
  EXPECT_EQ(os::createTemporaryFile(path), os::kNoHandle);
  EXPECT_EQ(reason(), "the store is full");
  EXPECT_EQ(os::errorText(0), nullptr);
}

}  // namespace

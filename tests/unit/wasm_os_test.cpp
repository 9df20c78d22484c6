// The page's services, built for the test's host: the reasons that the file
// store gives its failed file calls.
#include <gtest/gtest.h>

#include <string>

#include "os/os.h"
#include "platform/wasm/file_store.h"

namespace {

std::string reason() {
  const char* text = os::errorText(os::lastError());
  return text == nullptr ? "(none)" : text;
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

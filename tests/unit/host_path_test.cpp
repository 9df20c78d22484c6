// The POSIX host path of a program path, on a temporary directory tree.
#include "platform/posix/host_path.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

#include "row_label.h"

namespace {

namespace fs = std::filesystem;

std::string root;  // the tree's absolute path, without a final '/'

// The host path for root + '/' + `path`, relative to the root again; nothing
// when it cannot be resolved.
std::optional<std::string> resolveInTree(const std::string& path) {
  hostpath::HostPath host;
  if (!hostpath::resolve((root + '/' + path).c_str(), host)) {
    return std::nullopt;
  }
  const std::string result = host;
  EXPECT_EQ(result.substr(0, root.size() + 1), root + '/');
  return result.substr(root.size() + 1);
}

class HostPathTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string name = testing::TempDir() + "vek2c-host-path-XXXXXX";
    ASSERT_NE(mkdtemp(name.data()), nullptr);
    root = fs::canonical(name).string();
    for (const char* dir : {"ptr/sub", "Twin", "twin", "long-host-folder-name",
                            "\xe4"
                            "bc"}) {
      fs::create_directories(root + '/' + dir);
    }
  }
  static void TearDownTestSuite() { fs::remove_all(root); }
  // Each test is a run of its own.
  void SetUp() override { hostpath::forgetDirectories(); }
};

struct ResolveCase {
  const char* label;
  std::string typed;
  std::optional<std::string> host;
};

void PrintTo(const ResolveCase& c, std::ostream* os) {
  *os << '"' << c.typed << '"';
}

class HostPathTableTest : public HostPathTest, public testing::WithParamInterface<ResolveCase> {};

// Finds each directory of the typed path.
TEST_P(HostPathTableTest, Finds) {
  EXPECT_EQ(resolveInTree(GetParam().typed), GetParam().host);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, HostPathTableTest,
    testing::Values(ResolveCase{"AsTyped", "ptr/ARROW.VEK", "ptr/ARROW.VEK"},
                    // Directories are found regardless of case; the final component stays as typed.
                    ResolveCase{"AnyCaseDirectory", "PTR\\arrow.vek", "ptr/arrow.vek"},
                    ResolveCase{"AnyCaseSubdirectory", "Ptr\\Sub\\*.VEK", "ptr/sub/*.VEK"},
                    ResolveCase{"DoubleSeparators", "PTR//SUB/", "ptr//sub/"},
                    ResolveCase{"DotComponents", "PTR/./SUB/../Sub/x", "ptr/./sub/../sub/x"},
                    ResolveCase{"LongFolderName", "LONG-HOST-FOLDER-NAME/x",
                                "long-host-folder-name/x"},
                    // Of several case variants, only one typed exactly is found.
                    ResolveCase{"ExactLowerTwin", "twin/x", "twin/x"},
                    ResolveCase{"ExactUpperTwin", "Twin/x", "Twin/x"},
                    ResolveCase{"NoExactTwin", "TWIN/x", std::nullopt},
                    ResolveCase{"MissingFolder", "NONE/x", std::nullopt},
                    ResolveCase{"MissingSubfolder", "ptr/NONE/x", std::nullopt},
                    // Only ASCII letters have a case here.
                    ResolveCase{"HighByteHasNoCase",
                                "\xc4"
                                "BC/x",
                                std::nullopt},
                    ResolveCase{"HighByteAsTyped",
                                "\xe4"
                                "BC/x",
                                "\xe4"
                                "bc/x"}),
    RowLabel());

TEST_F(HostPathTest, RelativePathsStartAtTheWorkingDirectory) {
  const fs::path before = fs::current_path();
  fs::current_path(root);
  hostpath::HostPath host;
  EXPECT_TRUE(hostpath::resolve("PTR\\SUB\\x", host));
  EXPECT_STREQ(host, "ptr/sub/x");
  EXPECT_TRUE(hostpath::resolve("x", host));
  EXPECT_STREQ(host, "x");
  EXPECT_FALSE(hostpath::resolve("TWIN\\x", host));
  fs::current_path(before);
}

// A run keeps the folder it found first, though one spelled as typed appears
// later; the next run takes that one.
TEST_F(HostPathTest, AFolderIsFoundOncePerRun) {
  fs::create_directories(root + "/later/one");
  EXPECT_EQ(resolveInTree("LATER/ONE/x"), "later/one/x");
  fs::create_directories(root + "/LATER/ONE");
  EXPECT_EQ(resolveInTree("LATER/ONE/y"), "later/one/y");
  hostpath::forgetDirectories();
  EXPECT_EQ(resolveInTree("LATER/ONE/x"), "LATER/ONE/x");
}

TEST_F(HostPathTest, RefusesDrivesAndPathsTooLongForTheHost) {
  hostpath::HostPath host;
  EXPECT_FALSE(hostpath::resolve("C:ptr\\x", host));
  const std::string longest = root + '/' + std::string(hostpath::kStorage - root.size() - 2, 'x');
  EXPECT_TRUE(hostpath::resolve(longest.c_str(), host));
  EXPECT_FALSE(hostpath::resolve((longest + 'x').c_str(), host));
}

}  // namespace

/*
 * Checks compositing_for against folders standing for the device folder. Each case says whether
 * the folder exists, which files it holds with what permissions, and the expected answer. The test
 * rebuilds the folder for every case and removes it afterwards. The cases expect compositing on
 * only when some "renderD" file exists that the process may open. This holds whatever other
 * entries sit beside it.
 */
#include "platform/compositing_rule.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using sortivo::platform::Compositing;
using sortivo::platform::compositing_for;

struct Node {
  std::string name;
  // By default a file is readable and writable by its owner, which is the usable case.
  fs::perms perms = fs::perms::owner_read | fs::perms::owner_write;
};

struct Case {
  const char* label;
  bool folder_exists;
  std::vector<Node> nodes;
  Compositing want;
};

class CompositingRule : public testing::TestWithParam<Case> {};

// Stand-in files for the device nodes: the rule reads only names and access.
TEST_P(CompositingRule, OnOnlyWithAUsableRenderNode) {
  const Case& c = GetParam();
  // The process id in the name keeps parallel test runs apart. remove_all first clears anything a
  // crashed earlier run left behind.
  const fs::path dir = fs::temp_directory_path() / ("sortivo-dri-" + std::to_string(getpid()));
  fs::remove_all(dir);
  if (c.folder_exists) fs::create_directory(dir);
  for (const Node& node : c.nodes) {
    // Writing one byte creates the file; its content does not matter.
    std::ofstream(dir / node.name).put('\0');
    // Permissions are set after creation, since the stream creates the file with the default mode.
    fs::permissions(dir / node.name, node.perms);
  }
  EXPECT_EQ(compositing_for(dir), c.want) << c.label;
  fs::remove_all(dir);
}

// Root may open anything, so an unreadable node only counts for others.
const fs::perms kNone = fs::perms::none;
// When running as root, the node without permissions still opens, so the expected answer flips to
// on.
const Compositing kLockedOut = geteuid() == 0 ? Compositing::on : Compositing::off;

INSTANTIATE_TEST_SUITE_P(
    DriFolders, CompositingRule,
    testing::Values(
        Case{"no DRM at all (virtual display, container)", false, {}, Compositing::off},
        Case{"empty folder", true, {}, Compositing::off},
        Case{"display controller only, no render node", true, {{"card0"}}, Compositing::off},
        Case{"a GPU", true, {{"card0"}, {"renderD128"}}, Compositing::on},
        Case{"second GPU's node only", true, {{"by-path"}, {"renderD129"}}, Compositing::on},
        Case{"node the user may not open", true, {{"renderD128", kNone}}, kLockedOut}));

}  // namespace

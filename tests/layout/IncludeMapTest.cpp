// The folder map of README.md holds for the source tree: every include
// between the folders of src is one the map allows, and the include graph
// has no cycle but the listed ones. The check itself finds a forbidden
// include, a folder left out of the map and an unlisted cycle planted in a
// small tree of its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "IncludeMap.h"
#include "TestFiles.h"

namespace {

namespace fs = std::filesystem;

std::string joined(std::vector<std::string> const& lines) {
  std::string text;
  for (std::string const& l : lines) text += l + "\n";
  return text;
}

TEST(IncludeMap, TheTreeFollowsTheMapOfTheReadme) {
  fs::path const root = ZUL_SOURCE_DIR;
  includemap::Map const map = includemap::readMap(runfiles::readFile(root / "README.md"));
  ASSERT_GE(map.mayInclude.size(), 10u) << "the table of \"## Source folders\" was not found";
  ASSERT_FALSE(map.cycles.empty()) << "the table of \"### Include cycles\" was not found";
  std::vector<std::string> const faults = includemap::check(root / "src", map);
  EXPECT_TRUE(faults.empty()) << joined(faults);
  // The folders below the application's circle include each other one way
  // only: no listed cycle holds any of them.
  for (std::set<std::string> const& group : map.cycles)
    for (char const* low : {"numerics/basics", "concept", "settings", "numerics"})
      EXPECT_EQ(group.count(low), 0u) << low << " is listed in an include cycle";
}

class IncludeMapCheck : public runfiles::TestFolder {
protected:
  void write(std::string const& file, std::string const& text) {
    fs::create_directories((dir_ / file).parent_path());
    runfiles::writeFile(dir_ / file, text);
  }
  std::vector<std::string> check(std::string const& readme) {
    return includemap::check(dir_ / "src", includemap::readMap(readme));
  }
};

std::string const readme = R"(# A tree

## Source folders

| folder | holds | may include |
|---|---|---|
| `low` | the bottom | — |
| `mid` | the middle | `low` |
| `top` | the top | `mid`, `low` |

### Include cycles

| folders | reason |
|---|---|
| `mid`, `top` | planted |

## Next
)";

TEST_F(IncludeMapCheck, FindsAForbiddenIncludeAndPassesWithoutIt) {
  write("src/low/A.h", "#pragma once\n");
  write("src/mid/B.h", "#pragma once\n#include \"low/A.h\"\n#include <vector>\n");
  write("src/top/C.cpp", "#include \"mid/B.h\"\n#include \"top/C.h\"\n");
  EXPECT_EQ(check(readme), std::vector<std::string>{});

  // The bottom reaching up is forbidden, and closes a cycle with the middle.
  write("src/low/sub/D.cpp", "// the bottom reaches up\n  #  include \"mid/B.h\"\n");
  EXPECT_EQ(check(readme), (std::vector<std::string>{"low/sub/D.cpp:2: low may not include mid",
                                                      "unlisted include cycle among low mid"}));
}

TEST_F(IncludeMapCheck, FindsAFolderOutsideTheMapAndAMissingOne) {
  write("src/low/A.h", "#pragma once\n");
  write("src/mid/B.h", "#pragma once\n");
  write("src/extra/E.h", "#pragma once\n");
  EXPECT_EQ(check(readme), (std::vector<std::string>{"folder extra is not in the map",
                                                      "folder top of the map does not exist"}));
}

TEST_F(IncludeMapCheck, FindsAnUnlistedCycleAndAcceptsAListedOne) {
  std::string const allowAll = R"(## Source folders

| folder | holds | may include |
|---|---|---|
| `low` | | `mid`, `top` |
| `mid` | | `low`, `top` |
| `top` | | `mid`, `low` |

### Include cycles

| folders | reason |
|---|---|
| `mid`, `top` | planted |
)";
  write("src/low/A.h", "#pragma once\n");
  write("src/mid/B.h", "#include \"top/C.h\"\n");
  write("src/top/C.h", "#include \"mid/B.h\"\n");
  EXPECT_EQ(check(allowAll), std::vector<std::string>{});
  write("src/low/A.h", "#include \"top/C.h\"\n");
  write("src/mid/D.h", "#include \"low/A.h\"\n");
  EXPECT_EQ(check(allowAll), std::vector<std::string>{"unlisted include cycle among low mid top"});
}

}  // namespace

// A subfolder the map names is a unit of its own: it may reach what its
// parent folder may not, and its parent may include it only where allowed.
TEST_F(IncludeMapCheck, ASubfolderOfTheMapIsAUnitOfItsOwn) {
  std::string const withUnit = R"(# A tree

## Source folders

| folder | holds | may include |
|---|---|---|
| `low` | the bottom | — |
| `low/upper` | built on the middle | `low`, `mid` |
| `mid` | the middle | `low` |

## Next
)";
  write("src/low/A.h", "#pragma once\n");
  write("src/mid/B.h", "#pragma once\n#include \"low/A.h\"\n");
  write("src/low/upper/U.cpp", "#include \"mid/B.h\"\n#include \"low/A.h\"\n#include \"low/upper/U.h\"\n");
  EXPECT_EQ(check(withUnit), std::vector<std::string>{});

  write("src/low/A.cpp", "#include \"low/upper/U.h\"\n");
  write("src/mid/B.cpp", "#include \"low/upper/U.h\"\n");
  EXPECT_EQ(check(withUnit), (std::vector<std::string>{"low/A.cpp:1: low may not include low/upper",
                                                        "mid/B.cpp:1: mid may not include low/upper",
                                                        "unlisted include cycle among low low/upper mid"}));
}

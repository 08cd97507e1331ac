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
  // One cycle is left, and it is fixed by design: the plot windows are
  // built on the application object, which owns them. Every other folder
  // lies in one layer of the map.
  EXPECT_EQ(map.cycles, (std::vector<std::set<std::string>>{{"app", "plot/windows"}}));
}

// Above its own folder, a lower library's header is included with the
// library's name in front.
TEST(IncludeMap, LowerLibrariesAreIncludedWithTheirPrefix) {
  std::vector<std::string> const faults =
      includemap::unprefixedIncludes(ZUL_SOURCE_DIR, {"src", "models", "tests", "bench", "fuzz", "subprojects"});
  EXPECT_TRUE(faults.empty()) << joined(faults);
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

// A planted tree of four folders: `low` at the bottom, `mid` on it, and
// `top` and `side` above, which include each other.
std::string const readme = R"(# A tree

## Source folders

| folder | holds | may include |
|---|---|---|
| `low` | the bottom | — |
| `mid` | the middle | `low` |
| `top` | the top | `mid`, `low`, `side` |
| `side` | beside the top | `top`, `mid` |

### Include cycles

| folders | reason |
|---|---|
| `side`, `top` | planted |

## Next
)";

class PlantedTree : public IncludeMapCheck {
protected:
  void SetUp() override {
    IncludeMapCheck::SetUp();
    write("src/low/A.h", "#pragma once\n");
    write("src/mid/B.h", "#pragma once\n#include \"low/A.h\"\n#include <vector>\n");
    write("src/top/C.cpp", "#include \"mid/B.h\"\n#include \"top/C.h\"\n#include \"side/S.h\"\n");
    write("src/side/S.cpp", "#include \"top/C.h\"\n");
  }
};

TEST_F(PlantedTree, FollowsTheMap) { EXPECT_EQ(check(readme), std::vector<std::string>{}); }

TEST_F(PlantedTree, FindsAForbiddenInclude) {
  // The bottom reaching up is forbidden, and closes a cycle with the middle.
  write("src/low/sub/D.cpp", "// the bottom reaches up\n  #  include \"mid/B.h\"\n");
  EXPECT_EQ(check(readme), (std::vector<std::string>{"low/sub/D.cpp:2: low may not include mid",
                                                      "unlisted include cycle among low mid"}));
}

TEST_F(PlantedTree, FindsAFolderOutsideTheMapAndAMissingOne) {
  write("src/extra/E.h", "#pragma once\n");
  std::string const noSide = R"(## Source folders

| folder | holds | may include |
|---|---|---|
| `low` | the bottom | — |
| `mid` | the middle | `low` |
| `top` | the top | `mid`, `low`, `side` |
| `gone` | | `low` |

### Include cycles

| folders | reason |
|---|---|
| `side`, `top` | planted |
)";
  EXPECT_EQ(check(noSide), (std::vector<std::string>{"folder extra is not in the map", "folder side is not in the map",
                                                      "folder gone of the map does not exist",
                                                      "side/S.cpp:1: side may not include top",
                                                      "map: top may include side, which is not in the map"}));
}

// An upward include that the map allows is still a fault of the map: the
// rows order the layers, and only a listed cycle may point up.
TEST_F(PlantedTree, FindsAnUpwardEdgeThatTheMapAllows) {
  write("src/mid/B.cpp", "#include \"top/C.h\"\n");
  std::string upward = readme;
  std::string const row = "| `mid` | the middle | `low` |";
  upward.replace(upward.find(row), row.size(), "| `mid` | the middle | `low`, `top` |");
  EXPECT_EQ(check(upward), (std::vector<std::string>{
                               "map: mid may include top, whose row does not come before its own",
                               "unlisted include cycle among mid side top",
                               "listed include cycle among side top is not a cycle of the includes"}));
}

// A listed cycle is the strongly connected group itself: one that grew by a
// member, or one that an edge no longer closes, is a fault.
TEST_F(PlantedTree, AListedCycleMustBeOneOfTheIncludes) {
  write("src/side/S.cpp", "#include \"mid/B.h\"\n");
  EXPECT_EQ(check(readme),
            std::vector<std::string>{"listed include cycle among side top is not a cycle of the includes"});

  std::string const wider = R"(## Source folders

| folder | holds | may include |
|---|---|---|
| `low` | the bottom | — |
| `mid` | the middle | `low`, `side` |
| `top` | the top | `mid`, `low`, `side` |
| `side` | beside the top | `top`, `mid` |

### Include cycles

| folders | reason |
|---|---|
| `side`, `top` | planted |
)";
  write("src/side/S.cpp", "#include \"top/C.h\"\n#include \"mid/B.h\"\n");
  write("src/mid/B.cpp", "#include \"side/S.h\"\n");
  EXPECT_EQ(check(wider), (std::vector<std::string>{
                              "map: mid may include side, whose row does not come before its own",
                              "unlisted include cycle among mid side top",
                              "listed include cycle among side top is not a cycle of the includes"}));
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
| `mid` | the middle | `low` |
| `low/upper` | built on the middle | `low`, `mid` |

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

TEST_F(IncludeMapCheck, FindsALowerLibrarysHeaderWithoutItsPrefix) {
  write("subprojects/helia/src/Debug.h", "#pragma once\n");
  write("subprojects/plenar/src/kestra/GUI.h", "#pragma once\n");
  write("subprojects/plenar/src/Scene.h", "#pragma once\n");
  // The library's own sources use the plain names; the scene library
  // reaching the toolkit does not.
  write("subprojects/plenar/src/Scene.cpp", "#include \"Scene.h\"\n#include <Scene.h>\n#include <GUI.h>\n");
  write("subprojects/plenar/src/kestra/GUI.cpp", "#include \"GUI.h\"\n#include \"kestra/GUI.h\"\n");
  // A folder's own header of the same name is not the library's.
  write("src/b/Debug.h", "#pragma once\n");
  write("src/b/Y.cpp", "#include \"Debug.h\"\n#include <Debug.h>\n");
  write("src/a/X.cpp", "#include \"helia/Debug.h\"\n#include \"Debug.h\"\n#include \"plenar/Scene.h\"\n"
                       "  # include <GUI.h>\n#include <vector>\n");
  EXPECT_EQ(includemap::unprefixedIncludes(dir_, {"src", "subprojects"}),
            (std::vector<std::string>{"src/a/X.cpp:2: Debug.h of helia without its prefix",
                                      "src/a/X.cpp:4: GUI.h of kestra without its prefix",
                                      "src/b/Y.cpp:2: Debug.h of helia without its prefix",
                                      "subprojects/plenar/src/Scene.cpp:3: GUI.h of kestra without its prefix"}));
}

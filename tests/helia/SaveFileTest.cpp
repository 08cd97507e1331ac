// Saving a file: a save that completes replaces the file as a whole and keeps
// its permissions; one that fails, is abandoned or may not overwrite leaves
// the old file and no temporary beside it; a link keeps pointing at the file
// it names; a target that is no regular file is written in place, never
// replaced by a rename.
#include "helia/SaveFile.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "TestFiles.h"

namespace {

namespace fs = std::filesystem;
using runfiles::readFile;
using runfiles::writeFile;

struct SaveFileTest : runfiles::TestFolder {
  // The names in the folder, so that no temporary stays behind.
  std::vector<std::string> names() const {
    std::vector<std::string> result;
    for (auto const& entry : fs::directory_iterator(dir_)) result.push_back(entry.path().filename().string());
    std::sort(result.begin(), result.end());
    return result;
  }
  static mode_t mode(fs::path const& p) {
    struct stat st {};
    EXPECT_EQ(::stat(p.c_str(), &st), 0);
    return st.st_mode & 07777;
  }
};

TEST_F(SaveFileTest, ACompleteSaveReplacesTheFileAndKeepsItsMode) {
  fs::path const name = dir_ / "curve.zul";
  writeFile(name, "old text that is longer than the new one\n");
  ::chmod(name.c_str(), 0640);
  SaveFile file(name.string());
  ASSERT_TRUE(file.is_open());
  file.stream() << "new\n";
  EXPECT_EQ(readFile(name), "old text that is longer than the new one\n");  // nothing in place before commit
  EXPECT_TRUE(file.commit());
  EXPECT_EQ(readFile(name), "new\n");
  EXPECT_EQ(mode(name), 0640u);
  EXPECT_EQ(names(), std::vector<std::string>{"curve.zul"});
}

TEST_F(SaveFileTest, ANewFileGetsTheModeOfEveryNewFile) {
  fs::path const plain = dir_ / "plain";
  writeFile(plain, "");
  fs::path const name = dir_ / "saved";
  SaveFile file(name.string());
  file.stream() << "x";
  ASSERT_TRUE(file.commit());
  EXPECT_EQ(mode(name), mode(plain));
}

TEST_F(SaveFileTest, AnAbandonedOrFailedSaveLeavesTheOldFile) {
  fs::path const name = dir_ / "kept";
  writeFile(name, "old\n");
  {
    SaveFile file(name.string());
    file.stream() << "half";
  }
  EXPECT_EQ(readFile(name), "old\n");
  EXPECT_EQ(names(), std::vector<std::string>{"kept"});
  {
    SaveFile file(name.string());
    file.stream() << "half";
    file.stream().setstate(std::ios::badbit);
    EXPECT_FALSE(file.commit());
    EXPECT_EQ(file.failure(), SaveFile::Failure::writing);
  }
  EXPECT_EQ(readFile(name), "old\n");
  EXPECT_EQ(names(), std::vector<std::string>{"kept"});
}

TEST_F(SaveFileTest, ASaveThatMayNotOverwriteRefusesAnExistingFile) {
  fs::path const name = dir_ / "curve.zul";
  SaveFile file(name.string(), SaveFile::Replace::never);
  file.stream() << "mine\n";
  writeFile(name, "made meanwhile\n");
  EXPECT_FALSE(file.commit());
  EXPECT_EQ(file.failure(), SaveFile::Failure::renaming);
  EXPECT_EQ(readFile(name), "made meanwhile\n");
  EXPECT_EQ(names(), std::vector<std::string>{"curve.zul"});
  SaveFile fresh((dir_ / "other.zul").string(), SaveFile::Replace::never);
  fresh.stream() << "mine\n";
  EXPECT_TRUE(fresh.commit());
  EXPECT_EQ(readFile(dir_ / "other.zul"), "mine\n");
}

TEST_F(SaveFileTest, ALinkKeepsPointingAtTheFileItNames) {
  fs::path const target = dir_ / "target";
  fs::path const link = dir_ / "link";
  writeFile(target, "old\n");
  fs::create_symlink(target, link);
  SaveFile file(link.string());
  file.stream() << "new\n";
  ASSERT_TRUE(file.commit());
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(readFile(target), "new\n");
}

TEST_F(SaveFileTest, ATargetThatIsNoRegularFileIsWrittenInPlace) {
  SaveFile file("/dev/null");
  ASSERT_TRUE(file.is_open());
  file.stream() << "discarded\n";
  EXPECT_TRUE(file.commit());
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

TEST_F(SaveFileTest, AFolderThatDoesNotExistCannotBeOpened) {
  SaveFile file((dir_ / "no such folder" / "x").string());
  EXPECT_FALSE(file.is_open());
  EXPECT_FALSE(file.commit());
}

}  // namespace

// The program zul on a display: a batch run there still ignores it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <sys/wait.h>

#include "TestFiles.h"

namespace {

class OnADisplay : public runfiles::TestFolder {
protected:
  // Runs zul with the arguments in the test's folder, on the display of the
  // test; returns its exit status and keeps its standard error.
  int run(std::string const& args) {
    std::string const command = "cd '" + dir_.string() + "' && '" + std::string(ZUL_BINARY_DIR) + "/bin/zul' " +
                                args + " < /dev/null > stdout.txt 2> stderr.txt";
    int const raw = std::system(command.c_str());
    err_ = runfiles::readFile(dir_ / "stderr.txt");
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  }
  std::string err_;
};

}  // namespace

TEST_F(OnADisplay, ABatchRunIgnoresTheDisplay) {
  runfiles::writeFile(dir_ / "script", "Diagnostics...\nFamily: Fast\n");
  // The diagnostics window is built without the display, which a batch run
  // does not open even where there is one.
  EXPECT_EQ(run("-p batch -i script -o run.out"), 0) << err_;
  EXPECT_EQ(err_.find("ERROR"), std::string::npos) << err_;
  EXPECT_NE(runfiles::readFile(dir_ / "run.out").find("Diagnostics...\nFamily: Fast\n"), std::string::npos);
}

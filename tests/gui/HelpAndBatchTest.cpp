// Help pages and panel lines without a display. Whether the help directory
// exists is asked once per process, so each help case runs in a process of
// its own; the batch case runs the program.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <thread>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "TestFiles.h"
#include "StreamCapture.h"
#include "gui/HelpWindow.h"

namespace fs = std::filesystem;

namespace {

// Runs the case in a child process; its exit status.
template <class F>
int inChild(F body) {
  std::cout.flush();
  std::cerr.flush();
  pid_t const pid = fork();
  if (pid == 0) _exit(body() ? 0 : 1);
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class Help : public runfiles::TestFolder {};

// Without "help" below the working folder nothing is shown and one warning
// is written for the whole run, also when the folder appears later.
TEST_F(Help, AMissingHelpDirectoryWarnsOncePerRun) {
  EXPECT_EQ(inChild([&] {
        fs::current_path(dir_);
        StreamCapture err(std::cerr);
        HelpWindow page("04-Hugoniot Loci Help");
        page.show();
        fs::create_directory(dir_ / "help");
        page.extension() = ".whatis";
        page.show();
        bool const once = countLines(err.str(), "WARNING: help directory 'help' is not accessible") == 1 &&
                          countLines(err.str(), "WARNING") == 1;
        bool const reset = page.extension() == ".html";
        return once && reset;
      }),
      0);
}

// With it, the page's address goes to the system's browser (here a stub
// first on the search path that writes what it receives); blanks of the
// topic become "_".
TEST_F(Help, TheHtmlPageOpensInTheBrowser) {
  fs::create_directories(dir_ / "help");
  fs::create_directories(dir_ / "bin");
  fs::path const received = dir_ / "received.txt";
  for (char const* name : {"xdg-open", "htmlview", "firefox"}) {
    fs::path const stub = dir_ / "bin" / name;
    runfiles::writeFile(stub, "#!/bin/sh\nprintf '%s' \"$1\" > '" + received.string() + ".tmp' && mv '" +
                                  received.string() + ".tmp' '" + received.string() + "'\n");
    fs::permissions(stub, fs::perms::owner_all);
  }
  EXPECT_EQ(inChild([&] {
        fs::current_path(dir_);
        std::string const path = (dir_ / "bin").string() + ":" + std::getenv("PATH");
        setenv("PATH", path.c_str(), 1);
        StreamCapture err(std::cerr);
        HelpWindow("04-Hugoniot Loci Help").show();
        return countLines(err.str(), "WARNING") == 0;
      }),
      0);
  for (int i = 0; i < 500 && !fs::exists(received); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(runfiles::readFile(received),
            "file://" + fs::canonical(dir_).string() + "/help/04-Hugoniot_Loci_Help.html");
}

class BatchPanels : public runfiles::TestFolder {};

// Panel lines of a batch run need no display: they run, are echoed, and an
// unknown one warns and fails the run.
TEST_F(BatchPanels, PanelLinesRunWithoutADisplay) {
  runfiles::writeFile(dir_ / "script",
                      "Hugoniot Loci...\nCommand Modifiers...\nFundamental Curves...\n"
                      "Fundamental Curves Settings...\nSave Hugoniot...\nNo Such Panel...\n");
  std::string const command = "cd '" + dir_.string() + "' && env -u DISPLAY '" + std::string(ZUL_BINARY_DIR) +
                              "/bin/zul' -p batch -i script -o run.out < /dev/null > stdout.txt 2> stderr.txt";
  int const raw = std::system(command.c_str());
  std::string const err = runfiles::readFile(dir_ / "stderr.txt");
  EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 1) << err;
  std::string const out = runfiles::readFile(dir_ / "run.out");
  for (char const* line : {"Hugoniot Loci...", "Command Modifiers...", "Fundamental Curves...",
                           "Fundamental Curves Settings...", "Save Hugoniot...", "No Such Panel..."})
    EXPECT_NE(out.find(std::string("\n") + line + "\n"), std::string::npos) << line << " in\n" << out;
  EXPECT_EQ(countLines(err, "WARNING: Factory<7Command>: unrecognized product 'No Such Panel...'"), 1) << err;
  EXPECT_EQ(countLines(err, "ERROR"), 0) << err;
}

}  // namespace

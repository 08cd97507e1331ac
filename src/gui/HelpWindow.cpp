/*
 * Turns a topic into a file path and shows that file in a picture window, the system's browser or
 * a text window, as the extension decides. The centre is show(): it arms the reset of the
 * extension, asks hasHelpDirectory(), and only then builds the path and picks a branch. The
 * extension is state shared with callers, who must set it before each showing that needs another
 * variant.
 */
#include "gui/HelpWindow.h"

#include <FL/filename.H>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <regex>
#include <sstream>

#include "helia/Debug.h"
#include "kestra/Frame.h"
#include "kestra/GUI.h"
#include "kestra/JPEGWin.h"
#include "kestra/TextWin.h"
#include "commands/PanelCreatorCommand.h"
#include "helia/ErrorLines.h"
#include "gui/GuiChannels.h"

// topic_ is declared before fileBase_, so the file base is computed from the member after the
// argument has been moved into it. The topic "A B" gives the base "A_B".
HelpWindow::HelpWindow(std::string topic)
    : topic_(std::move(topic)), fileBase_(std::regex_replace(topic_, std::regex(" "), "_")),
      extension_(defaultExtension()) {}

// Defined here because the header only forward-declares the two window classes, and destroying the
// unique_ptr members needs their complete types.
HelpWindow::~HelpWindow() = default;

std::string const& HelpWindow::helpDirectory() {
  static std::string const directory = "help";
  return directory;
}

std::string const& HelpWindow::defaultExtension() {
  static std::string const extension = ".html";
  return extension;
}

bool HelpWindow::hasHelpDirectory() {
  // The static is initialized on the first call only, so a directory created later in the run is
  // not noticed.
  static bool const has = [] {
    std::error_code ec;
    bool const exists = std::filesystem::exists(helpDirectory(), ec) && !ec;
    if (!exists) ErrorLines::warning("help directory '", helpDirectory(), "' is not accessible\n");
    return exists;
  }();
  return has;
}

namespace {

// Returns the extension to the default when the showing ends, however.
class ExtensionReset {
public:
  explicit ExtensionReset(std::string& extension) : extension_(extension) {}
  ~ExtensionReset() { extension_ = HelpWindow::defaultExtension(); }
  ExtensionReset(ExtensionReset const&) = delete;
  ExtensionReset& operator=(ExtensionReset const&) = delete;

private:
  std::string& extension_;
};

}  // namespace

void HelpWindow::show() const {
  // Stands ahead of the directory test so that an early return resets the extension too.
  ExtensionReset const reset(extension_);
  if (!hasHelpDirectory()) return;
  WindowBehaviorScope const movable(plenar::GUI::Movable);
  std::string const path = helpDirectory() + "/" + fileBase_ + extension_;
  if (extension_ == ".jpg") {
    // Destroys the old window before the new one is built; the assignment alone would have both
    // alive for a moment.
    jpegWindow_.reset();
    jpegWindow_ = std::make_unique<plenar::JPEGWin>(
        plenar::Frame::root(), "Help", 0, unsigned(plenar::GUI::default_x + 100),
        unsigned(plenar::GUI::default_y + 100), plenar::GUI::default_width, plenar::GUI::default_height * 3 / 2);
    jpegWindow_->load(helpDirectory(), "/" + fileBase_);
    jpegWindow_->show();
  } else if (extension_ == ".html") {
    char directory[1024];
    if (getcwd(directory, sizeof directory) == nullptr) {
      ErrorLines::uncountedError("PATH_MAX is insufficient for getcwd()\n");
      // The array's contents are undefined after a failed getcwd(), so it is made an empty string
      // before it is appended below.
      directory[0] = '\0';
    }
    std::string const address = std::string("file://") + directory + "/" + path;
    char message[1024] = "";
    fl_open_uri(address.c_str(), message, sizeof message);
    if (Debug::debugging(GuiChannels::help)) {
      std::cerr << "HelpWindow::show(): command = '" << message << "'\n";
      std::cerr << "fullPath = '" << address << "'\n";
    }
  } else {
    // The toolkit's text window shows only what it is given: the page is
    // read here.
    std::ifstream in(path);
    // Tested before the old text window is reset, so an unreadable page leaves that window as it
    // was.
    if (!in.is_open()) {
      ErrorLines::warning("HelpWindow::show(): help page '", path, "' is not readable\n");
      return;
    }
    std::ostringstream text;
    text << in.rdbuf();
    textWindow_.reset();
    textWindow_ = std::make_unique<plenar::TextWin>(plenar::Frame::root(), "Help", unsigned(plenar::GUI::default_x),
                                                    unsigned(plenar::GUI::default_y), 80, 20);
    textWindow_->append(text.str());
    textWindow_->show();
  }
}

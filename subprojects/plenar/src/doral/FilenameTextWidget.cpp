#include "FilenameTextWidget.h"

#include "FileDialog.h"
#include "GWin.h"

#include <GUI.h>

#include <cstdio>
#include <exception>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace plenar {

namespace {

constexpr const char* UNABLE_TO_OPEN = "ERROR: unable to open file.";

// Whether an existing file can be written. It is opened without O_TRUNC:
// the check leaves its contents alone.
bool writableExisting(const std::string& name, mode_t& mode) {
  struct stat st {};
  if (::stat(name.c_str(), &st) != 0) return false;
  const int fd = ::open(name.c_str(), O_WRONLY | O_CLOEXEC);
  if (fd < 0) return false;
  ::close(fd);
  mode = st.st_mode & 07777;
  return true;
}

// The mode a newly created file gets under the process's umask.
mode_t newFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// A temporary file in the directory of name whose name ends in the same
// extension; empty when it cannot be made.
std::string makeTemporary(const std::string& name, const std::string& extension, mode_t mode) {
  const auto slash = name.rfind('/');
  const std::string dir = slash == std::string::npos ? std::string() : name.substr(0, slash + 1);
  const std::string base = slash == std::string::npos ? name : name.substr(slash + 1);
  std::string pattern = dir + "." + base + ".XXXXXX" + extension;
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  const int fd = ::mkstemps(buffer.data(), int(extension.size()));
  if (fd < 0) return {};
  ::fchmod(fd, mode);
  ::close(fd);
  return std::string(buffer.data());
}

}  // namespace

FilenameTextWidget::FilenameTextWidget(WidgetGroup& group, FileDialog& dialog, GWin& window, std::string label)
    : TextWidget(group, std::move(label), 3 * GUI::default_max_n_chars, GUI::default_max_n_lines, true),
      dialog_(dialog),
      window_(window) {}

void FilenameTextWidget::proc(const std::string& name) {
  if (name.empty()) {
    dialog_.hide();
    return;
  }
  if (!window_.available(name)) return;  // the window has said why
  mode_t mode = newFileMode();
  struct stat st {};
  const bool exists = ::stat(name.c_str(), &st) == 0;
  if (exists && !writableExisting(name, mode)) {
    dialog_.display_message(UNABLE_TO_OPEN);
    return;
  }
  const std::string temporary = makeTemporary(name, GWin::extension(name), mode);
  if (temporary.empty()) {
    dialog_.display_message(UNABLE_TO_OPEN);
    return;
  }
  dialog_.display_message("");
  try {
    window_.save(temporary);
  } catch (const std::exception& e) {
    std::remove(temporary.c_str());
    dialog_.display_message(std::string("ERROR: ") + e.what());
    return;
  } catch (...) {
    std::remove(temporary.c_str());
    dialog_.display_message("ERROR: unknown failure while saving.");
    return;
  }
  if (std::rename(temporary.c_str(), name.c_str()) != 0) {
    std::remove(temporary.c_str());
    dialog_.display_message(UNABLE_TO_OPEN);
    return;
  }
  dialog_.hide();
}

void FilenameTextWidget::add(std::string name) {
  if (name.empty()) return;
  add(std::list<std::string>{std::move(name)});
}

void FilenameTextWidget::add(const std::list<std::string>& names) {
  if (names.empty()) return;
  proc(names.front());
  values(names);
}

}  // namespace plenar

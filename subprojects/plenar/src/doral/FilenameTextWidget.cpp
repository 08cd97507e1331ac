#include "FilenameTextWidget.h"

#include "helia/ErrorLines.h"
#include "FileDialog.h"
#include "GWin.h"

#include <kestra/GUI.h>

#include <exception>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace plenar {

namespace {


// Whether an existing file can be written. It is opened without O_TRUNC:
// the check leaves its contents alone.
bool writableExisting(const std::string& name) {
  struct stat st {};
  if (::stat(name.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  const int fd = ::open(name.c_str(), O_WRONLY | O_CLOEXEC);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

// Whether a new file can be made in the directory of name.
bool writableDirectory(const std::string& name) {
  const auto slash = name.rfind('/');
  const std::string dir = slash == std::string::npos ? std::string(".") : name.substr(0, slash + 1);
  return ::access(dir.c_str(), W_OK | X_OK) == 0;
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
  struct stat st {};
  const bool exists = ::stat(name.c_str(), &st) == 0;
  if (exists ? !writableExisting(name) : !writableDirectory(name)) {
    dialog_.display_message(ErrorLines::text(ErrorLines::ERROR_MARKER, "unable to open file."));
    return;
  }
  dialog_.display_message("");
  // The exporters write beside the name and put the picture in place only
  // when it is complete, so a failed save leaves the old file as it was.
  try {
    window_.save(name);
  } catch (const std::exception& e) {
    dialog_.display_message(ErrorLines::text(ErrorLines::ERROR_MARKER, e.what()));
    return;
  } catch (...) {
    dialog_.display_message(ErrorLines::text(ErrorLines::ERROR_MARKER, "unknown failure while saving."));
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

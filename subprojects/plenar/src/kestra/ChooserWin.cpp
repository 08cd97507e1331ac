/*
 * Runs the native file chooser and turns its outcome into `filename` or an exception.
 */
#include "ChooserWin.h"

#include <stdexcept>

namespace plenar {

ChooserWin::ChooserWin(std::string title, unsigned, unsigned, unsigned, unsigned)
    : title_(std::move(title)), chooser_(std::make_shared<Fl_Native_File_Chooser>()) {
  chooser_->title(title_.c_str());
}

ChooserWin::~ChooserWin() = default;

bool ChooserWin::showing() const { return showing_; }

void ChooserWin::show() {
  // A call made while the chooser is already open returns at once and leaves `filename` alone.
  if (showing_) return;
  showing_ = true;
  // The guard's destructor clears the flag on every way out, including the throw below; otherwise
  // later calls would return without asking.
  struct NotShowing {
    bool& flag;
    ~NotShowing() { flag = false; }
  } guard{showing_};
  switch (chooser_->show()) {
    case 0:
      // A null name is stored as an empty string, which reads like a cancel.
      filename = chooser_->filename() ? chooser_->filename() : "";
      break;
    case 1:
      filename.clear();
      break;
    default:
      throw std::logic_error("ChooserWin");
  }
}

void ChooserWin::hide() { showing_ = false; }

void ChooserWin::set_directory(std::string directory) { directory_ = std::move(directory); }

void ChooserWin::set_filters(std::string filters) { filters_ = std::move(filters); }

std::string ChooserWin::directory() const {
  const char* d = chooser_->directory();
  directory_ = d ? d : "";
  return directory_;
}

std::string ChooserWin::filters() const {
  const char* f = chooser_->filter();
  filters_ = f ? f : "";
  return filters_;
}

}  // namespace plenar

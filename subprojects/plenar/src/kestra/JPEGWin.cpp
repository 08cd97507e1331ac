/*
 * Keeps the decoded pages in a map sorted by file name, with current_ marking the one on display
 * or the map's end when there is none. Loading and page turning move current_ and then pass
 * through showCurrent(), which hands the image to the box. The box only borrows it, so pages_ must
 * hold the image as long as it is shown. Showing the window first lets the panel settle its
 * height, then fits the picture below it.
 */
#include "JPEGWin.h"

#include "GUI.h"

#include <FL/Fl.H>
#include <FL/fl_ask.H>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <regex>
#include <system_error>
#include <vector>

namespace plenar {

JPEGWin::JPEGWin(Frame& parent, std::string title, unsigned panel_height, unsigned x, unsigned y, unsigned w,
                 unsigned h)
    : Frame(parent, std::move(title), x, y, w, panel_height + h),
      topGroup_(0, 0, int(w), int(panel_height)),
      panelHeight_(panel_height),
      pictureHeight_(h),
      current_(pages_.end()) {
  topGroup_.end();
  topGroup_.resizable(nullptr);
  if (panel_height > 0)
    panel_ = std::make_shared<Panel>(topGroup_, *this, WidgetGroup::Horizontal);
  else
    add(topGroup_);
  box_ = std::make_shared<JPEGBox>(*this, 0, int(panel_height), int(w), int(h));
  add(box_.get());
  resizable(box_.get());
  end();
  box(FL_NO_BOX);
  box_->labelfont(GUI::default_labelfont);
  box_->labelsize(int(GUI::default_labelsize));
  Frame::hide();
}

JPEGWin::~JPEGWin() {
  Frame::hide();
  // The box lets go of its image before pages_ frees it, and the children are detached last
  // because this class owns them, not FLTK.
  box_->image(nullptr);
  panel_.reset();
  detachChildren(*this);
}

std::string JPEGWin::page() const { return current_ == pages_.end() ? std::string() : current_->first; }

// Pages of earlier calls stay in the map, so the first page is the lowest name of all loads.
// Loading b.jpg and then a.jpg shows a.jpg.
void JPEGWin::load(const std::list<std::string>& files) {
  if (files.empty()) {
    fl_alert("JPEGWin::load(): filename list is empty");
    return;
  }
  for (const std::string& name : files) {
    errno = 0;
    auto image = std::make_shared<Fl_JPEG_Image>(name.c_str());
    // Saved at once, before later calls can change errno; if it is still 0, the alert reports a
    // missing file.
    const int error = errno;
    const int failure = image->fail();
    if (failure == Fl_Image::ERR_FORMAT) {
      fl_alert("%s: couldn't decode image", name.c_str());
      return;
    }
    if (failure != 0) {
      fl_alert("%s: %s", name.c_str(), std::strerror(error != 0 ? error : ENOENT));
      return;
    }
    pages_[name] = std::move(image);
  }
  current_ = pages_.begin();
  showCurrent();
}

void JPEGWin::load(const std::string& directory, const std::string& prefix) {
  namespace fs = std::filesystem;
  // No separator is added, so the directory must end in one: "scans/" and "p" match scans/p01.jpg.
  const std::string pattern = directory + prefix + ".*.jpg";
  // Both the pattern and the walk fail on what the user typed (a name with
  // regular-expression characters, a directory that is not there): they are
  // reported like the other load failures, not thrown out of the GUI.
  std::regex re;
  try {
    re = std::regex(pattern, std::regex::ECMAScript);
  } catch (const std::regex_error& e) {
    fl_alert("JPEGWin::load(): invalid file pattern %s: %s", pattern.c_str(), e.what());
    return;
  }
  std::vector<std::string> names;
  std::error_code ec;
  for (fs::directory_iterator it(directory, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string path = it->path().string();
    if (std::regex_match(path, re)) names.push_back(path);
  }
  // Checked before the empty list, so that an unreadable directory is not reported as a missing
  // file.
  if (ec) {
    fl_alert("JPEGWin::load(): cannot read directory %s: %s", directory.c_str(), ec.message().c_str());
    return;
  }
  if (names.empty()) {
    fl_alert("JPEGWin::load(): no such file %s", pattern.c_str());
    return;
  }
  std::sort(names.begin(), names.end());
  load(std::list<std::string>(names.begin(), names.end()));
}

void JPEGWin::showCurrent() {
  if (current_ == pages_.end()) return;
  box_->image(current_->second.get());
  render();
}

void JPEGWin::next_page() {
  // The end test comes first because std::next must not step past the end. Turning stops at the
  // last page without wrapping round.
  if (current_ == pages_.end() || std::next(current_) == pages_.end()) return;
  ++current_;
  showCurrent();
}

void JPEGWin::prev_page() {
  if (current_ == pages_.end() || current_ == pages_.begin()) return;
  --current_;
  showCurrent();
}

void JPEGWin::render() {
  if (showing()) box_->redraw();
}

void JPEGWin::rightkey_event_proc(int key, int, int) {
  if (key == FL_Right)
    next_page();
  else if (key == FL_Left)
    prev_page();
}

void JPEGWin::show() {
  if (showing()) return;
  if (panel_) {
    panel_->initialize();
    // Must be raised before do_fit, which places the picture by it. If 40 was planned and the
    // panel needs 64, a picture 600 high makes the window 664 high, with the box starting at 64.
    panelHeight_ = std::max(panelHeight_, unsigned(topGroup_.h()));
    do_fit(unsigned(topGroup_.w()), panelHeight_ + pictureHeight_);
  }
  Frame::show();
}

void JPEGWin::hide() {
  if (showing()) Frame::hide();
}

void JPEGWin::do_fit(unsigned w, unsigned h) {
  if (w == width() && h == height()) return;
  // The window only grows here; a smaller request keeps the present size.
  const unsigned W = std::max(w, width()), H = std::max(h, height());
  Frame::size(W, H);
  init_sizes();
  if (panel_) {
    topGroup_.resize(0, 0, int(W), int(panelHeight_));
    topGroup_.init_sizes();
  }
  pictureHeight_ = std::max(pictureHeight_, H > panelHeight_ ? H - panelHeight_ : 0u);
  box_->resize(0, int(panelHeight_), int(W), int(H) - int(panelHeight_));
}

}  // namespace plenar

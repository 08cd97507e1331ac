/*
 * Sizes a text display from a character and line count, then appends text to its buffer and
 * scrolls. The constructor measures the font before it resizes the display and the window, and the
 * measured size is kept for each later show(). The line count must change together with the
 * buffer, since append() computes the scroll position from it.
 */
#include "TextWin.h"

#include "GUI.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace plenar {

TextWin::TextWin(Frame& parent, std::string title, unsigned x, unsigned y, unsigned characters, unsigned lines)
    : Frame(parent, title, x, y, GUI::default_width, GUI::default_height),
      buffer_(0, 1024),
      display_(0, 0, int(GUI::adjustable_size), int(GUI::adjustable_size)),
      title_(std::move(title)),
      characters_(characters),
      lines_(lines),
      border_(GUI::default_border_thickness) {
  display_.end();
  add(display_);
  resizable(display_);
  end();
  // Must run before the resizing below, which uses the size measured here.
  initialize();
  display_.resize(0, 0, measuredW_, measuredH_);
  // The text widget measures its font as soon as it has a buffer, which
  // needs the display: without one the text is kept in the buffer alone
  // (and can be read back), and the window is never shown.
  if (GUI::hasDisplay()) display_.buffer(buffer_);
  Frame::resize(x, y, unsigned(measuredW_), unsigned(measuredH_));
  Frame::hide();
}

TextWin::~TextWin() {
  Frame::hide();
  // Detaches the buffer before the members are destroyed.
  display_.buffer(nullptr);
}

void TextWin::calculateTextSize(unsigned characters, unsigned lines, int& w, int& h) {
  // Measures a single row of text; at 16 pixels a row, 10 lines give a height of 160.
  GUI::measure(std::string(characters, 'm'), w, h);
  h *= int(lines);
}

void TextWin::calculateWidgetSize(unsigned characters, unsigned lines) {
  calculateTextSize(characters, lines, measuredW_, measuredH_);
  measuredW_ += int(border_);
  measuredH_ += int(border_);
}

void TextWin::initialize() {
  calculateWidgetSize(characters_, lines_);
  display_.labelfont(GUI::default_labelfont);
  display_.labelsize(int(GUI::default_labelsize));
  display_.textfont(GUI::default_labelfont);
  display_.textsize(int(GUI::default_labelsize));
  display_.box(FL_EMBOSSED_BOX);
  display_.color(FL_BACKGROUND_COLOR);
  display_.wrap_mode(Fl_Text_Display::WRAP_AT_BOUNDS, 0);
}

void TextWin::append(const std::string& text) {
  lineCount_ += std::uint64_t(std::count(text.begin(), text.end(), '\n'));
  buffer_.append(text.c_str());
  // The text is already stored here, so text() returns it even with no buffer attached to the
  // display.
  if (display_.buffer() == nullptr) return;
  // The count is unsigned, so it is compared before subtracting: 3 - 10 would wrap to a huge
  // number. With 50 lines counted and 10 visible, top is 40.
  const std::uint64_t top = lineCount_ > lines_ ? lineCount_ - lines_ : 0;
  display_.scroll(int(std::min<std::uint64_t>(top, std::uint64_t(INT32_MAX))), 0);
}

void TextWin::clear() {
  buffer_.text("");
  // An empty text counts as one line, as in a new window.
  lineCount_ = 1;
}

void TextWin::load(std::string) { throw std::logic_error("not implemented"); }

void TextWin::show() {
  if (showing()) return;
  do_fit(unsigned(measuredW_), unsigned(measuredH_));
  Frame::show();
  display_.show();
}

void TextWin::hide() {
  if (!showing()) return;
  display_.hide();
  Frame::hide();
}

void TextWin::do_fit(unsigned w, unsigned h) {
  // The display takes the larger of the request and the window in each direction; the window keeps
  // its size.
  display_.resize(0, 0, int(std::max(w, width())), int(std::max(h, height())));
  init_sizes();
}

std::string TextWin::text() const {
  // FLTK returns an allocated copy, which is freed once the string holds the text.
  char* t = const_cast<Fl_Text_Buffer&>(buffer_).text();
  std::string result = t ? t : "";
  std::free(t);
  return result;
}

}  // namespace plenar

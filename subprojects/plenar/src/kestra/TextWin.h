#pragma once
// A window of read-only text that grows at its end (logs, streams copied
// into the GUI, plain-text help). It is sized in "m" characters and lines of
// the label font and keeps its newest lines in view.
#include "Frame.h"

#include <FL/Fl_Text_Buffer.H>
#include <FL/Fl_Text_Display.H>

#include <cstdint>
#include <string>

namespace plenar {

class TextWin : public Frame {
public:
  TextWin(Frame& parent, std::string title, unsigned x, unsigned y, unsigned characters, unsigned lines);
  ~TextWin() override;

  // Appends and scrolls so that the newest lines are in view.
  void append(const std::string& text);
  void clear();
  // A text window shows only what is appended: always throws
  // std::logic_error "not implemented".
  void load(std::string file);

  void show() override;
  void hide() override;
  void do_fit(unsigned w, unsigned h) override;

  void initialize();
  static void calculateTextSize(unsigned characters, unsigned lines, int& w, int& h);
  void calculateWidgetSize(unsigned characters, unsigned lines);

  Fl_Text_Display& display() { return display_; }
  const Fl_Text_Buffer& buffer() const { return buffer_; }
  std::string text() const;

private:
  Fl_Text_Buffer buffer_;
  Fl_Text_Display display_;
  std::string title_;
  unsigned characters_;
  unsigned lines_;
  std::uint64_t lineCount_ = 1;
  unsigned border_;
  int measuredW_ = 0;
  int measuredH_ = 0;
};

}  // namespace plenar

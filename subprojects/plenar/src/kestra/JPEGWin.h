#pragma once
// A window showing a sequence of JPEG pages, ordered by file name and turned
// with the Left and Right keys, with an optional row of widgets above them.
// Load failures are reported in an alert box; the pages read before the
// failure stay.
#include "Frame.h"
#include "JPEGBox.h"
#include "Panel.h"

#include <FL/Fl_Group.H>
#include <FL/Fl_JPEG_Image.H>

#include <list>
#include <map>
#include <memory>
#include <string>

namespace plenar {

class JPEGWin : public Frame {
public:
  JPEGWin(Frame& parent, std::string title, unsigned panel_height, unsigned x, unsigned y, unsigned w, unsigned h);
  ~JPEGWin() override;

  // Reads the files in order; the first page in name order is shown.
  void load(const std::list<std::string>& files);
  // Every entry of the directory (not its subdirectories) whose path, the
  // directory joined with the file name, matches the whole regular
  // expression directory + prefix + ".*.jpg".
  void load(const std::string& directory, const std::string& prefix);
  void next_page();
  void prev_page();
  void render();

  void show() override;
  void hide() override;
  void do_fit(unsigned w, unsigned h) override;

  virtual void button_event_proc(unsigned, int, int) {}
  virtual void drag_event_proc(unsigned, int, int) {}
  virtual void keyboard_event_proc(int, int, int) {}
  virtual void topkey_event_proc(int, int, int) {}
  virtual void leftkey_event_proc(int, int, int) {}
  // Right turns to the next page, Left to the previous one.
  virtual void rightkey_event_proc(int key, int x, int y);

  // The panel above the pages; null when built with panel height 0.
  Panel* panel() const { return panel_.get(); }
  JPEGBox& picture() const { return *box_; }
  std::size_t pages() const { return pages_.size(); }
  // The current page's file name, empty before the first load.
  std::string page() const;
  unsigned panelHeight() const { return panelHeight_; }
  unsigned pictureHeight() const { return pictureHeight_; }

private:
  void showCurrent();

  Fl_Group topGroup_;
  std::shared_ptr<Panel> panel_;
  std::shared_ptr<JPEGBox> box_;
  unsigned panelHeight_;
  unsigned pictureHeight_;
  std::map<std::string, std::shared_ptr<Fl_JPEG_Image>> pages_;
  std::map<std::string, std::shared_ptr<Fl_JPEG_Image>>::iterator current_;
};

}  // namespace plenar

#pragma once
// The tab container of a tab window. Showing it selects its first page, so
// the first page comes back each time the container is shown after having
// been hidden; selecting a page by mouse runs that page's proc().
#include <FL/Fl_Tabs.H>

namespace plenar {

class Frame;

class Tabs : public Fl_Tabs {
public:
  Tabs(Frame& frame, unsigned tab_height, unsigned x, unsigned y, unsigned w, unsigned h);
  ~Tabs() override;
  Tabs(const Tabs&) = delete;
  Tabs& operator=(const Tabs&) = delete;

  void show() override;
  void hide() override;
  bool showing() const;
  // Labels, box, and the first page selected.
  void initialize();

  Frame& frame() const { return *frame_; }
  int clientX() const { return clientX_; }
  int clientY() const { return clientY_; }
  int clientWidth() const { return clientW_; }
  int clientHeight() const { return clientH_; }
  unsigned tabHeight() const { return tabHeight_; }
  unsigned pageHeight() const { return pageHeight_; }

private:
  static void selected(Fl_Widget* w, void*);

  Frame* frame_;
  int clientX_, clientY_, clientW_, clientH_;
  unsigned tabHeight_;
  unsigned pageHeight_;
};

}  // namespace plenar

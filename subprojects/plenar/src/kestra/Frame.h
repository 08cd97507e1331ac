#pragma once
// The toolkit's window. Every window of the system is a Frame; it is built
// inside the root frame of the window behaviour in force (a sub-window of the
// fixed root, a tile of the tiled root, or a top-level window under the
// movable root).
//
// FLTK groups delete their children when they are destroyed; the toolkit's
// widgets and windows are owned by C++ objects instead, so a Frame detaches
// its children before FLTK's destructor would delete them.
#include <FL/Fl_Box.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Tile.H>

#include <memory>
#include <string>

namespace plenar {

class Frame : public Fl_Double_Window {
public:
  Frame(Frame& parent, std::string label, unsigned x, unsigned y, unsigned w, unsigned h);
  ~Frame() override;
  Frame(const Frame&) = delete;
  Frame& operator=(const Frame&) = delete;

  // Root frames, one per behaviour, created on first use.
  static Frame& root();
  static Frame& rootFrameForMovableWindows();
  static Frame& rootFrameForFixedWindows();
  static Frame& rootFrameForTiledWindows();
  // Ends the collection of windows into the current root frame.
  static void endRoot();

  void draw() override;
  void show() override;
  void hide() override;

  virtual void resize(unsigned x, unsigned y, unsigned w, unsigned h);
  virtual void position(unsigned x, unsigned y);
  virtual void size(unsigned w, unsigned h);
  virtual bool showing() const;
  virtual void do_fit(unsigned w, unsigned h);

  unsigned x() const { return unsigned(Fl_Double_Window::x()); }
  unsigned y() const { return unsigned(Fl_Double_Window::y()); }
  unsigned width() const { return unsigned(w()); }
  unsigned height() const { return unsigned(h()); }

  Frame& parentFrame() const { return *parent_; }
  Fl_Tile* tile() const { return tile_.get(); }

  void display_label(const std::string& s);
  std::string display_label() const;
  void cursorWait();
  void cursorContinue();
  bool cursorWaiting() const { return cursorWaiting_; }
  void initialize_labels();

protected:
  // The movable root.
  Frame();
  // The fixed and tiled roots.
  Frame(bool tiled, unsigned x, unsigned y, unsigned w, unsigned h);

private:
  Frame* parent_;
  std::unique_ptr<Fl_Tile> tile_;
  std::unique_ptr<Fl_Box> tileBox_;
  bool cursorWaiting_ = false;
};

// Removes every child of an FLTK group without deleting it.
void detachChildren(Fl_Group& group);

}  // namespace plenar

// The toolkit's per-window X data (whether a window still waits for its
// first expose) is declared for code that asks for its internals.
#define FL_INTERNALS
#include "Frame.h"

#include "GUI.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>
#include <FL/x.H>

#include <chrono>
#include <cstring>

namespace plenar {

namespace {

// Clears FLTK's current group and passes its argument on: a root frame is
// never the child of another window, whatever group was open before it.
int outsideAnyGroup(int value) {
  Fl_Group::current(nullptr);
  return value;
}

}  // namespace

void detachChildren(Fl_Group& group) {
  while (group.children() > 0) group.remove(group.children() - 1);
}

Frame::Frame(Frame& parent, std::string label, unsigned x, unsigned y, unsigned w, unsigned h)
    : Fl_Double_Window(int(x), int(y), int(w), int(h)), parent_(&parent) {
  end();
  resizable(this);
  box(FL_THIN_UP_BOX);
  initialize_labels();
  display_label(label);
}

Frame::Frame()
    : Fl_Double_Window(outsideAnyGroup(int(GUI::adjustable_size)), int(GUI::adjustable_size), "movable root"),
      parent_(this) {
  GUI::windowBehavior(GUI::Movable);
  Fl_Group::current(nullptr);
  box(FL_NO_BOX);
  border(0);
  copy_label(label());
}

Frame::Frame(bool tiled, unsigned x, unsigned y, unsigned w, unsigned h)
    : Fl_Double_Window(outsideAnyGroup(int(x)), int(y), int(w), int(h), tiled ? "tiled root" : "fixed root"),
      parent_(this) {
  if (tiled) {
    GUI::windowBehavior(GUI::Tiled);
    color(fl_color_average(Fl_Color(140), Fl_Color(56), 0.67f));
    resizable(this);
    // The tile stays FLTK's current group: frames built next become tiles.
    tile_ = std::make_unique<Fl_Tile>(Fl_Double_Window::x(), Fl_Double_Window::y(), int(w), int(h));
    tileBox_ = std::make_unique<Fl_Box>(Fl_Double_Window::x() + 20, Fl_Double_Window::y() + 20, int(w) - 40,
                                        int(h) - 40);
    tile_->resizable(tileBox_.get());
  } else {
    // The window itself stays FLTK's current group: frames built next become
    // its sub-windows.
    GUI::windowBehavior(GUI::Fixed);
    color(fl_color_average(Fl_Color(136), Fl_Color(56), 0.67f));
    resizable(nullptr);
  }
  border(1);
  if (fullscreen_active()) fullscreen_off();
  box(FL_THIN_DOWN_BOX);
  initialize_labels();
  copy_label(label());
}

Frame::~Frame() {
  hide();
  tileBox_.reset();
  if (tile_) detachChildren(*tile_);
  tile_.reset();
  detachChildren(*this);
}

Frame& Frame::root() {
  switch (GUI::windowBehavior()) {
    case GUI::Movable:
      return rootFrameForMovableWindows();
    case GUI::Fixed:
      return rootFrameForFixedWindows();
    default:
      return rootFrameForTiledWindows();
  }
}

Frame& Frame::rootFrameForMovableWindows() {
  static Frame root;
  return root;
}

Frame& Frame::rootFrameForFixedWindows() {
  static Frame root(false, unsigned(GUI::default_x), unsigned(GUI::default_y), GUI::default_frame_width,
                    GUI::default_frame_height);
  return root;
}

Frame& Frame::rootFrameForTiledWindows() {
  static Frame root(true, unsigned(GUI::default_x), unsigned(GUI::default_y), GUI::default_frame_width,
                    GUI::default_frame_height);
  return root;
}

void Frame::endRoot() {
  Frame& r = root();
  if (r.tile_) r.tile_->end();
  r.end();
}

void Frame::draw() {
  Fl_Double_Window::draw();
  if (parent_ != this) parent_->redraw();
}

void Frame::show() {
  if (!GUI::hasDisplay()) return;
  Fl_Double_Window::show();
  // A window inside another has no title bar, and FLTK gives its X window no
  // name: it gets its label as its name, so that the window tree lists each
  // window by its title (tools that find windows, and the tests, rely on it).
  if (parent() && label()) {
    Atom const utf8 = XInternAtom(fl_display, "UTF8_STRING", False);
    auto const* text = reinterpret_cast<unsigned char const*>(label());
    int const n = int(std::strlen(label()));
    for (char const* property : {"WM_NAME", "_NET_WM_NAME"})
      XChangeProperty(fl_display, fl_xid(this), XInternAtom(fl_display, property, False), utf8, 8, PropModeReplace,
                      text, n);
  }
  // Waits for the window's first expose, but not forever: a window that
  // lies outside the screen, or outside the visible part of the frame that
  // holds it, is never exposed.
  auto const end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  while (Fl_X* x = Fl_X::i(this)) {
    if (!x->wait_for_expose || std::chrono::steady_clock::now() >= end) break;
    Fl::wait(0.01);
  }
}

void Frame::hide() { Fl_Double_Window::hide(); }

void Frame::resize(unsigned x, unsigned y, unsigned w, unsigned h) {
  // Only a top-level window can go full-screen.
  const bool topLevel = parent() == nullptr;
  if (w == GUI::screen_width && h == GUI::screen_height) {
    Fl_Double_Window::resize(int(x), int(y), int(w), int(h));
    if (topLevel) {
      border(0);
      if (!fullscreen_active()) fullscreen();
    }
  } else {
    if (topLevel) {
      if (fullscreen_active()) fullscreen_off(int(x), int(y), int(w), int(h));
      border(1);
    }
    Fl_Double_Window::resize(int(x), int(y), int(w), int(h));
  }
}

void Frame::position(unsigned x, unsigned y) { Frame::resize(x, y, width(), height()); }

void Frame::size(unsigned w, unsigned h) { Frame::resize(x(), y(), w, h); }

bool Frame::showing() const { return visible() != 0; }

void Frame::do_fit(unsigned w, unsigned h) {
  if (w == width() && h == height()) return;
  size(w, h);
  init_sizes();
}

void Frame::display_label(const std::string& s) {
  copy_label(s.c_str());
  redraw();
}

std::string Frame::display_label() const { return label() ? label() : ""; }

void Frame::cursorWait() {
  cursorWaiting_ = true;
  if (shown()) cursor(FL_CURSOR_WAIT);
}

void Frame::cursorContinue() {
  if (shown()) cursor(FL_CURSOR_DEFAULT);
  cursorWaiting_ = false;
}

void Frame::initialize_labels() {
  labelsize(int(GUI::default_labelsize));
  labelfont(GUI::default_labelfont);
  GUI::useLabelFont();
  labeltype(FL_NORMAL_LABEL);
}

}  // namespace plenar

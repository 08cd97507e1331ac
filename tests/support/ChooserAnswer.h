#pragma once
// What the display tests share to answer dialogs: a key event sent to a
// window through the X server, and an answer to FLTK's file chooser.
// GoogleTest comes before X11, whose headers define macros such as None.
#include <FL/Fl.H>
#include <FL/Fl_File_Input.H>
#include <FL/Fl_Window.H>
#include <FL/x.H>
#include <X11/keysym.h>

#include <string>

inline void sendKeyTo(Window w, KeySym sym, bool press) {
  XEvent e{};
  e.xkey.type = press ? KeyPress : KeyRelease;
  e.xkey.display = fl_display;
  e.xkey.window = w;
  e.xkey.root = RootWindow(fl_display, fl_screen);
  e.xkey.keycode = XKeysymToKeycode(fl_display, sym);
  e.xkey.same_screen = True;
  XSendEvent(fl_display, w, True, press ? KeyPressMask : KeyReleaseMask, &e);
}

// Answers FLTK's file chooser when it appears: picks a file (Return after
// the name is in its field) or cancels (Escape). The key is sent again while
// the chooser stays on the screen: a key that reaches its window before the
// window is mapped is lost.
struct ChooserAnswer {
  // FLTK's own chooser is asked for, not the GTK one that the platform may
  // offer: only the former's window is found here.
  explicit ChooserAnswer(std::string pick) : pick(std::move(pick)) {
    Fl::option(Fl::OPTION_FNFC_USES_GTK, false);
    Fl::add_timeout(0.1, tick, this);
  }
  ~ChooserAnswer() { Fl::remove_timeout(tick, this); }
  static Fl_File_Input* findInput(Fl_Group& g) {
    for (int i = 0; i < g.children(); ++i) {
      if (auto* in = dynamic_cast<Fl_File_Input*>(g.child(i))) return in;
      if (Fl_Group* sub = g.child(i)->as_group())
        if (Fl_File_Input* in = findInput(*sub)) return in;
    }
    return nullptr;
  }
  static void tick(void* self) {
    auto* me = static_cast<ChooserAnswer*>(self);
    // The chooser is the window with a file-name field.
    for (Fl_Window* w = Fl::first_window(); w; w = Fl::next_window(w)) {
      Fl_File_Input* in = w->shown() ? findInput(*w) : nullptr;
      if (in == nullptr) continue;
      // A press alone: the window is gone before a release could reach it.
      if (!me->pick.empty()) in->value(me->pick.c_str());
      me->title = w->label() ? w->label() : "";
      sendKeyTo(fl_xid(w), me->pick.empty() ? XK_Escape : XK_Return, true);
      XFlush(fl_display);
      me->answered = true;
      break;
    }
    Fl::repeat_timeout(0.1, tick, self);
  }
  std::string pick;
  std::string title;  // of the chooser's window
  bool answered = false;
};


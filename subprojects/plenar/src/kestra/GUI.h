#pragma once
// Process-wide GUI settings of the toolkit: the layout values from which
// every window, panel and widget takes its size, the label and text fonts,
// the window behaviour and the scaling factor, the start-up of the widget
// layer, and the thin layer over FLTK's event loop (waiting loop, lock,
// wake-up, idle and timer callbacks).
//
// Without a display (batch runs, tests of everything that is not a window)
// the start-up measures a standard screen instead of the real one (a work area
// of 1920 x 1050 on a screen 1080 pixels high), keeps the default fonts and
// estimates text sizes; windows can be built but are never shown.
#include <FL/Enumerations.H>

#include <iosfwd>
#include <string>

namespace CLI {
class App;
}

namespace plenar {

class GUI {
public:
  enum WindowBehavior : int { Movable = 0, Fixed = 1, Tiled = 2 };

  // Layout values, computed at start-up and whenever the scaling factor is set.
  static int default_x, default_y;
  static unsigned screen_width, screen_height;
  static unsigned default_titlebar_height;
  static unsigned default_horizontal_space, default_vertical_space, default_border_thickness;
  static unsigned default_frame_width, default_frame_height;
  static unsigned default_width, default_height;
  static unsigned default_tabswin_width, default_tabswin_height;
  static unsigned default_slider_width;
  static unsigned default_waterfall_x, default_waterfall_y;
  static unsigned default_height_one_row;
  static unsigned default_panel_height;

  // Fonts and text.
  static unsigned initial_default_labelsize;
  static unsigned default_labelsize;
  static Fl_Font default_labelfont;
  static std::string default_fontname;
  static unsigned initial_default_textsize;
  static unsigned default_textsize;

  static unsigned default_max_n_digits;
  static unsigned default_max_n_chars;
  static unsigned default_max_n_lines;
  static double default_timeout;
  static unsigned adjustable_size;

  // State of the waiting loop.
  static bool enabled_;
  static int recursion_level_;

  // The four options of the widget layer; the command line must be parsed
  // before `init`, which reads what they wrote.
  static void options(CLI::App& app);
  static void init(int* argc, char** argv);

  // Whether an X display could be opened (tried once; FLTK receives the
  // connection). Every call that would open the display asks this first.
  static bool hasDisplay();
  // Throws std::runtime_error when there is no display: the graphics and rpc
  // modes need one.
  static void requireDisplay();
  // A run that shows no window (batch) never opens the display: from this
  // call on hasDisplay() answers false without trying, the process (and what
  // it starts) has no DISPLAY in its environment any more, and what of FLTK
  // still needs the display throws std::runtime_error instead of ending the
  // process. It must come before anything asks for the display.
  static void forgoDisplay();

  static double scalingFactor();
  static double scalingFactor(double f);
  static WindowBehavior windowBehavior();
  static WindowBehavior windowBehavior(WindowBehavior b);

  // Scale of a screen (pixels per FLTK unit). FLTK 1.3 on X11 does not scale
  // screens, so this is 1 unless set.
  static float screenScale(int screen);
  static void screenScale(int screen, float scale);

  static void measure(const std::string& text, int& w, int& h);
  // Makes the label font at the label size FLTK's current drawing font (when
  // there is a display).
  static void useLabelFont();

  // Parts of the start-up, callable on their own.
  static void measureScreen();
  static void chooseLabelFont();
  static void computeLayoutDefaults(double f);

  // Event loop.
  static bool start_loop();
  static void stop_loop();
  static bool wait();
  static bool dispatch();
  static void lock();
  static void unlock();
  static void awake();
  static void awake(void (*fn)(void*), void* data);
  static void add_idle(void (*fn)(void*), void* data);
  static void remove_idle(void (*fn)(void*), void* data);
  static void add_timeout(double seconds, void (*fn)(void*), void* data);
  static void repeat_timeout(double seconds, void (*fn)(void*), void* data);
  static void remove_timeout(void (*fn)(void*), void* data);
};

bool initGUI(const char* title);

bool seekScalableFont(std::string& name, int& index);
bool getAnyScalableFont(std::string& name, int& index);
void printAllFonts(std::ostream& os);
void printFont(std::ostream& os, int index);

}  // namespace plenar

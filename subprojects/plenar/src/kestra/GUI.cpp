#include "GUI.h"

#include "FiniteNumber.h"
#include "Frame.h"

#include <CLI/CLI.hpp>
#include <FL/Fl.H>
#include <FL/Fl_Shared_Image.H>
#include <FL/fl_draw.H>
#include <FL/x.H>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <ostream>
#include <stdexcept>

#include <sys/eventfd.h>
#include <unistd.h>

namespace plenar {

int GUI::default_x = 0;
int GUI::default_y = 0;
unsigned GUI::screen_width = 0;
unsigned GUI::screen_height = 0;
unsigned GUI::default_titlebar_height = 0;
unsigned GUI::default_horizontal_space = 0;
unsigned GUI::default_vertical_space = 0;
unsigned GUI::default_border_thickness = 0;
unsigned GUI::default_frame_width = 0;
unsigned GUI::default_frame_height = 0;
unsigned GUI::default_width = 0;
unsigned GUI::default_height = 0;
unsigned GUI::default_tabswin_width = 0;
unsigned GUI::default_tabswin_height = 0;
unsigned GUI::default_slider_width = 0;
unsigned GUI::default_waterfall_x = 0;
unsigned GUI::default_waterfall_y = 0;
unsigned GUI::default_height_one_row = 0;
unsigned GUI::default_panel_height = 0;

unsigned GUI::initial_default_labelsize = 11;
unsigned GUI::default_labelsize = GUI::initial_default_labelsize;
Fl_Font GUI::default_labelfont = 0;
std::string GUI::default_fontname = "sans";
unsigned GUI::initial_default_textsize = 18;
unsigned GUI::default_textsize = GUI::initial_default_textsize;

unsigned GUI::default_max_n_digits = 9;
unsigned GUI::default_max_n_chars = 9;
unsigned GUI::default_max_n_lines = 1;
double GUI::default_timeout = 0.5;
unsigned GUI::adjustable_size = 10;

bool GUI::enabled_ = false;
int GUI::recursion_level_ = 0;

namespace {

// The screen assumed when there is no display: a 1080-pixel screen whose work
// area (without a 30-pixel panel) is 1920 x 1050.
constexpr unsigned HEADLESS_SCREEN_HEIGHT = 1080;
constexpr unsigned HEADLESS_WORK_WIDTH = 1920;
constexpr unsigned HEADLESS_WORK_HEIGHT = 1050;

constexpr double MIN_SCALING = 0.36787944117144233;  // 1/e

double& storedScalingFactor() {
  static double factor = 1.0;
  return factor;
}

GUI::WindowBehavior& storedWindowBehavior() {
  static GUI::WindowBehavior behavior = GUI::Movable;
  return behavior;
}

std::map<int, float>& screenScales() {
  static std::map<int, float> scales;
  return scales;
}

double clampScaling(double f) { return std::clamp(f, MIN_SCALING, 1.0); }

// Text height of a font size without a display: about the line height of a
// sans-serif face at that size.
int estimatedLineHeight(unsigned size) { return int(size + (size + 3) / 4); }

bool equalIgnoringCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower((unsigned char)a[i]) != std::tolower((unsigned char)b[i])) return false;
  return true;
}

bool isScalable(int index) {
  int* sizes = nullptr;
  int n = Fl::get_font_sizes(Fl_Font(index), sizes);
  return n > 0 && sizes != nullptr && sizes[0] == 0;
}

std::string fontName(int index) {
  const char* name = Fl::get_font_name(Fl_Font(index));
  return name ? name : "";
}

}  // namespace

void GUI::options(CLI::App& app) {
  app.add_option_function<std::string>(
         "--windows",
         [](const std::string& value) {
           static const std::map<std::string, WindowBehavior> names{
               {"movable", Movable}, {"fixed", Fixed}, {"tiled", Tiled}};
           windowBehavior(names.at(value));
         },
         "Run using window behavior TEXT:\n\tmovable\n\tfixed [default]\n\ttiled")
      ->type_name("TEXT")
      ->check(CLI::IsMember({"movable", "fixed", "tiled"}));
  // The current values are the defaults that a printed configuration holds.
  app.add_option("--scale", storedScalingFactor(), "Use FLOAT as GUI scaling factor [default: 1.].")
      ->type_name("FLOAT")
      ->capture_default_str()
      ->check(finiteNumber())
      ->check(CLI::Range(0.0, 1.0));
  app.add_option("--labels", default_labelsize,
                 "Use UINT as GUI label size [default: " + std::to_string(initial_default_labelsize) + "].")
      ->type_name("UINT")
      ->capture_default_str()
      ->check(CLI::PositiveNumber);
  app.add_option("--text", initial_default_textsize,
                 "Use UINT as graphics text size [default: " + std::to_string(initial_default_textsize) + "].")
      ->type_name("UINT")
      ->capture_default_str()
      ->check(CLI::PositiveNumber);
}

namespace {
bool& displayForgone() {
  static bool forgone = false;
  return forgone;
}
}  // namespace

// FLTK ends the process when something of it needs the display and cannot
// open it. Without a display that is a failure of whatever asked (a window
// built by a command of a batch run), not the end of the run.
[[noreturn]] static void displayMissing(const char* format, ...) {
  char text[512];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  throw std::runtime_error(std::string(text) + " (this run has no display)");
}

void GUI::forgoDisplay() {
  displayForgone() = true;
  // FLTK itself opens the display named in the environment whenever it needs
  // one (a font to measure): without the name it cannot.
  unsetenv("DISPLAY");
  Fl::fatal = displayMissing;
}

bool GUI::hasDisplay() {
  static const bool open = [] {
    if (displayForgone()) return false;
    const char* name = std::getenv("DISPLAY");
    if (name == nullptr || *name == '\0') return false;
    Display* display = XOpenDisplay(name);
    if (display == nullptr) return false;
    fl_open_display(display);
    return true;
  }();
  return open;
}

void GUI::requireDisplay() {
  if (!hasDisplay()) throw std::runtime_error("cannot open the X display: no graphical user interface without one");
}

void GUI::init(int* argc, char** argv) {
  int index = 1;
  Fl::args(*argc, argv, index, nullptr);
  measureScreen();
  chooseLabelFont();
  if (hasDisplay()) {
    fl_font(default_labelfont, int(default_labelsize));
    default_height_one_row = unsigned(std::max(fl_height(), 0) * 1.5);
  } else {
    default_height_one_row = unsigned(estimatedLineHeight(default_labelsize) * 1.5);
  }
  computeLayoutDefaults(storedScalingFactor());
  Fl::use_high_res_GL(1);
  if (hasDisplay()) Fl::visual(FL_INDEX | FL_DOUBLE);
  fl_register_images();
}

void GUI::measureScreen() {
  if (hasDisplay()) {
    int x, y, w, h;
    Fl::screen_xywh(x, y, w, h, 0);
    default_titlebar_height = unsigned(h) / 30;
    Fl::screen_work_area(x, y, w, h, 0);
    screen_width = unsigned(w);
    screen_height = unsigned(h);
  } else {
    default_titlebar_height = HEADLESS_SCREEN_HEIGHT / 30;
    screen_width = HEADLESS_WORK_WIDTH;
    screen_height = HEADLESS_WORK_HEIGHT;
  }
  default_x = 0;
  default_y = 0;
}

void GUI::chooseLabelFont() {
  if (!hasDisplay()) return;  // the default font stays
  for (const char* candidate : {"Liberation Sans bold", "courier 10 pitch bold"}) {
    std::string name = candidate;
    int index = 0;
    if (seekScalableFont(name, index)) {
      default_labelfont = Fl_Font(index);
      default_fontname = candidate;
      return;
    }
  }
  std::string name;
  int index = 0;
  if (getAnyScalableFont(name, index)) {
    default_labelfont = Fl_Font(index);
    default_fontname = name;
    return;
  }
  default_labelfont = fl_font();
  default_fontname = fontName(default_labelfont);
}

void GUI::computeLayoutDefaults(double factor) {
  const double f = clampScaling(factor);
  const unsigned W = screen_width, H = screen_height;
  const unsigned T = default_titlebar_height, R = default_height_one_row;
  const unsigned space = unsigned(f * W / 480);
  default_horizontal_space = default_vertical_space = default_border_thickness = space;
  default_frame_width = std::min(unsigned(f * W), W - 2 * space);
  default_frame_height = std::min(unsigned(f * H), H - T - space);
  default_width = default_height = default_frame_width / 4;
  default_tabswin_width = 2 * default_width;
  default_tabswin_height = 9 * R;
  default_slider_width = default_width;
  default_waterfall_x = default_frame_width / 16;
  default_waterfall_y = default_frame_width / 24;
  default_panel_height = 2 * space + R;
  default_textsize = unsigned(f * initial_default_textsize);
}

double GUI::scalingFactor() { return storedScalingFactor(); }

double GUI::scalingFactor(double f) {
  const double previous = storedScalingFactor();
  storedScalingFactor() = clampScaling(f);
  computeLayoutDefaults(storedScalingFactor());
  return previous;
}

GUI::WindowBehavior GUI::windowBehavior() { return storedWindowBehavior(); }

GUI::WindowBehavior GUI::windowBehavior(WindowBehavior b) {
  const WindowBehavior previous = storedWindowBehavior();
  storedWindowBehavior() = b;
  return previous;
}

float GUI::screenScale(int screen) {
  auto it = screenScales().find(screen);
  return it == screenScales().end() ? 1.0f : it->second;
}

void GUI::screenScale(int screen, float scale) { screenScales()[screen] = scale; }

void GUI::useLabelFont() {
  if (hasDisplay()) fl_font(default_labelfont, int(default_labelsize));
}

void GUI::measure(const std::string& text, int& w, int& h) {
  w = h = 0;
  if (hasDisplay()) {
    fl_font(default_labelfont, int(default_labelsize));
    fl_measure(text.c_str(), w, h, 0);
    return;
  }
  // Without a display: lines of characters about 0.6 of the size wide.
  if (text.empty()) return;
  int lines = 1, longest = 0, current = 0;
  for (char c : text) {
    if (c == '\n') {
      ++lines;
      current = 0;
    } else {
      longest = std::max(longest, ++current);
    }
  }
  w = int(std::lround(0.6 * default_labelsize * longest));
  h = lines * estimatedLineHeight(default_labelsize);
}

// --- event loop ---------------------------------------------------------

namespace {

// Ends a wait that is already under way. FLTK 1.3 calls the timers that are
// due at the start of Fl::wait() and then goes on to sleep until the next X
// event, file descriptor or timer; an idle callback that removes itself lets
// it sleep too. A stop_loop() made from such a callback would therefore only
// take effect at some later, unrelated event (or never). A counter on an
// eventfd watched by FLTK makes that sleep return at once: stop_loop() adds
// to it, and FLTK, seeing the descriptor readable, calls drain(), after which
// Fl::wait() returns and start_loop() sees the lowered level. When the stop is
// made from an X event the wait returns anyway and the next wait only drains.
class WakeUp {
public:
  WakeUp() : fd_(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {
    if (fd_ >= 0) Fl::add_fd(fd_, FL_READ, drain);
  }
  ~WakeUp() {
    if (fd_ < 0) return;
    Fl::remove_fd(fd_);
    ::close(fd_);
  }
  WakeUp(const WakeUp&) = delete;
  WakeUp& operator=(const WakeUp&) = delete;

  // Created on first use. Without a descriptor (the process is out of them)
  // a stop still works, at the next event.
  static WakeUp& instance() {
    static WakeUp w;
    return w;
  }

  void post() {
    if (fd_ < 0) return;
    const std::uint64_t one = 1;
    // Fails only when the counter is about to overflow: it is non-zero then,
    // so the wait wakes anyway.
    [[maybe_unused]] const auto n = ::write(fd_, &one, sizeof one);
  }

private:
  static void drain(int fd, void*) {
    std::uint64_t count;
    [[maybe_unused]] const auto n = ::read(fd, &count, sizeof count);
  }

  int fd_;
};

}  // namespace

bool GUI::start_loop() {
  WakeUp::instance();  // registered with FLTK before the first wait
  enabled_ = true;
  const int entry = recursion_level_++;
  while (unsigned(entry) < unsigned(recursion_level_)) {
    if (Fl::wait() == 0) return false;
  }
  return true;
}

void GUI::stop_loop() {
  enabled_ = false;
  --recursion_level_;
  WakeUp::instance().post();
}

bool GUI::wait() { return Fl::wait() != 0; }
bool GUI::dispatch() { return Fl::check() != 0; }
void GUI::lock() { Fl::lock(); }
void GUI::unlock() { Fl::unlock(); }
void GUI::awake() { Fl::awake(static_cast<void*>(nullptr)); }
bool GUI::awake(void (*fn)(void*), void* data) { return Fl::awake(fn, data) == 0; }
void GUI::add_idle(void (*fn)(void*), void* data) { Fl::add_idle(fn, data); }
void GUI::remove_idle(void (*fn)(void*), void* data) { Fl::remove_idle(fn, data); }

void GUI::add_timeout(double seconds, void (*fn)(void*), void* data) {
  Fl::add_timeout(double(float(seconds)), fn, data);
}

void GUI::repeat_timeout(double seconds, void (*fn)(void*), void* data) {
  Fl::repeat_timeout(double(float(seconds)), fn, data);
}

void GUI::remove_timeout(void (*fn)(void*), void* data) { Fl::remove_timeout(fn, data); }

// --- start-up and fonts ---------------------------------------------------

bool initGUI(const char* title) {
  static char program[] = "plenar";
  char* argv[] = {program, nullptr};
  int argc = 1;
  GUI::init(&argc, argv);
  Frame::root().display_label(title);
  return true;
}

bool seekScalableFont(std::string& name, int& index) {
  if (!GUI::hasDisplay()) return false;
  const int n = Fl::set_fonts(nullptr);
  for (int i = 0; i < n; ++i) {
    if (equalIgnoringCase(fontName(i), name) && isScalable(i)) {
      index = i;
      return true;
    }
  }
  return false;
}

bool getAnyScalableFont(std::string& name, int& index) {
  if (!GUI::hasDisplay()) return false;
  const int n = Fl::set_fonts(nullptr);
  for (int i = 0; i < n; ++i) {
    if (isScalable(i)) {
      name = fontName(i);
      index = i;
      return true;
    }
  }
  return false;
}

void printAllFonts(std::ostream& os) {
  os << "Available fonts:\n";
  if (!GUI::hasDisplay()) return;
  const int n = Fl::set_fonts("*");
  for (int i = 0; i < n; ++i) printFont(os, i);
}

void printFont(std::ostream& os, int index) {
  os << "index = " << index << ", name = '" << fontName(index) << "', available sizes =";
  int* sizes = nullptr;
  const int n = GUI::hasDisplay() ? Fl::get_font_sizes(Fl_Font(index), sizes) : 0;
  for (int i = 0; i < n; ++i) os << ' ' << sizes[i];
  os << '\n';
}

}  // namespace plenar

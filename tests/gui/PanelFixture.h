#pragma once
// The set-up shared by the tests of the window layer on a virtual display:
// the toolkit started once on the display, the process's one application
// object with its commands, a working folder with a "help" folder, and
// helpers that change controls as the user does and find windows on the
// screen. Include once per test program (it registers the display
// environment).
// GoogleTest and the application come before X11, whose headers define
// macros such as None.
#include <gtest/gtest.h>

#include <FL/Fl.H>
#include <FL/Fl_Window.H>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include <unistd.h>

#include "TestFiles.h"
#include "ListenerFixtures.h"
#include "ProcessRun.h"
#include "StreamCapture.h"
#include "kestra/Frame.h"
#include "kestra/GUI.h"
#include "plenar/Plenar.h"
#include "TamsinModel.h"
#include "app/IOControl.h"
#include "app/ZUL.h"
#include "commands/Command.h"
#include "commands/Parser.h"
#include "plot/GUILayout.h"
#include "gui/NotifierWidget.h"
#include "kestra/PanelWin.h"

namespace fs = std::filesystem;

namespace {

class DisplayEnvironment : public ::testing::Environment {
public:
  void SetUp() override {
    char program[] = "test_gui";
    char* argv[] = {program, nullptr};
    int argc = 1;
    plenar::GUI::init(&argc, argv);
    ASSERT_TRUE(plenar::GUI::hasDisplay());
    plenar::initPlenar("test_gui");
    plenar::GUI::windowBehavior(plenar::GUI::Movable);
    // The file choosers of the panels are FLTK's own, which the tests answer.
    Fl::option(Fl::OPTION_FNFC_USES_GTK, false);
  }
};
auto* const environment = ::testing::AddGlobalTestEnvironment(new DisplayEnvironment);

struct RunObjects {
  RunObjects() : zul(setupModel(), io) {}
  IOControl io;
  ZUL zul;
};

// The run of the process's window tests: the help pages of the help-mode
// cases live below its working folder, which the suites make current
// (whether "help" exists is asked once per process); the layout, then the
// application object with its commands and the parser.
struct PanelsRun {
  PanelsRun()
      : home(fs::temp_directory_path() / ("zul_gui_" + std::to_string(getpid()))), layout(makeHome(home)) {
    run.zul.setupCommands();
    Parser::setup(run.zul.commandStore, run.zul.inputMode, ignorePanels);
  }
  // The stored-result table outlives the application object whose results
  // it holds.
  ~PanelsRun() {
    {
      Output quiet;
      Parser::parse_line("Erase Table", false, false);
    }
    std::error_code ignored;
    fs::remove_all(home, ignored);
  }
  PanelsRun(PanelsRun const&) = delete;
  PanelsRun& operator=(PanelsRun const&) = delete;

  static bool makeHome(fs::path const& home) {
    fs::create_directories(home / "help");
    runfiles::writeFile(home / "help" / "Hugoniot.whatis", "What the Hugoniot locus is.\n");
    return GUILayout::init();
  }

  fs::path home;
  bool layout;
  RunObjects run;
  static inline bool ignorePanels = false;
};

// The titles of the windows on the screen.
inline std::multiset<std::string> shownTitles() {
  std::multiset<std::string> titles;
  for (Fl_Window* w = Fl::first_window(); w; w = Fl::next_window(w))
    if (w->shown() && w->visible()) titles.insert(w->label() ? w->label() : "");
  return titles;
}

inline Fl_Window* shownWindow(std::string const& title) {
  for (Fl_Window* w = Fl::first_window(); w; w = Fl::next_window(w))
    if (w->shown() && w->visible() && w->label() && title == w->label()) return w;
  return nullptr;
}

// Hides every shown window beyond those titled in `keep` (one per entry):
// for tests whose presses open windows of the program's own.
inline void hideWindowsBeyond(std::multiset<std::string> keep) {
  std::vector<Fl_Window*> extra;
  for (Fl_Window* w = Fl::first_window(); w; w = Fl::next_window(w)) {
    if (!w->shown() || !w->visible()) continue;
    auto const it = keep.find(w->label() ? w->label() : "");
    if (it != keep.end())
      keep.erase(it);
    else
      extra.push_back(w);
  }
  for (Fl_Window* w : extra) w->hide();
}

inline void settle() {
  for (int i = 0; i < 5; ++i) Fl::wait(0.01);
}

// A panel of its own for the widgets a test makes; gone with the test.
struct TestPanel : plenar::WaterfallPanelWin {
  TestPanel() : plenar::WaterfallPanelWin(plenar::Frame::root(), plenar::GUI::adjustable_size,
                                          plenar::GUI::adjustable_size) {
    display_label("Test Panel");
  }
  plenar::WidgetGroup& group() { return panel(); }
};

// A choice, toggle row, number entry or text entry changed as the user
// changes it: the value is put into the toolkit's control and its callback
// runs.
template <class T>
void pick(plenar::NotifierChoice<T, 0>& w, std::size_t i, int item) {
  w.control(i).choice().value(item);
  w.control(i).choice().do_callback();
}
template <class T, class C>
void toggle(plenar::NotifierToggleGeneral<T, C>& w, std::size_t button, bool on) {
  w.control(0).button(button).value(on ? 1 : 0);
  w.control(0).button(button).do_callback();
}
template <class T, class I>
void enter(plenar::NotifierNumberEntry<T, I, 0>& w, std::size_t i, std::string const& text) {
  if constexpr (std::is_floating_point_v<T>)
    w.control(i).input().value(text.c_str());
  else
    w.control(i).input().value(std::stod(text));
  w.control(i).input().do_callback();
}
inline void enter(plenar::TextWidget& w, std::string const& text) {
  w.input().value(text.c_str());
  w.input().do_callback();
}

class Panels : public runfiles::TestFolder {
protected:
  static void SetUpTestSuite() {
    home_ = inprocess::processWide<PanelsRun>().home;
    previous_ = fs::current_path();
    fs::current_path(home_);
  }
  static void TearDownTestSuite() {
    run("Erase Table");
    fs::current_path(previous_);
  }
  void SetUp() override {
    runfiles::TestFolder::SetUp();
    Command::currentState() = 0;
    run("Command Button State: Default");
    run("Omit Output Panels: 0");
    before_ = shownTitles();
  }
  void TearDown() override {
    settle();
    EXPECT_EQ(shownTitles(), before_) << "a window of the test is left on the screen";
    Command::currentState() = 0;
    runfiles::TestFolder::TearDown();
  }

  static ZUL& zul() { return inprocess::processWide<PanelsRun>().run.zul; }
  static IOControl& io() { return inprocess::processWide<PanelsRun>().run.io; }
  static void run(std::string const& line) {
    Output quiet;
    Parser::parse_line(line, false, false);
  }

  static inline fs::path home_;
  static inline fs::path previous_;
  std::multiset<std::string> before_;
};

// The application object of a process of its own (a process builds one)
// opens the panels by their lines, the panel titled `closed` is closed by
// its frame, then the application object goes with the others open: every
// control unsubscribes from its setting before the setting goes, and no
// window stays on the screen; the model's objects go at the exit after it.
inline void destroyWithPanelsOpenInThisProcess(std::vector<std::string> const& lines,
                                               std::vector<std::string> const& titles, std::string const& closed) {
  GUILayout::init();
  std::multiset<std::string> const before = shownTitles();
  bool const ignorePanels = false;
  {
    Output out;
    auto run = std::make_unique<RunObjects>();
    run->zul.setupCommands();
    Parser::setup(run->zul.commandStore, run->zul.inputMode, ignorePanels);
    for (auto const& line : lines) Parser::parse_line(line, false, false);
    for (auto const& title : titles) ASSERT_NE(shownWindow(title), nullptr) << title;
    Fl_Window* const frame = shownWindow(closed);
    ASSERT_NE(frame, nullptr);
    frame->do_callback();
    settle();
    EXPECT_EQ(shownWindow(closed), nullptr);
    run.reset();
  }
  settle();
  EXPECT_EQ(shownTitles(), before);
}

inline void destroyWithPanelsOpen(std::vector<std::string> const& lines, std::vector<std::string> const& titles,
                                  std::string const& closed) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        destroyWithPanelsOpenInThisProcess(lines, titles, closed);
        std::exit(testing::Test::HasFailure() ? 1 : 0);
      },
      testing::ExitedWithCode(0), "");
}

}  // namespace

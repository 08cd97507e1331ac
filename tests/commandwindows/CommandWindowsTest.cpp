// Commands with real windows: panel toggling through the panel factory, the
// diagnostics window, "Use Current State" through a view's listener, and the
// double-buffering pair on a real view.

#include <gtest/gtest.h>

#include <FL/Fl.H>

#include <iostream>
#include <stdexcept>
#include <vector>

#include "kestra/Frame.h"
#include "kestra/GUI.h"
#include "doral/GuiListener2d.h"
#include "plenar/SourceScene.h"
#include "plenar/SourceSceneRefList.h"
#include "plenar/View2d.h"
#include "commands/DiagnosticsCommand.h"
#include "commands/ManualInputCommand.h"
#include "commands/PanelCreatorCommand.h"
#include "commands/SceneCommands.h"
#include "graphutil/FlexibleArrow.h"
#include "graphutil/PointLine.h"

using namespace plenar;

namespace {

// The window system is set up once for the suite, before its first test, and not again for each
// test; the tests share that state and therefore also the window behaviour chosen here.
class CommandWindows : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    // Static storage keeps the argument count and vector alive after this function returns, in
    // case the toolkit goes on using the pointers it was handed. The vector ends in a null
    // pointer, as a real one does.
    static char program[] = "test";
    static char* argv[] = {program, nullptr};
    static int argc = 1;
    GUI::init(&argc, argv);
    GUI::windowBehavior(GUI::Movable);
  }
};

// Enrolment passes only a name, so the panel supplies its own parent and size and can be built
// without arguments.
class TestPanel : public WaterfallPanelWin {
public:
  TestPanel() : WaterfallPanelWin(Frame::root(), 100, 60) {}
};

// In toggle mode the first execution shows a panel, the second hides it and drops it, and the
// third builds a new one instead of showing the old one again.
TEST_F(CommandWindows, PanelCommandTogglesAndRecreates) {
  ASSERT_TRUE(GUI::hasDisplay());
  PanelFactory panels;
  panels.enroll<TestPanel>("Test...");
  bool const toggle = false, recreate = true;
  PanelCreatorCommand<TestPanel> command(panels, toggle);
  command.execute("Test...");
  // This handle is still needed after the command has given the panel up: it shows that the panel
  // was hidden, and it is compared with the panel built next.
  auto const first = command.panel();
  ASSERT_TRUE(first);
  EXPECT_TRUE(first->showing());
  command.execute("Test...");
  EXPECT_FALSE(command.panel());
  EXPECT_FALSE(first->showing());
  command.execute("Test...");
  EXPECT_TRUE(command.panel());
  EXPECT_NE(command.panel(), first);

  // In recreate mode a second execution ends with a different panel in place and the old one
  // hidden, where toggling would leave none. The window behaviour must come out as the suite set
  // it.
  PanelCreatorCommand<TestPanel> again(panels, recreate);
  again.execute("Test...");
  auto const one = again.panel();
  again.execute("Test...");
  EXPECT_NE(again.panel(), one);
  EXPECT_FALSE(one->showing());
  EXPECT_EQ(GUI::windowBehavior(), GUI::Movable);

  // An unknown panel name: the factory's warning and no panel.
  testing::internal::CaptureStderr();
  PanelCreatorCommand<TestPanel> unknown(panels, toggle);
  unknown.execute("Nothing...");
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "WARNING: FactoryShared<N6plenar17WaterfallPanelWinE>: unrecognized product "
            "'Nothing...'\n");
  EXPECT_FALSE(unknown.panel());
}

// Unlike a toggled panel, this window is kept when hidden: the third execution shows the same
// object again. Text sent to std::cerr while it is open can be read back from it.
TEST_F(CommandWindows, DiagnosticsWindowShowsStandardError) {
  DiagnosticsCommand diagnostics;
  diagnostics.execute("Diagnostics...");
  ASSERT_TRUE(diagnostics.window());
  EXPECT_TRUE(diagnostics.window()->showing());
  std::cerr << "a diagnostic line\n";
  EXPECT_NE(diagnostics.window()->text().find("a diagnostic line\n"), std::string::npos);
  auto const window = diagnostics.window();
  diagnostics.execute("Diagnostics...");
  EXPECT_FALSE(window->showing());
  diagnostics.execute("Diagnostics...");
  EXPECT_EQ(diagnostics.window(), window);
  EXPECT_TRUE(window->showing());
}

// Records the button events and the input mode seen with them; may throw.
class RecordingListener : public GuiListener2d {
public:
  // The modes are held by reference, so each event records the values at the moment of the click,
  // not those at construction. Both variables must outlive the listener.
  RecordingListener(InputMode const& mode, TextInputMode const& textMode)
      : mode_(mode), textMode_(textMode) {}
  void button_proc(unsigned code, double, double) override {
    codes.push_back(code);
    modes.push_back(mode_);
    textModes.push_back(textMode_);
    // Thrown only after all three records are made, so a failing event is still recorded.
    if (fail) throw std::runtime_error("listener failed");
  }
  std::vector<unsigned> codes;
  std::vector<InputMode> modes;
  std::vector<TextInputMode> textModes;
  bool fail = false;

private:
  InputMode const& mode_;
  TextInputMode const& textMode_;
};

TEST_F(CommandWindows, ManualInputClicksInTextModeAndReturnsToMouse) {
  Space space("state space", 2);
  View2d view(space, Frame::root(), "view", 0, 10, 10, 100, 100);
  // Both start values differ from the ones expected at the end (Mouse and Point), so the checks
  // show that the command sets them and does not merely restore what it found.
  InputMode mode = InputMode::TextOnce;
  TextInputMode textMode = TextInputMode::Speed;
  RecordingListener listener(mode, textMode);
  view.listener_ = &listener;
  ManualStateInputCommand useState(view, mode, textMode);
  ManualSpeedInputCommand useSpeed(view, mode, textMode);
  useState.execute("Use Current State");
  EXPECT_EQ(listener.codes, (std::vector<unsigned>{1153, 2177}));
  EXPECT_EQ(listener.modes, (std::vector<InputMode>{InputMode::Text, InputMode::Text}));
  EXPECT_EQ(listener.textModes[0], TextInputMode::Point);
  EXPECT_EQ(mode, InputMode::Mouse);
  EXPECT_EQ(textMode, TextInputMode::Point);
  useSpeed.execute("Use Current Speed");
  // The first command left entries 0 and 1, so entry 2 is the first event of the speed command.
  EXPECT_EQ(listener.textModes[2], TextInputMode::Speed);
  EXPECT_EQ(textMode, TextInputMode::Point);
  // The listener's exception must pass through execute() and still leave both modes reset;
  // otherwise later mouse clicks would be taken as text input.
  listener.fail = true;
  EXPECT_THROW(useSpeed.execute("Use Current Speed"), std::runtime_error);
  EXPECT_EQ(mode, InputMode::Mouse);
  EXPECT_EQ(textMode, TextInputMode::Point);
}

TEST_F(CommandWindows, BufferingPairRestoresTheMode) {
  Space space("state space", 2);
  View2d view(space, Frame::root(), "view", 0, 10, 10, 100, 100);
  SourceScene scene(space);
  // The commands are given only the scene list, so the view has to be attached to a scene in it
  // for them to reach its canvas.
  scene.attach(Map(space, space), view);
  SourceSceneRefList list(scene);
  bool const before = view.canvas().double_buffering();
  BufferingOffCommand off(list);
  BufferingOnCommand on(list);
  off.execute("Buffering Off");
  EXPECT_FALSE(view.canvas().double_buffering());
  // The expected value is the mode read at the start, not true: a canvas that was unbuffered
  // before the pair must end unbuffered.
  on.execute("Buffering On");
  EXPECT_EQ(view.canvas().double_buffering(), before);
}

// x -> x.
class IdentityMap : public Map {
public:
  explicit IdentityMap(const Space& s) : Map(s, s) {}
  // The loop runs over the output's length, so the input must have at least as many elements.
  void apply(std::span<const double> in, std::span<double> out) const override {
    for (std::size_t t = 0; t < out.size(); ++t) out[t] = in[t];
  }
};

TEST_F(CommandWindows, ArrowsAndPointLinesDrawInAView) {
  Space space("state space", 2);
  View2d view(space, Frame::root(), "view", 0, 10, 10, 120, 120);
  view.bounds({-1, -1, 1, 1});
  view.show();
  SourceScene scene(space);
  IdentityMap const identity(space);
  scene.attach(identity, view);
  VecMat::FixedVector<double, 2> P, V, zero;
  V[0] = 0.5;
  for (ArrowForm form : {ArrowForm::ONLY_SHAFT, ArrowForm::DOUBLE_ARROW_HEAD, ArrowForm::SPIRAL})
    scene.add(FlexibleArrow<2>(space, P, V, form, false, true, 1.0, 0.3, 20));
  // An arrow of zero length has no direction to place its head along, and must still draw.
  scene.add(FlexibleArrow<2>(space, P, zero, ArrowForm::SINGLE_ARROW_HEAD, false, true, 1, 0.3, 20));
  scene.add(FlexibleArrow<2>(space, P, V, ArrowForm::SPIRAL, true, true, 1, 0.3, 0));
  PointLine line(space, true);
  line[2] = 0.5;
  line[3] = 0.5;
  scene.add(line);
  scene.render();
  // FLTK draws from its event loop, so the loop has to run for the window to be painted. Each wait
  // lasts at most 0.01 s, about 0.2 s in all.
  for (int i = 0; i < 20; ++i) Fl::wait(0.01);
  // Three forms from the loop, two more arrows and the point line make six.
  EXPECT_EQ(scene.n_objects(), 6u);
}

}  // namespace

// The command windows of a run in the movable window behaviour: the GUI
// start shows the main panel and builds no tab window (one application
// object per process).
#include "PanelFixture.h"

#include "app/startGUI.h"
#include "gui/MainPanel.h"
#include "app/RunWindows.h"

namespace {

class MovableRun : public Panels {
protected:
  static void SetUpTestSuite() {
    Panels::SetUpTestSuite();
    plenar::GUI::windowBehavior(plenar::GUI::Movable);
    Output quiet;
    startGUI(zul(), io());
    settle();
  }
};

}  // namespace

TEST_F(MovableRun, TheMainPanelIsShownAndNoTabWindowIsBuilt) {
  MainPanel& panel = mainPanel(zul(), io());
  EXPECT_TRUE(panel.showing());
  EXPECT_NE(shownWindow("ZUL: Tamsin Model - Main"), nullptr);
  EXPECT_FALSE(splitTabsSettingsBuilt());
  EXPECT_FALSE(splitTabsCommandsBuilt());
  EXPECT_TRUE(zul().plotWindows.stateSpaceWindow_.showing());
  // A second call builds nothing.
  std::multiset<std::string> const titles = shownTitles();
  EXPECT_EQ(&mainPanel(zul(), io()), &panel);
  EXPECT_EQ(shownTitles(), titles);
  // Its panel buttons follow "Omit Output Panels" as it changes.
  auto const pressSettings = [&panel] {
    StreamCapture capture(std::cout);
    panel.features.back()->proc();
    settle();
    return capture.str();
  };
  run("Omit Output Panels: 1");
  EXPECT_EQ(pressSettings(), "");
  ASSERT_NE(shownWindow("Settings"), nullptr);
  run("Omit Output Panels: 0");
  EXPECT_EQ(pressSettings(), "Settings...\n");
  EXPECT_EQ(shownWindow("Settings"), nullptr);
}

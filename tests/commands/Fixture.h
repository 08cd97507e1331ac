#pragma once
// A small command language for the tests: a real factory, store and parser,
// recording commands, a test result kind drawn into source scenes without
// windows, and the table and scene commands.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "plenar/Point.h"
#include "plenar/SourceScene.h"
#include "plenar/SourceSceneRefList.h"
#include "plenar/Space.h"
#include "commands/CommandStore.h"
#include "commands/Parser.h"
#include "numerics/basics/FixedVector.h"
#include "results/MultiSpaceResult.h"
#include "results/TableResults.h"
#include "settings/Primal.h"

using V2 = VecMat::FixedVector<double, 2>;
inline V2 v2(double x, double y) {
  V2 v;
  v[0] = x;
  v[1] = y;
  return v;
}

// Every run of a recording command, as "name|args".
std::vector<std::string>& runs();

class RecordingCommand : public Command {
public:
  explicit RecordingCommand(std::string const& name) : name_(name) {}
  void execute(std::string const& args) override { runs().push_back(name_ + "|" + args); }

private:
  std::string name_;
};

class ThrowingCommand : public Command {
public:
  void execute(std::string const& args) override;
};

// A point result at a reference state: key "Test at point: " + the state.
class TestResult : public MultiSpaceResult {
public:
  V2 refState;
  int makes = 0;
  void make() override {
    ++makes;
    forgetPictures();
  }
  plenar::GeomObj stateSpaceGeomObj(plenar::Space const& space) const override;
  void store(bool keep) override;
  std::string const& name() const override;
};

class CommandFixture : public ::testing::Test {
protected:
  CommandFixture();
  ~CommandFixture() override;

  // Runs a text through the parser, returning what it wrote.
  struct Output {
    bool ran;
    std::string out, err;
  };
  Output parse(std::string const& text, bool echo = true, bool inform = false);

  std::string const nameA = "A", nameB = "B", nameQuit = "Quit", nameHugoniot = "Hugoniot",
                    nameHugoniotAtPoint = "Hugoniot at point";
  CommandFactory factory;
  CommandStore store{factory};
  Primal<InputMode> inputMode{InputMode::Mouse, ""};
  bool ignorePanels = false;

  plenar::Space stateSpace{"test state space", 2};
  plenar::Space speedSpace{"test state vs. speed", 2};
  plenar::SourceScene scene{stateSpace};
  plenar::SourceScene speedScene{speedSpace};
  plenar::SourceSceneRefList sceneList{{scene, speedScene}};
  plenar::SourceSceneRefList emptyList;

  TestResult result;
  V2 refState;
  V2 clickPoint;
  DisplayResultTable displayTable;
  EraseResultTable eraseTable;
  ReplayResultTable<2> replayTable;
  VaryRefStateResultTable<2> varyTable{refState};
  SelectClosestInResultTable selectClosest{clickPoint};
  SelectInResultTable selectFirst{"First"}, selectNext{"Next"}, selectPrevious{"Previous"},
      selectLast{"Last"};
  DeselectResultTable deselectTable;
};

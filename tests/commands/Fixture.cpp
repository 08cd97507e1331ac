/*
 * Gives each command test a working command language whose effects can be read back as text. The
 * constructor resets the shared run list and the current state, enrolls the commands under their
 * names and then sets up the parser; parse sends a text through it and returns what was written.
 * Recording commands append to the run list, while the test result writes to the current state and
 * the tables. The destructor empties the table first, then drops the scene list and the post-erase
 * commands.
 */
#include "Fixture.h"

#include <stdexcept>

#include "commands/AtTypeCommand.h"
#include "results/CurrentStateSpeed.h"
#include "results/JSONTable.h"
#include "commands/NotifierExtractCommand.h"
#include "commands/PostEraseCommandList.h"
#include "commands/ResultCommand.h"
#include "commands/SceneCommands.h"
#include "results/ResultTable.h"

// The list is made at the first call and lives until the process ends, so entries outlast the test
// that made them unless they are cleared.
std::vector<std::string>& runs() {
  static std::vector<std::string> r;
  return r;
}

void ThrowingCommand::execute(std::string const& args) {
  throw std::out_of_range("no such word '" + args + "'");
}

plenar::GeomObj TestResult::stateSpaceGeomObj(plenar::Space const& space) const {
  plenar::Point p(space);
  p[0] = refState[0];
  p[1] = refState[1];
  return p;
}

// The table receives a copy of the result, so a later change of refState leaves the entry as it
// was. Both tables use the same key: state 1 1 is stored under "Test at point: 1 1". With keep
// false only the current state is set, and its speed is unset either way.
void TestResult::store(bool keep) {
  CurrentStateSpeed<2>::setState(refState, "test");
  CurrentStateSpeed<2>::unsetSpeed("test");
  if (!keep) return;
  std::ostringstream key;
  key << "Test at point: " << refState;
  Table<GeomRepresentable>::store(key.str(), std::make_shared<TestResult>(*this));
  JSONTable::store(key.str(), nlohmann::json{{"refState_", refState}});
}

std::string const& TestResult::name() const {
  static std::string const n = "Test";
  return n;
}

CommandFixture::CommandFixture() {
  runs().clear();
  CurrentStateSpeed<2>::unsetState("test");
  CurrentStateSpeed<2>::unsetSpeed("test");
  factory.enroll<RecordingCommand>("A", nameA);
  factory.enroll<RecordingCommand>("B", nameB);
  factory.enroll<RecordingCommand>("Quit", nameQuit);
  factory.enroll<RecordingCommand>("Hugoniot", nameHugoniot);
  factory.enroll<RecordingCommand>("Hugoniot at point", nameHugoniotAtPoint);
  factory.enroll<ThrowingCommand>("Throw");
  factory.enroll<NotifierExtractCommand<InputMode>>("Input Mode", inputMode.notifier_);
  factory.enroll<AtTypeCommand<V2>>("Test at point", scene, result.refState, result);
  factory.enroll<ResultCommand>("Test", sceneList, result);
  factory.enroll<EraseCommand>("Erase", sceneList);
  factory.enroll<PostEraseAddCommand>("PostErase Add");
  factory.enroll<PostEraseRemoveMatchesCommand>("PostErase Remove Matches");
  factory.enroll<PostEraseShowCommand>("PostErase Show");
  factory.enroll<PostEraseClearCommand>("PostErase Clear");
  factory.enroll<ResultCommand>("Display Table", emptyList, displayTable);
  factory.enroll<ResultCommand>("Erase Table", ResultTable::sourceSceneRefList(), eraseTable);
  factory.enroll<ResultCommand>("Replay Table", ResultTable::sourceSceneRefList(), replayTable);
  factory.enroll<AtTypeCommand<V2>>("Vary RefState in Table at point",
                                    ResultTable::sourceSceneRefList(), refState, varyTable);
  factory.enroll<AtTypeCommand<V2>>("Select Closest in Table at point", scene, clickPoint,
                                    selectClosest);
  factory.enroll<ResultCommand>("Select First in Table", emptyList, selectFirst);
  factory.enroll<ResultCommand>("Select Next in Table", emptyList, selectNext);
  factory.enroll<ResultCommand>("Select Previous in Table", emptyList, selectPrevious);
  factory.enroll<ResultCommand>("Select Last in Table", emptyList, selectLast);
  factory.enroll<ResultCommand>("Deselect Table", emptyList, deselectTable);
  // Tests change inputMode and ignorePanels after this call and the parser follows them, so both
  // must live as long as lines are parsed.
  Parser::setup(store, inputMode.value_, ignorePanels);
}

CommandFixture::~CommandFixture() {
  // The table is process-wide: its pictures go while the scenes still exist.
  ResultTable::eraseAll();
  // So is the scene list that the erase filled with this fixture's scenes:
  // the next test's table commands must not draw into scenes that are gone.
  ResultTable::sourceSceneRefList() = plenar::SourceSceneRefList();
  PostEraseCommandList::clear();
  inputMode.value_ = InputMode::Mouse;
}

// GoogleTest allows one capture per stream at a time, so a test must end its own capture before it
// calls this.
CommandFixture::Output CommandFixture::parse(std::string const& text, bool echo, bool inform) {
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  bool const ran = Parser::parse_line(text, echo, inform);
  std::string out = testing::internal::GetCapturedStdout();
  std::string err = testing::internal::GetCapturedStderr();
  return {ran, out, err};
}

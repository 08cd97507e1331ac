// The three-phase viscosity listener: a click sets muw, muo and
// mug = 1 - muw - muo, publishes the flux parameters once and writes one
// table row after its arming line.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "ListenerFixtures.h"
#include "plenar/SourceScene.h"
#include "TamsinConsLaw.h"
#include "ViscosityListener.h"
#include "plot/LinearMap.h"
#include "settings/NotifierInserter.h"

namespace {

struct Counted : Result {
  int makes = 0, kept = 0;
  void make() override { ++makes; }
  void store(bool keep) override { kept += keep; }
};

TEST(ViscosityListener, ClickSetsTheViscositiesPublishesOnceAndWritesOneRow) {
  plenar::Space const plane("Parameter Space", 2);
  VecMat::FixedMatrix<double, 2, 2> I;
  I = 0.0;
  I(0, 0) = I(1, 1) = 1.0;
  LinearMap<2> map(plane, I);
  TamsinConsLaw law;
  plenar::SourceScene first(plane), second(plane);
  InputMode mode = InputMode::Mouse;
  Counted result;
  Notifier<double>& params = law.fluxParamsNotifier();
  ViscosityListener listener(first, map, law, params, mode, second, result);
  listener.armedBy("Vary Parameters in Table");

  Output text;
  listener.button_proc(0x481, 0.2, 0.3);
  listener.button_proc(0x881, 0.2, 0.3);

  EXPECT_EQ(law.muw(), 0.2);
  EXPECT_EQ(law.muo(), 0.3);
  EXPECT_DOUBLE_EQ(law.mug(), 0.5);
  std::string const out = text.take();
  EXPECT_EQ(out.find("Flux Params"), 0u) << out;  // the journal line replays the parameters
  auto const armed = out.find("\nVary Parameters in Table\n-: 4 ");
  ASSERT_NE(armed, std::string::npos) << out;
  std::istringstream row(out.substr(out.find("-: 4 ") + 5));
  double vel, muw, muo, mug;
  row >> vel >> muw >> muo >> mug;
  EXPECT_EQ(muw, 0.2);
  EXPECT_EQ(muo, 0.3);
  EXPECT_DOUBLE_EQ(mug, 0.5);
  EXPECT_EQ(result.makes, 1);
  EXPECT_EQ(result.kept, 1);

  // A Shift click does nothing.
  listener.button_proc(0x88e, 0.1, 0.1);
  EXPECT_EQ(law.muw(), 0.2);
}

}  // namespace

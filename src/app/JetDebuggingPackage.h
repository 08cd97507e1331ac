#pragma once
// Commands that check a jet's derivatives against finite differences and
// show the errors in the state space: the convergence test at one state and
// on every grid node, the flow of the error over a grid, and the error at a
// picked state.
#include <string>

#include "plenar/View2d.h"
#include "app/CommandSetup.h"
#include "commands/CommandStore.h"
#include "orbits/JetErrorFlow.h"
#include "plot/PointListener.h"
#include "riemann/contour/JetTester.h"
#include "riemann/contour/ShowJetError.h"

class JetDebuggingPackage {
public:
  using DVec2 = VecMat::FixedVector<double, 2>;

  JetDebuggingPackage(CommandFactory& commands, CommandSetup& setup, plenar::SourceScene& scene,
                      plenar::Map const& map, InputMode const& mode, Grid<2> const& grid,
                      VecMat::FixedVector<unsigned long, 2> const& flowResolution, Boundary<2> const& boundary,
                      Jet<2, 2> const& jet, DVec2& point, FiniteDifference const& rule, DVec2 const& step,
                      unsigned int const& order, MatrixEntry const& matrixEntry, TensorEntry const& tensorEntry,
                      ParallelMode const& parallelMode);
  JetDebuggingPackage(JetDebuggingPackage const&) = delete;
  JetDebuggingPackage& operator=(JetDebuggingPackage const&) = delete;

  // Enrolls name + " Convergence" (with its redraw, "at point" and "at
  // provided point" forms), name + " Convergence on Grid", name + " Error
  // Flow" and name + " Jet Error" (with the same three forms).
  void commandsGroupSetup(std::string const& name, plenar::View2d& view);

  JetTester<2, 2>& pointTester() { return pointTester_; }
  JetTester<2, 2>& gridTester() { return gridTester_; }
  JetErrorFlow<2, 2>& errorFlow() { return errorFlow_; }
  ShowJetError<2, 2>& errorDisplay() { return errorDisplay_; }

private:
  void enrollPointGroup(std::string const& name, plenar::View2d& view, PointListener& listener, Result& result,
                        DVec2& point);

  CommandFactory& commands_;
  CommandSetup& setup_;
  DVec2& point_;
  plenar::SourceScene& scene_;
  JetTester<2, 2> pointTester_;
  JetTester<2, 2> gridTester_;
  JetErrorMapping<2, 2> errorMapping_;
  JetErrorFlow<2, 2> errorFlow_;
  ShowJetError<2, 2> errorDisplay_;
  PointListener testerListener_;
  PointListener errorListener_;
};

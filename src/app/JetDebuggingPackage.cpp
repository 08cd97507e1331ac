/*
 * Ties the checks of a jet's derivatives to commands. The constructor builds two testers, one
 * error mapping that the error flow and the error display share, and a listener for each result
 * that works at a picked state. commandsGroupSetup then enrolls them under the caller's name
 * prefix.
 */
#include "app/JetDebuggingPackage.h"

#include "commands/AtTypeCommand.h"
#include "commands/ListenerCommand.h"
#include "commands/ResultCommand.h"

// The testers and errorMapping_ are declared ahead of what takes them. The convergence listener
// gets the tester's own test point, the error listener the caller's point.
JetDebuggingPackage::JetDebuggingPackage(CommandFactory& commands, CommandSetup& setup, plenar::SourceScene& scene,
                                         plenar::Map const& map, InputMode const& mode, Grid<2> const& grid,
                                         VecMat::FixedVector<unsigned long, 2> const& flowResolution,
                                         Boundary<2> const& boundary, Jet<2, 2> const& jet, DVec2& point,
                                         FiniteDifference const& rule, DVec2 const& step, unsigned int const& order,
                                         MatrixEntry const& matrixEntry, TensorEntry const& tensorEntry,
                                         ParallelMode const& parallelMode)
    : commands_(commands),
      setup_(setup),
      point_(point),
      scene_(scene),
      pointTester_(jet, rule, step, order, matrixEntry, tensorEntry),
      gridTester_(jet, rule, grid, order, matrixEntry, tensorEntry),
      errorMapping_(jet, rule, step, order, matrixEntry, tensorEntry),
      errorFlow_(grid, flowResolution, boundary, errorMapping_, parallelMode),
      errorDisplay_(errorMapping_, point),
      testerListener_(scene, map, pointTester_.testPoint(), mode, pointTester_),
      errorListener_(scene, map, point, mode, errorDisplay_) {}

// Both calls pass the point that the listener was built with, so the picked and the "at point"
// forms work on one state.
void JetDebuggingPackage::enrollPointGroup(std::string const& name, plenar::View2d& view, PointListener& listener,
                                           Result& result, DVec2& point) {
  commands_.enroll<ListenerCommand>(name, view, listener);
  commands_.enroll<RedrawCommand>("Redraw " + name, scene_, result);
  commands_.enroll<AtTypeCommand<DVec2>>(name + " at point", scene_, point, result);
  commands_.enroll<ResultCommand>(name + " at provided point", scene_, result);
}

// For the name "A" this enrolls ten commands: four beginning with or redrawing "A Convergence",
// one for the grid, one for the flow and four for "A Jet Error".
void JetDebuggingPackage::commandsGroupSetup(std::string const& name, plenar::View2d& view) {
  enrollPointGroup(name + " Convergence", view, testerListener_, pointTester_, pointTester_.testPoint());
  commands_.enroll<ResultCommand>(name + " Convergence on Grid", scene_, gridTester_);
  commands_.enroll<ResultCommand>(name + " Error Flow", scene_, errorFlow_);
  enrollPointGroup(name + " Jet Error", view, errorListener_, errorDisplay_, point_);
}

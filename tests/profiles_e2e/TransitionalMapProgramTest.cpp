// The transitional map edited, saved and read back by the program in batch
// runs: samples added one by one and on a grid picked by its corners, the
// nearest removed with its stored key, the map cleared with its keys, the
// empty interior and boundary in the three output styles, the boundary and
// the saddle to saddle-node guess without samples, and the settings and
// commands of the map, seen through the table, the files and the warnings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BatchRun.h"

namespace {

using runfiles::Outcome;
using runfiles::withoutHeaderWarning;
using runfiles::readFile;
using runfiles::writeFile;

std::string const noSamples = "SSNConnection::make(): ERROR: there are no transitional map points\n";

class TransitionalMapProgram : public runfiles::BatchRun {};

}  // namespace

// Of two equally near samples the newer goes (it stands first), and with it
// its key; the older keeps its own.
TEST_F(TransitionalMapProgram, RemoveTakesTheNewerSampleAndItsKey) {
  std::vector<std::string> const script{"Add Transitional Point at point: 0.25 0.25",
                                        "Add Transitional Point at point: 0.25 0.5",
                                        "Remove Transitional Point at point: 0.25 0.375", "Display Table",
                                        "Output Style: MatlabData", "Transitional Map",
                                        "Save Transitional Map to file: map"};
  Outcome const r = batch(script, "run.out");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(withoutHeaderWarning(r.err), "");
  // "Display Table" writes the table into the journal.
  std::string const tableText = readFile(dir_ / "run.out");
  EXPECT_EQ(occurrences(tableText, "'Add Transitional Point at point: 0.25 0.25'"), 1) << tableText;
  EXPECT_EQ(occurrences(tableText, "'Add Transitional Point at point: 0.25 0.5'"), 0) << tableText;
}

// Clearing leaves none of the keys that built the map, with one "no match"
// warning per expression; removing from an empty map warns about the key
// of the picked point.
TEST_F(TransitionalMapProgram, ClearAndRemoveFromAnEmptyMap) {
  std::vector<std::string> const script{"Transitional Map",
                                        "Add Transitional Point at point: 0.25 0.25",
                                        "Transitional Grid Resol.: 2 2 3",
                                        "Transitional Grid at points: 0.1 0.2 0.3 0.4",
                                        "Add Transitional Grid",
                                        "Display Table",
                                        "Clear Transitional Map",
                                        "Display Table",
                                        "Remove Transitional Point at point: 0.3 0.4"};
  Outcome const r = batch(script, "run.out");
  EXPECT_EQ(r.status, 0) << r.err;
  std::string const tableText = readFile(dir_ / "run.out");
  EXPECT_EQ(occurrences(tableText, "'Transitional Map'"), 1) << tableText;
  EXPECT_EQ(occurrences(tableText, "'Add Transitional Point at point: 0.25 0.25'"), 1) << tableText;
  // The grid is stored under the line that added it.
  EXPECT_EQ(occurrences(tableText, "'Add Transitional Grid'"), 1) << tableText;
  EXPECT_EQ(withoutHeaderWarning(r.err),
            "WARNING: Table<17GeomRepresentable>: no match for regex\n"
            "WARNING: Table<17GeomRepresentable>: no match for regex\n"
            "WARNING: Table<17GeomRepresentable>: no match for regex\n"
            "WARNING: Table<17GeomRepresentable>: no match for key 'Add Transitional Point at point: 0.3 0.4'\n");
  // After the clearing the table is empty.
  EXPECT_EQ(occurrences(tableText, "Table<17GeomRepresentable>:  empty"), 1) << tableText;
}

// The empty interior and boundary in the three styles; reading them back
// is not implemented and says so.
TEST_F(TransitionalMapProgram, EmptySavesInEveryStyle) {
  std::vector<std::string> const script{
      "Save Transitional Map to file: interior",      "Save Transitional Boundary to file: boundary",
      "Output Style: MatlabData",                     "Save Transitional Map to file: interiorData",
      "Save Transitional Boundary to file: boundaryData", "Output Style: MatlabProgram",
      "Save Transitional Map to file: interiorProgram", "Save Transitional Boundary to file: boundaryProgram",
      "Output Style: Internal",                       "Read Transitional Map from file: interior.zul",
      "Read Transitional Boundary from file: boundary.zul"};
  Outcome const r = batch(script, "run.out");
  // The two reads fail their lines.
  EXPECT_EQ(r.status, 1) << r.err;
  EXPECT_EQ(withoutHeaderWarning(r.err),
            "WARNING: Reading objects of type Transitional Interior is not implemented\n"
            "WARNING: Reading objects of type Transitional Boundary is not implemented\n");
  EXPECT_EQ(readFile(dir_ / "interior.zul"), "Transitional Interior\nSurface size: 0\nSurface Points:\n");
  EXPECT_EQ(readFile(dir_ / "boundary.zul"), "Transitional Boundary\nCurves size: 0\n");
  EXPECT_EQ(readFile(dir_ / "interiorData.txt"), "x = [\n];\n");
  EXPECT_EQ(readFile(dir_ / "boundaryData.txt"), "xb = cell(0, 1);\n");
  EXPECT_EQ(readFile(dir_ / "interiorProgram.m"),
            "x = [\n];\n"
            "if exist('xb') == 1\nfor i=1:size(xb, 1)\n\tx=[x;xb{i}];\nend\nend\n"
            "resol = 100;\n\n"
            "bi = boundary(x(:, 1),x(:, 2),0.75);\n"
            "[xi,yi] = meshgrid(linspace(min(x(:, 1)),max(x(:, 1)),resol), "
            "linspace(min(x(:, 2)),max(x(:, 2)),resol));  \n"
            "[in, on] = inpolygon(xi,yi,x(bi, 1),x(bi, 2));\n\n"
            "zi = griddata(x(:, 1),x(:, 2),x(:, 5),xi,yi);  \n"
            "zi(~in) = NaN;\nsurf(xi,yi,zi);  \n"
            "hold on;\n"
            "[c,h] = contour(xi,yi,zi); \n"
            "hold on;\n"
            "clabel(c,h);\n\n"
            "bci = boundary(x(:, 3),x(:, 4),0.75);\n"
            "[xic,yic] = meshgrid(linspace(min(x(:, 3)),max(x(:, 3)),resol), "
            "linspace(min(x(:, 4)),max(x(:, 4)),resol));\n\n"
            "[in, on] = inpolygon(xic,yic,x(bci, 3),x(bci, 4));\n\n"
            "zic = griddata(x(:, 3),x(:, 4),x(:, 5),xic,yic);    \n"
            "zic(~in) = NaN;\nsurf(xic,yic,zic);    \n"
            "hold on;\n"
            "[cc,h] = contour(xic,yic,zic);  \n"
            "hold on;\n"
            "clabel(cc,h);\n\n"
            "title('Transitional Domain')");
  EXPECT_EQ(readFile(dir_ / "boundaryProgram.m"),
            "xb = cell(0, 1);\n"
            "figure(0)\n"
            "for i=1:0\n"
            "\tx = xb{i}(:,1);\n\ty = xb{i}(:,2);\n\txe = xb{i}(:,3);\n\tye = xb{i}(:,4);\n\ts = xb{i}(:,5);\n"
            "\tplot3(x+0.5*y,.5*sqrt(3)*y,s);\n\thold on;\n\tplot3(xe+0.5*ye,.5*sqrt(3)*ye,s);\n"
            "end\n");
}

// Without samples the boundary's two picks and the guess each report that
// there are none, and no curve is added.
TEST_F(TransitionalMapProgram, BoundaryAndGuessWithoutSamples) {
  std::vector<std::string> const script{"Transitional Boundary at points: 0.1 0.1 0.2 0.2",
                                        "Save Transitional Boundary to file: boundary",
                                        "SSN Connection Guess at point: 0.3 0.3", "SSN Bisection Steps"};
  Outcome const r = batch(script, "run.out");
  EXPECT_EQ(r.status, 1) << r.err;
  EXPECT_EQ(occurrences(r.err, noSamples), 3) << r.err;
  EXPECT_EQ(withoutHeaderWarning(r.err),
            noSamples + noSamples + noSamples +
                "WARNING: SSNBisectionSteps<N>::geomObj(): invariant manifold list is empty\n");
  EXPECT_EQ(readFile(dir_ / "boundary.zul"), "Transitional Boundary\nCurves size: 0\n");
}

// The settings of the map and the connections take their values and
// journal them; the copies of the transitional shock run.
TEST_F(TransitionalMapProgram, SettingsAndCommandsReplay) {
  std::vector<std::string> const script{"Show SSN Bisection Steps: 1",
                                        "Transitional Grid Calculation: 1",
                                        "Trans. Wave Curve Conn. Calc. Mode: Search",
                                        "Transitional Grid LowerLeft Corner: 2 0.1 0.2",
                                        "Transitional Grid UpperRight Corner: 2 0.3 0.4",
                                        "Transitional Grid Resol.: 2 2 2",
                                        "Copy TransShockWave to Left TransMapPoint",
                                        "Copy TransShockWave to Right TransMapPoint",
                                        "Add Transitional Grid"};
  Outcome const r = batch(script, "run.out");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(withoutHeaderWarning(r.err), "");
  EXPECT_EQ(journal("run.out"), script);
  // The replay sets the same corners and adds the same grid.
  writeFile(dir_ / "replay.in", readFile(dir_ / "run.out") + "Display Table\n");
  Outcome const again = runFile("replay.in", "again.out");
  EXPECT_EQ(again.status, 0) << again.err;
  EXPECT_EQ(occurrences(readFile(dir_ / "again.out"), "'Add Transitional Grid'"), 1);
}

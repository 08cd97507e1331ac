/*
 * Parses one line of drawing arguments per command, adds the resulting object to each scene in the
 * list and then renders the list. Numbers are read through a string stream whose failure is
 * reported but does not stop the command, so drawing goes on with the values at hand. Words are
 * looked up before the loop over the scenes, and each scene gets an object built on its own space.
 */
#include "commands/DrawCommands.h"

#include <iostream>
#include <sstream>
#include <vector>

#include "plenar/Attribute.h"
#include "helia/Debug.h"
#include "plenar/Point.h"
#include "plenar/Polyline.h"
#include "plenar/Text.h"
#include "commands/Parser.h"
#include "graphutil/FlexibleArrow.h"
#include "results/GraphDebug.h"
#include "graphutil/RenderTrace.h"

namespace {

using Vec = VecMat::FixedVector<double, 2>;

// Reports a number of the line that could not be read (it is taken as 0).
void checkNumbers(std::istream& is, char const* who) {
  // Stream failure is sticky, so one check after a run of numbers covers them all.
  if (is.fail()) Parser::reportUnreadableArguments(who);
}

}  // namespace

void DrawCommand::render(char const* who) const {
  RenderTrace::callingRender(std::string(who) + "::execute()");
  sceneList().render();
}

void DrawPointCommand::execute(std::string const& args) {
  std::istringstream is(args);
  double x = 0, y = 0;
  std::string colour;
  is >> x >> y;
  // Checked before the colour is read, so that a missing colour word is not reported as an
  // unreadable number.
  checkNumbers(is, "DrawPointCommand");
  is >> colour;
  plenar::Color const c = GraphDebug::getColor(colour);
  for (auto scene : sceneList().list()) {
    plenar::Point p(scene.get().space());
    p[0] = x;
    p[1] = y;
    p.color() = c;
    scene.get().add(p);
  }
  render("DrawPointCommand");
}

void DrawPolylineCommand::execute(std::string const& args) {
  std::istringstream is(args);
  unsigned long n = 0;
  is >> n;
  std::vector<double> coords;
  // Stops at the first failed read, so a short line does not loop on to n. The pair that failed is
  // still stored, with 0 for what was not read.
  for (unsigned long i = 0; i < n && is; ++i) {
    double x = 0, y = 0;
    is >> x >> y;
    coords.push_back(x);
    coords.push_back(y);
  }
  checkNumbers(is, "DrawPolylineCommand");
  // Pads the missing coordinates with zeros, since the loop below indexes 2 * n values. For "3 1 2
  // 5" the pairs read are (1, 2) and (5, 0), and the third point becomes (0, 0).
  coords.resize(2 * n, 0.0);
  std::string colour, style, width;
  is >> colour >> style >> width;
  plenar::Color const c = GraphDebug::getColor(colour);
  plenar::Graphics::LineStyle const s = GraphDebug::getLineStyle(style);
  plenar::Graphics::LineWidth const w = GraphDebug::getLineWidth(width);
  for (auto scene : sceneList().list()) {
    plenar::Polyline line(scene.get().space(), n);
    for (unsigned long i = 0; i < n; ++i) {
      line[i][0] = coords[2 * i];
      line[i][1] = coords[2 * i + 1];
    }
    line.color() = c;
    line.attributes().push_back(plenar::Attribute(s));
    line.attributes().push_back(plenar::Attribute(w));
    scene.get().add(line);
  }
  render("DrawPolylineCommand");
}

void DrawTextCommand::execute(std::string const& args) {
  std::istringstream is(args);
  double x = 0, y = 0;
  unsigned size = 0;
  is >> x >> y >> size;
  checkNumbers(is, "DrawTextCommand");
  std::string colour, position, text;
  is >> colour >> position;
  // Drops the single separator after the position word; further blanks belong to the text, so two
  // blanks before "hi" draw " hi".
  is.ignore(1);
  std::getline(is, text);
  plenar::Color const c = GraphDebug::getColor(colour);
  plenar::Graphics::TextPosition const p = GraphDebug::getTextPosition(position);
  for (auto scene : sceneList().list()) {
    plenar::Text t(scene.get().space(), text, size, p);
    t.origin(0) = x;
    t.origin(1) = y;
    t.color() = c;
    scene.get().add(t);
  }
  render("DrawTextCommand");
}

void DrawArrowCommand::execute(std::string const& args) {
  std::istringstream is(args);
  Vec P, V;
  is >> P[0] >> P[1] >> V[0] >> V[1];
  bool const numbersRead = !is.fail();
  std::string form;
  is >> form;
  int reversed = 0, forward = 0;
  double L = 0, h = 0;
  unsigned long n = 0;
  is >> reversed >> forward >> L >> h >> n;
  // Checked after the last number, so a missing form word is reported here too, and a line gives
  // one report however many values are missing.
  if (!numbersRead || is.fail()) Parser::reportUnreadableArguments("DrawArrowCommand");
  plenar::ArrowForm const f = GraphDebug::getArrowForm(form);
  // The two head and direction flags are read as integers, and a nonzero value counts as true.
  for (auto scene : sceneList().list())
    scene.get().add(plenar::FlexibleArrow<2>(scene.get().space(), P, V, f, reversed != 0,
                                             forward != 0, L, h, n));
  render("DrawArrowCommand");
}

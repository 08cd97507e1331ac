// The Riemann simulation's two solver windows on a real (virtual) display
// show the profile of each coordinate at the final time: read back from the
// pixels of each plot area, on a first run, a second run and after a forced
// redraw, and from the curves of the window's SVG file. The law is two
// Burgers equations (the test law with c = k = 0), whose Riemann solution
// has a rarefaction in the first coordinate and a shock in both.
// GoogleTest comes before X11, whose headers define macros such as None.
#include <gtest/gtest.h>

#include "PixelReadBack.h"
#include "TestFiles.h"
#include "TestLaw.h"
#include "riemann/simulation/RiemannSimulation.h"

#include <FL/Fl.H>
#include <kestra/GUI.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

using plenar::GUI;

namespace {

void settleWindows() {
  for (int i = 0; i < 20; ++i) Fl::wait(0.01);
}

struct Profile {
  std::vector<double> x, u;
};

// Coordinate j of the simulation's final states against x = speed * t.
Profile profileOf(RiemannSimulation const& simulation, std::size_t j) {
  Profile p;
  double const t = simulation.config.finalTime;
  for (std::size_t l = 0; l < simulation.states().size(); ++l) {
    p.x.push_back(simulation.speeds()[l] * t);
    p.u.push_back(simulation.states()[l][j]);
  }
  return p;
}

// The plot's picture, drawn as the window draws itself and read back before
// the buffers are swapped, with the matrices it was drawn with.
PixelReadBack pictureOf(plenar::Plot2d& plot) {
  settleWindows();
  PixelReadBack picture;
  plot.pre_repaint();
  plot.repaint_proc();
  picture.read(plot.canvas().width(), plot.canvas().height(),
               plot.canvas().double_buffering() ? GL_BACK : GL_FRONT);
  plot.post_repaint();
  return picture;
}

// The colour at a data point of the plot, through its current scaling,
// together with the eight pixels around it (a line is one pixel wide and its
// rasterisation may pass a neighbour of the rounded pixel).
bool litNear(PixelReadBack const& picture, plenar::Plot2d const& plot, double x, double y) {
  std::vector<double> const box = plot.scaling().image_of(std::vector{x, y});
  double wx = 0, wy = 0, wz = 0;
  gluProject(box[0], box[1], 0, picture.modelview.data(), picture.projection.data(), picture.viewport.data(), &wx,
             &wy, &wz);
  for (long dy = -1; dy <= 1; ++dy)
    for (long dx = -1; dx <= 1; ++dx) {
      long const px = std::lround(wx) + dx, py = std::lround(wy) + dy;
      std::size_t const i = (std::size_t(py) * picture.pixelsWide + std::size_t(px)) * 4;
      if (i + 2 < picture.pixels.size() &&
          (picture.pixels[i] != 0 || picture.pixels[i + 1] != 0 || picture.pixels[i + 2] != 0))
        return true;
    }
  return false;
}

// Every tenth mesh point of the profile is lit in the plot area, and the
// points a quarter of the plot's height above and below it (inside the
// range) are background.
void expectProfileDrawn(plenar::Plot2d& plot, Profile const& p, std::string const& what) {
  PixelReadBack const picture = pictureOf(plot);
  plenar::Bounds2d const r = plot.get_range();
  double const off = 0.25 * (r.ymax - r.ymin);
  std::size_t lit = 0, checked = 0, dark = 0, darkChecked = 0;
  for (std::size_t l = 5; l + 5 < p.x.size(); l += 10) {
    ++checked;
    if (litNear(picture, plot, p.x[l], p.u[l])) ++lit;
    for (double y : {p.u[l] - off, p.u[l] + off}) {
      // Away from the steep part of the profile and from the frame.
      if (y <= r.ymin + 0.05 * (r.ymax - r.ymin) || y >= r.ymax - 0.05 * (r.ymax - r.ymin)) continue;
      if (std::fabs(p.u[l + 5] - p.u[l - 5]) > 0.5 * off) continue;
      ++darkChecked;
      if (!litNear(picture, plot, p.x[l], y)) ++dark;
    }
  }
  ASSERT_GT(checked, 10u) << what;
  EXPECT_EQ(lit, checked) << what;
  EXPECT_GT(darkChecked, checked / 2) << what;
  EXPECT_EQ(dark, darkChecked) << what;
}

// The polylines of an SVG file, as lists of (X, Y) page points.
std::vector<std::vector<std::array<double, 2>>> svgPolylines(std::string const& text) {
  std::vector<std::vector<std::array<double, 2>>> lines;
  std::regex const polyline("<polyline[^>]*points=\"([^\"]*)\"");
  std::regex const point("(-?[0-9.eE+-]+),(-?[0-9.eE+-]+)");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), polyline); it != std::sregex_iterator(); ++it) {
    std::string const points = (*it)[1];
    std::vector<std::array<double, 2>> line;
    for (auto q = std::sregex_iterator(points.begin(), points.end(), point); q != std::sregex_iterator(); ++q)
      line.push_back({std::stod((*q)[1]), std::stod((*q)[2])});
    lines.push_back(line);
  }
  return lines;
}

double segmentDistance(std::array<double, 2> const& q, std::array<double, 2> const& a,
                       std::array<double, 2> const& b) {
  double const ex = b[0] - a[0], ey = b[1] - a[1];
  double const len2 = ex * ex + ey * ey;
  double s = len2 > 0 ? ((q[0] - a[0]) * ex + (q[1] - a[1]) * ey) / len2 : 0;
  s = std::clamp(s, 0.0, 1.0);
  return std::hypot(q[0] - a[0] - s * ex, q[1] - a[1] - s * ey);
}

double distanceToLine(std::array<double, 2> const& q, std::vector<std::array<double, 2>> const& line) {
  double d = line.empty() ? INFINITY : std::hypot(q[0] - line[0][0], q[1] - line[0][1]);
  for (std::size_t k = 0; k + 1 < line.size(); ++k) d = std::min(d, segmentDistance(q, line[k], line[k + 1]));
  return d;
}

// The saved SVG holds the profile: the longest polyline of the file, the
// profile's curve, is the profile under a map X = a x + b, Y = c u + d
// (the page's y axis points down, c < 0). The map is taken from the
// profile's ends in x (the first and last vertices, always kept) and its
// extremes in u; then every point of the curve lies within a pixel of the
// mapped profile and every mapped profile point within a pixel of the
// curve: the picture keeps the line within 0.4 pixel of its vertices, and
// the extremes that fix the map are off by as much at most. A pixel is
// the page's width over the window's raster width in page units.
void expectSvgHoldsProfile(std::string const& text, Profile const& p, unsigned rasterWidth, std::string const& what) {
  std::smatch width;
  ASSERT_TRUE(std::regex_search(text, width, std::regex("width=\"([0-9.eE+-]+)\""))) << what;
  double const pixel = std::stod(width[1]) / rasterWidth;
  auto const lines = svgPolylines(text);
  ASSERT_FALSE(lines.empty()) << what;
  auto const& curve = *std::max_element(lines.begin(), lines.end(),
                                        [](auto const& a, auto const& b) { return a.size() < b.size(); });
  ASSERT_GT(curve.size(), 10u) << what;
  double xMin = INFINITY, xMax = -INFINITY, yMin = INFINITY, yMax = -INFINITY;
  for (auto const& q : curve) {
    xMin = std::min(xMin, q[0]), xMax = std::max(xMax, q[0]);
    yMin = std::min(yMin, q[1]), yMax = std::max(yMax, q[1]);
  }
  auto const [uLow, uHigh] = std::minmax_element(p.u.begin(), p.u.end());
  ASSERT_GT(*uHigh - *uLow, 0.1) << what;
  double const a = (xMax - xMin) / (p.x.back() - p.x.front()), b = xMin - a * p.x.front();
  double const c = (yMin - yMax) / (*uHigh - *uLow), d = yMax - c * *uLow;
  std::vector<std::array<double, 2>> mapped;
  for (std::size_t l = 0; l < p.x.size(); ++l) mapped.push_back({a * p.x[l] + b, c * p.u[l] + d});
  double worst = 0;
  for (auto const& q : curve) worst = std::max(worst, distanceToLine(q, mapped));
  EXPECT_LT(worst, pixel) << what << ": a point of the saved curve off the profile";
  worst = 0;
  for (auto const& q : mapped) worst = std::max(worst, distanceToLine(q, curve));
  EXPECT_LT(worst, pixel) << what << ": a profile point missing from the saved curve";
}

TEST(SimulationWindows, ShowEachCoordinateProfileAtTheFinalTime) {
  TestLaw const law;
  RiemannSimulation simulation(law, false);
  // p = u from 0.2 to 0.8 (a rarefaction), q = u + v from 1.0 to 0.4 (a shock).
  simulation.leftState[0] = 0.2;
  simulation.leftState[1] = 0.8;
  simulation.rightState[0] = 0.8;
  simulation.rightState[1] = -0.4;
  simulation.config.finalTime = 10.0;
  simulation.config.nPoints = 200;
  for (int run = 0; run < 2; ++run) {
    simulation.make();
    ASSERT_EQ(simulation.states().size(), 200u);
    ASSERT_EQ(simulation.reporter.plots.size(), 2u);
    settleWindows();
    for (std::size_t j = 0; j < 2; ++j)
      expectProfileDrawn(*simulation.reporter.plots[j], profileOf(simulation, j),
                         "run " + std::to_string(run) + ", coordinate " + std::to_string(j + 1));
  }
  EXPECT_EQ(simulation.reporter.plotSpaces[0].name(), "(x, coord 1)-space");
  EXPECT_EQ(simulation.reporter.plotSpaces[1].name(), "(x, coord 2)-space");

  // A forced redraw: hidden and shown again.
  std::filesystem::path const dir = std::filesystem::temp_directory_path() / "zul_simulation_windows";
  std::filesystem::create_directories(dir);
  for (std::size_t j = 0; j < 2; ++j) {
    plenar::Plot2d& plot = *simulation.reporter.plots[j];
    plot.hide();
    plot.show();
    settleWindows();
    std::string const what = "coordinate " + std::to_string(j + 1);
    expectProfileDrawn(plot, profileOf(simulation, j), what + " after a redraw");
    std::string const file = (dir / ("coord" + std::to_string(j + 1) + ".svg")).string();
    plot.save(file);
    expectSvgHoldsProfile(runfiles::readFile(file), profileOf(simulation, j), plot.raster().width(),
                          what + " saved");
  }
}

}  // namespace

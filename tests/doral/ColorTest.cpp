// Colours and their text form, colour lists, bounds, viewports, nice ranges
// and the graphics settings.
#include <doral/Bounds2d.h>
#include <doral/Bounds3d.h>
#include <doral/Color.h>
#include <doral/ColorArray.h>
#include <doral/CoordsArray.h>
#include <doral/Graphics.h>
#include <doral/GraphicsEnumIO.h>
#include <kestra/KestraEnumIO.h>
#include <doral/Viewport.h>
#include <doral/nice_range.h>

#include <CLI/CLI.hpp>
#include <gtest/gtest.h>

#include <sstream>

using namespace plenar;

namespace {

void expectColor(const Color& c, float r, float g, float b, float a) {
  EXPECT_FLOAT_EQ(c.r, r);
  EXPECT_FLOAT_EQ(c.g, g);
  EXPECT_FLOAT_EQ(c.b, b);
  EXPECT_FLOAT_EQ(c.a, a);
}

}  // namespace

TEST(Color, NamedColoursAreTheir255ValuesOver255) {
  expectColor(Color{}, 1, 1, 1, 1);
  EXPECT_EQ(Color::SILVER.r, 0.7529412f);
  expectColor(Color::KHAKI, 240 / 255.f, 130 / 255.f, 140 / 255.f, 1);
  expectColor(Color::GREEN, 0, 128 / 255.f, 0, 1);
  expectColor(Color::SADDLEBROWN, 139 / 255.f, 69 / 255.f, 19 / 255.f, 1);
  EXPECT_EQ(Color::FOREGROUND, Color::WHITE);
  EXPECT_EQ(Color::BACKGROUND, Color::BLACK);
}

// Dimming multiplies all four components, so opaque red at 0.5 ends with alpha 0.5. Interpolation
// runs from the first colour to the second, and between two opaque colours alpha stays 1.
TEST(Color, DimmedAndInterpolatedActOnAlphaToo) {
  expectColor(Color::dimmed(Color::RED, 0.5f), 0.5f, 0, 0, 0.5f);
  expectColor(Color::interpolated(Color::BLACK, Color::WHITE, 0.25f), 0.25f, 0.25f, 0.25f, 1);
}

TEST(Color, TextFormReadsBackWithoutAlpha) {
  // The text holds three numbers, so the alpha of 0.3 set here must survive the read, while the
  // other components are replaced.
  Color c(0.2f, 0.2f, 0.2f, 0.3f);
  std::istringstream is("c 1 0.5 0");
  is >> c;
  ASSERT_FALSE(is.fail());
  expectColor(c, 1, 0.5f, 0, 0.3f);
  std::ostringstream os;
  os << c;
  EXPECT_EQ(os.str(), "c 1 0.5 0");
}

TEST(Color, LetterCodes) {
  // A number counts as a dimming factor only directly after the letter: "R0.5" is dimmed, while "R
  // 0.5" stops at the space and leaves the rest unread. B and F take a following G as part of the
  // code, so "BG" is the background but "B " is blue.
  struct Case {
    const char* text;
    Color expected;
    std::string rest;  // what is left in the stream
  } cases[] = {
      {"R0.5", Color(0.5f, 0, 0, 0.5f), ""},
      {"R 0.5", Color::RED, " 0.5"},
      {"BG", Color::BACKGROUND, ""},
      {"B ", Color::BLUE, " "},
      {"FG ", Color::FOREGROUND, " "},
      {"W ", Color::FOREGROUND, " "},
      {"C", Color::CYAN, ""},
      {"G", Color::GREEN, ""},
      {"M2", Color::dimmed(Color::MAGENTA, 2), ""},
      {"Y", Color::YELLOW, ""},
      {"r", Color::FOREGROUND, ""},
  };
  for (const Case& c : cases) {
    // This start colour matches no expected result, so a read that leaves the colour untouched
    // fails the case.
    Color color(0.1f, 0.1f, 0.1f, 0.1f);
    std::istringstream is(c.text);
    is >> color;
    EXPECT_FALSE(is.fail()) << c.text;
    EXPECT_EQ(color, c.expected) << c.text;
    is.clear();
    // Stream buffer iterators do not skip white space, so a leading space left unread shows up in
    // the comparison.
    std::string rest((std::istreambuf_iterator<char>(is)), std::istreambuf_iterator<char>());
    EXPECT_EQ(rest, c.rest) << c.text;
  }
}

TEST(Color, UnreadableNumbersGiveWhiteAndAFailedStream) {
  Color color(0.1f, 0.1f, 0.1f, 0.1f);
  std::istringstream is("c red green blue");
  is >> color;
  EXPECT_TRUE(is.fail());
  EXPECT_EQ(color, Color::FOREGROUND);
  // An unreadable dimming factor leaves the colour undimmed.
  std::istringstream bad("Rx");
  // The x directly after the letter is tried as a factor and fails the stream, but the colour
  // keeps the red already chosen by the letter.
  bad >> color;
  EXPECT_TRUE(bad.fail());
  EXPECT_EQ(color, Color::RED);
}

TEST(ColorArray, SetBeyondTheCountThrows) {
  ColorArray colors(3);
  EXPECT_EQ(colors.n_colors(), 3u);
  EXPECT_EQ(colors[2], Color::WHITE);
  colors.set(1, Color::RED);
  EXPECT_EQ(colors.colors()[1], Color::RED);
  EXPECT_THROW(colors.set(3, Color::RED), std::out_of_range);
}

TEST(CoordsArray, CountsAndPrintsItsPoints) {
  const double xyz[] = {1, 2, 3, 4, 5, 6};
  // The first argument is the number of coordinates per point, and the point count follows from
  // the array length: 6 / 3 = 2 here, and 6 / 2 = 3 after init.
  CoordsArray points(3, xyz);
  EXPECT_EQ(points.n_points(), 2u);
  points.init(2, xyz);
  EXPECT_EQ(points.n_points(), 3u);
  std::ostringstream os;
  points.debug_print(os);
  EXPECT_EQ(os.str(), "CoordsArray::debug_print():\n1 2\n3 4\n5 6\n");
}

TEST(Bounds, TextFormRoundTrip) {
  std::ostringstream os;
  os << Bounds2d{0, -1, 2.5, 3} << Bounds3d{1, 2, 3, 4, 5, 6};
  EXPECT_EQ(os.str(), "#Bounds2d 0 -1 2.5 3\n#Bounds3d 1 2 3 4 5 6\n");
  std::istringstream is(os.str());
  Bounds2d b2;
  Bounds3d b3;
  is >> b2 >> b3;
  EXPECT_EQ(b2, (Bounds2d{0, -1, 2.5, 3}));
  EXPECT_EQ(b3, (Bounds3d{1, 2, 3, 4, 5, 6}));
}

TEST(Viewport, ContainsAndMaps) {
  // The members are left, top, width and height. Both borders count as inside: x reaches 10 + 100
  // = 110 and y reaches 20 + 50 = 70.
  const Viewport v{10, 20, 100, 50};
  EXPECT_TRUE(v.contains(110, 70));
  EXPECT_TRUE(v.contains(10, 20));
  EXPECT_FALSE(v.contains(111, 70));
  EXPECT_FALSE(v.contains(9, 20));
  double x = 60, y = 45;
  v.map_dc_to_vdc(x, y);
  EXPECT_DOUBLE_EQ(x, 0);
  EXPECT_DOUBLE_EQ(y, 0);
  // Device y grows downwards and the mapped y upwards, so the top left corner (10, 20) becomes
  // (-1, 1). Both maps work in place, and the inverse below starts from these results.
  x = 10;
  y = 20;
  v.map_dc_to_vdc(x, y);
  EXPECT_DOUBLE_EQ(x, -1);
  EXPECT_DOUBLE_EQ(y, 1);
  v.map_vdc_to_dc(x, y);
  EXPECT_DOUBLE_EQ(x, 10);
  EXPECT_DOUBLE_EQ(y, 20);
}

TEST(NiceRange, TableOfRanges) {
  struct Case {
    double lo, hi;
    // The tick count goes in as a wish and comes back as the real number, (niceHi - niceLo) / step
    // + 1. For -3 to 7 with 3 ticks wanted, the step 5 gives -5, 0, 5, 10, so 4 ticks. The digits
    // are the decimals the step needs: 2 for 0.02.
    unsigned ticksIn;
    double niceLo, niceHi, step;
    unsigned digits, ticks;
  } cases[] = {
      {0.3, 9.7, 6, 0, 10, 2, 0, 6},
      {5, 5.000001, 6, 0, 8, 2, 0, 5},
      {-0.013, 0.042, 6, -0.02, 0.06, 0.02, 2, 5},
      {9.7, 0.3, 6, 0, 10, 2, 0, 6},          // swapped
      {-5.000001, -5, 6, -8, 0, 2, 0, 5},     // narrow negative range
      {0, 1, 11, 0, 1, 0.1, 1, 11},
      {-3, 7, 3, -5, 10, 5, 0, 4},
  };
  for (const Case& c : cases) {
    double lo = c.lo, hi = c.hi, step = 0;
    // No case expects 99 digits or a step of 0, so the call has to set both.
    unsigned digits = 99, ticks = c.ticksIn;
    nice_range(lo, hi, step, digits, ticks);
    EXPECT_NEAR(lo, c.niceLo, 1e-12) << c.lo << ' ' << c.hi;
    EXPECT_NEAR(hi, c.niceHi, 1e-12) << c.lo << ' ' << c.hi;
    EXPECT_NEAR(step, c.step, 1e-12) << c.lo << ' ' << c.hi;
    EXPECT_EQ(digits, c.digits) << c.lo << ' ' << c.hi;
    EXPECT_EQ(ticks, c.ticks) << c.lo << ' ' << c.hi;
  }
  double lo = 0.3, hi = 9.7;
  nice_range(lo, hi);
  EXPECT_DOUBLE_EQ(lo, 0);
  EXPECT_DOUBLE_EQ(hi, 10);
}

TEST(Graphics, DefaultsAndOptions) {
  EXPECT_EQ(Graphics::default_linestyle(), Graphics::Solid);
  EXPECT_EQ(Graphics::default_linewidth(), Graphics::Thin);
  EXPECT_DOUBLE_EQ(Graphics::default_stipple_factor(), 1.0);
  // The home angles are pi / 12 and -pi / 8, that is 15 and -22.5 degrees.
  EXPECT_DOUBLE_EQ(Graphics::home_angle_x(), 0.2617993877991494);
  EXPECT_DOUBLE_EQ(Graphics::home_angle_y(), -0.39269908169872414);
  CLI::App app;
  Graphics::options(app);
  // Registering the options already changes the defaults, from Thin to Medium and from 1 to 3,
  // before anything is parsed.
  EXPECT_EQ(Graphics::default_linewidth(), Graphics::Medium);
  EXPECT_DOUBLE_EQ(Graphics::default_stipple_factor(), 3.0);
  struct Case {
    std::vector<std::string> args;
    Graphics::LineWidth width;
  } cases[] = {{{"--linewidth", "f"}, Graphics::Thick},
               {{"--line-width", "thin"}, Graphics::Thin},
               {{"--line-width", "n"}, Graphics::Medium},
               {{"--line-width", "Fat"}, Graphics::Thin}};
  // CLI11 takes a vector of arguments in reverse order and consumes it, so each case is copied and
  // reversed first. The vectors further down are written in reverse already.
  for (Case c : cases) {
    std::reverse(c.args.begin(), c.args.end());
    app.parse(c.args);
    EXPECT_EQ(Graphics::default_linewidth(), c.width);
  }
  std::vector<std::string> stipple{"2", "--stipple"};
  app.parse(stipple);
  EXPECT_DOUBLE_EQ(Graphics::default_stipple_factor(), 2.0);
  std::vector<std::string> bad{"wide", "--stipple"};
  EXPECT_THROW(app.parse(bad), CLI::ParseError);
  // These texts do convert to a double, so it takes a check on the value to reject them.
  for (std::string text : {"nan", "inf", "-inf"}) {
    std::vector<std::string> infinite{text, "--stipple"};
    EXPECT_THROW(app.parse(infinite), CLI::ValidationError) << text;
  }
  // The defaults are shared by the whole process. Assigning through the returned references
  // restores the values that the start of this test expects.
  Graphics::default_linewidth() = Graphics::Thin;
  Graphics::default_stipple_factor() = 1;
}

TEST(Graphics, EnumerationsReadAndWriteTheirNames) {
  const auto& widths = EnumIO<Graphics::LineWidth>::enum_names();
  EXPECT_EQ(widths, (std::vector<std::string>{"Thin", "Medium", "Thick", "Fat"}));
  // Equal addresses show that the names are kept in one vector instead of being built on each
  // call.
  EXPECT_EQ(&widths, &EnumIO<Graphics::LineWidth>::enum_names());
  EXPECT_EQ(EnumIO<Graphics::LineStyle>::enum_names().size(), 7u);
  EXPECT_EQ(EnumIO<Graphics::TextPosition>::enum_names().size(), 9u);
  EXPECT_EQ(EnumIO<Graphics::LineWidth>::description(), "LineWidth");
  EXPECT_EQ(EnumIO<Graphics::LineStyle>::description(), "LineStyle");
  EXPECT_EQ(EnumIO<Graphics::TextPosition>::description(), "TextPosition");
  EXPECT_EQ(EnumIO<GUI::WindowBehavior>::enum_names(), (std::vector<std::string>{"Movable", "Fixed", "Tiled"}));
  EXPECT_EQ(EnumIO<GUI::WindowBehavior>::description(), "WindowBehavior");
  EXPECT_EQ(EnumIO<Canvas::DoubleBuffering>::enum_names(), (std::vector<std::string>{"Off", "On", "Push", "Pop"}));
  EXPECT_EQ(EnumIO<Canvas::DoubleBuffering>::description(), "Double Buffering");
  // Text form: names in any case, or the value's number.
  struct Case {
    const char* text;
    Graphics::LineStyle style;
  } cases[] = {{"DotDashed", Graphics::DotDashed}, {"fillbelow", Graphics::FillBelow}, {"4", Graphics::SquareDots}};
  for (const Case& c : cases) {
    // Solid is the result of no case, so a read that changes nothing is noticed.
    Graphics::LineStyle s = Graphics::Solid;
    std::istringstream is(c.text);
    ::operator>>(is, s);
    EXPECT_FALSE(is.fail()) << c.text;
    EXPECT_EQ(s, c.style) << c.text;
  }
  Graphics::TextPosition p = Graphics::Right;
  std::istringstream bad("Sideways");
  ::operator>>(bad, p);
  EXPECT_TRUE(bad.fail());
  std::ostringstream os;
  ::operator<<(os, Graphics::BelowLeft);
  EXPECT_EQ(os.str(), "BelowLeft");
}

#pragma once
// Process-wide drawing settings: the drawing enumerations, the default line
// style and width every drawing starts from, the dash spacing (stipple
// factor), the home angles of 3-D windows, and the command-line options that
// set the line width and the dash spacing.
#include <cstdint>

// X11's headers (reached through some of FLTK's) define Above and Below as
// macros; the text positions below use the same words.
#ifdef Above
#undef Above
#endif
#ifdef Below
#undef Below
#endif

namespace CLI {
class App;
}

namespace plenar {

class Graphics {
public:
  enum LineStyle : std::int32_t { Solid, Dashed, DotDashed, Dotted, SquareDots, BigSquares, FillBelow };
  enum LineWidth : std::int32_t { Thin, Medium, Thick, Fat };
  enum TextPosition : std::int32_t { Right, Left, Center, Above, Below, AboveRight, AboveLeft, BelowRight, BelowLeft };

  static LineStyle& default_linestyle();
  static LineWidth& default_linewidth();
  static double& default_stipple_factor();
  static double& home_angle_x();
  static double& home_angle_y();

  // Declares "--line-width,--linewidth" and "--stipple"; sets the line width
  // to Medium and the stipple factor to 3 as it does so.
  static void options(CLI::App& app);
};

// Starts the graphics layer: the widget layer with the title of the root frame.
bool initGraphics(const char* title);

}  // namespace plenar

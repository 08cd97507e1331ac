#pragma once
// Debug drawing through command lines.
//
// Computations that are being debugged draw marks into the plot windows by
// composing the lines "Point", "Polyline", "Text" and "Arrow" from words and
// numbers and running them through the parser (without echo), the same way
// as any other action. The name tables turn the words of those lines
// (colours, line styles, line widths, text positions, arrow forms; upper
// case, compared exactly) into the toolkit's values; an unknown word throws
// std::out_of_range.

#include <map>
#include <string>
#include <vector>

#include "doral/Color.h"
#include "doral/Graphics.h"
#include "graphutil/FlexibleArrow.h"
#include "numerics/basics/FixedVector.h"

class GraphDebug {
public:
  using Vec = VecMat::FixedVector<double, 2>;

  static std::map<std::string, plenar::Graphics::LineStyle> const& lineStyle_map();
  static std::map<std::string, plenar::Graphics::LineWidth> const& lineWidth_map();
  static std::map<std::string, plenar::Graphics::TextPosition> const& textPos_map();
  static std::map<std::string, plenar::ArrowForm> const& arrowForm_map();
  static std::map<std::string, plenar::Color> const& color_map();

  static plenar::Graphics::LineStyle getLineStyle(std::string const& word);
  static plenar::Graphics::LineWidth getLineWidth(std::string const& word);
  static plenar::Graphics::TextPosition getTextPosition(std::string const& word);
  static plenar::ArrowForm getArrowForm(std::string const& word);
  static plenar::Color getColor(std::string const& word);

  static std::string point_command_key() { return "Point"; }
  static std::string polyline_command_key() { return "Polyline"; }
  static std::string text_command_key() { return "Text"; }
  static std::string arrow_command_key() { return "Arrow"; }

  // Each runs "Buffering On", then its drawing line.
  static void draw_point(Vec const& p, std::string const& colour);
  static void draw_polyline(std::vector<Vec> const& points, std::string const& colour,
                            std::string const& style, std::string const& width);
  static void draw_text(std::string const& text, Vec const& p, double size,
                        std::string const& colour, std::string const& position);
  static void draw_arrow(Vec const& P, Vec const& V, std::string const& form, bool reversedHead,
                         bool forward, double L, double h, unsigned long n);
  static void draw_segment(Vec const& a, Vec const& b, std::string const& colour,
                           std::string const& style, std::string const& width);
  // "Erase" and "Delete Last".
  static void erase();
  static void delete_last();

  // The drawing lines themselves.
  static std::string point_line(Vec const& p, std::string const& colour);
  static std::string polyline_line(std::vector<Vec> const& points, std::string const& colour,
                                   std::string const& style, std::string const& width);
  static std::string text_line(std::string const& text, Vec const& p, double size,
                               std::string const& colour, std::string const& position);
  static std::string arrow_line(Vec const& P, Vec const& V, std::string const& form,
                                bool reversedHead, bool forward, double L, double h,
                                unsigned long n);
};

/*
 * Draws debugging pictures by writing command lines as text and running them through
 * CommandLineHook, so a runner must be installed before any drawing call. Each draw method turns
 * buffering on, has the matching line method compose the text, and runs it. The line methods only
 * build strings and can be used without a parser. The maps and getters go the other way, from the
 * words in such a line to the library's values; the drawing side passes its words on without
 * looking them up.
 */
#include "results/GraphDebug.h"

#include <sstream>

#include "results/CommandLineHook.h"

namespace {

// The line is not echoed to standard output but is shown on the info line, and the output is
// flushed. The result of parseLine is ignored, so a caller does not learn whether a command ran.
void run(std::string const& line) { CommandLineHook::parseLine(line, false, true); }

}  // namespace

std::map<std::string, plenar::Graphics::LineStyle> const& GraphDebug::lineStyle_map() {
  using G = plenar::Graphics;
  // Built on the first call and kept until the process ends, so the returned reference stays
  // valid. The keys are matched exactly, including upper case and underscores.
  static std::map<std::string, G::LineStyle> const m = {
      {"SOLID", G::Solid},          {"DASHED", G::Dashed},           {"DOT_DASHED", G::DotDashed},
      {"DOTTED", G::Dotted},        {"SQUARE_DOTS", G::SquareDots},  {"BIG_SQUARES", G::BigSquares},
      {"FILL_BELOW", G::FillBelow}};
  return m;
}

std::map<std::string, plenar::Graphics::LineWidth> const& GraphDebug::lineWidth_map() {
  using G = plenar::Graphics;
  static std::map<std::string, G::LineWidth> const m = {
      {"THIN", G::Thin}, {"MEDIUM", G::Medium}, {"THICK", G::Thick}, {"FAT", G::Fat}};
  return m;
}

std::map<std::string, plenar::Graphics::TextPosition> const& GraphDebug::textPos_map() {
  using G = plenar::Graphics;
  // Diagonal positions name the vertical part first, as in ABOVE_RIGHT; RIGHT_ABOVE would not be
  // found.
  static std::map<std::string, G::TextPosition> const m = {
      {"RIGHT", G::Right},           {"LEFT", G::Left},           {"CENTER", G::Center},
      {"ABOVE", G::Above},           {"BELOW", G::Below},         {"ABOVE_RIGHT", G::AboveRight},
      {"ABOVE_LEFT", G::AboveLeft},  {"BELOW_RIGHT", G::BelowRight}, {"BELOW_LEFT", G::BelowLeft}};
  return m;
}

std::map<std::string, plenar::ArrowForm> const& GraphDebug::arrowForm_map() {
  using A = plenar::ArrowForm;
  static std::map<std::string, A> const m = {{"ONLY_SHAFT", A::ONLY_SHAFT},
                                             {"SINGLE_ARROW_HEAD", A::SINGLE_ARROW_HEAD},
                                             {"DOUBLE_ARROW_HEAD", A::DOUBLE_ARROW_HEAD},
                                             {"ONLY_ARROW_HEAD", A::ONLY_ARROW_HEAD},
                                             {"SPIRAL", A::SPIRAL}};
  return m;
}

std::map<std::string, plenar::Color> const& GraphDebug::color_map() {
  // Each key is spelled like its Color constant, so a new colour needs one entry here before
  // getColor can find it.
  static std::map<std::string, plenar::Color> const m = {
      {"BACKGROUND", plenar::Color::BACKGROUND},
      {"FOREGROUND", plenar::Color::FOREGROUND},
      {"RED", plenar::Color::RED},
      {"GREEN", plenar::Color::GREEN},
      {"BLUE", plenar::Color::BLUE},
      {"CYAN", plenar::Color::CYAN},
      {"MAGENTA", plenar::Color::MAGENTA},
      {"YELLOW", plenar::Color::YELLOW},
      {"CRIMSON", plenar::Color::CRIMSON},
      {"DARKRED", plenar::Color::DARKRED},
      {"DARKSALMON", plenar::Color::DARKSALMON},
      {"FIREBRICK", plenar::Color::FIREBRICK},
      {"INDIANRED", plenar::Color::INDIANRED},
      {"LIGHTCORAL", plenar::Color::LIGHTCORAL},
      {"LIGHTSALMON", plenar::Color::LIGHTSALMON},
      {"MAROON", plenar::Color::MAROON},
      {"SALMON", plenar::Color::SALMON},
      {"DARKGREEN", plenar::Color::DARKGREEN},
      {"FORESTGREEN", plenar::Color::FORESTGREEN},
      {"LIGHTGREEN", plenar::Color::LIGHTGREEN},
      {"LIME", plenar::Color::LIME},
      {"LIMEGREEN", plenar::Color::LIMEGREEN},
      {"MEDIUMSEAGREEN", plenar::Color::MEDIUMSEAGREEN},
      {"OLIVE", plenar::Color::OLIVE},
      {"PALEGREEN", plenar::Color::PALEGREEN},
      {"SEAGREEN", plenar::Color::SEAGREEN},
      {"CORNFLOWERBLUE", plenar::Color::CORNFLOWERBLUE},
      {"DARKBLUE", plenar::Color::DARKBLUE},
      {"DEEPSKYBLUE", plenar::Color::DEEPSKYBLUE},
      {"DODGERBLUE", plenar::Color::DODGERBLUE},
      {"MEDIUMBLUE", plenar::Color::MEDIUMBLUE},
      {"MEDIUMSLATEBLUE", plenar::Color::MEDIUMSLATEBLUE},
      {"ROYALBLUE", plenar::Color::ROYALBLUE},
      {"SLATEBLUE", plenar::Color::SLATEBLUE},
      {"STEELBLUE", plenar::Color::STEELBLUE},
      {"AQUAMARINE", plenar::Color::AQUAMARINE},
      {"DARKCYAN", plenar::Color::DARKCYAN},
      {"TEAL", plenar::Color::TEAL},
      {"TURQUOISE", plenar::Color::TURQUOISE},
      {"DARKMAGENTA", plenar::Color::DARKMAGENTA},
      {"DARKVIOLET", plenar::Color::DARKVIOLET},
      {"MEDIUMORCHID", plenar::Color::MEDIUMORCHID},
      {"VIOLET", plenar::Color::VIOLET},
      {"DARKKHAKI", plenar::Color::DARKKHAKI},
      {"GOLDEN", plenar::Color::GOLDEN},
      {"KHAKI", plenar::Color::KHAKI},
      {"PALEGOLDENROD", plenar::Color::PALEGOLDENROD},
      {"CORAL", plenar::Color::CORAL},
      {"DARKORANGE", plenar::Color::DARKORANGE},
      {"ORANGE", plenar::Color::ORANGE},
      {"ORANGERED", plenar::Color::ORANGERED},
      {"TOMATO", plenar::Color::TOMATO},
      {"BROWN", plenar::Color::BROWN},
      {"CHOCOLATE", plenar::Color::CHOCOLATE},
      {"PERU", plenar::Color::PERU},
      {"SADDLEBROWN", plenar::Color::SADDLEBROWN},
      {"SANDYBROWN", plenar::Color::SANDYBROWN},
      {"BLACK", plenar::Color::BLACK},
      {"DARKGRAY", plenar::Color::DARKGRAY},
      {"DIMGRAY", plenar::Color::DIMGRAY},
      {"GRAY", plenar::Color::GRAY},
      {"SILVER", plenar::Color::SILVER},
      {"WHITE", plenar::Color::WHITE},
  };
  return m;
}

plenar::Graphics::LineStyle GraphDebug::getLineStyle(std::string const& word) {
  // at() throws std::out_of_range for a word that is not in the map, so an unknown or lower-case
  // word never turns into a default value. The other getters do the same.
  return lineStyle_map().at(word);
}
plenar::Graphics::LineWidth GraphDebug::getLineWidth(std::string const& word) {
  return lineWidth_map().at(word);
}
plenar::Graphics::TextPosition GraphDebug::getTextPosition(std::string const& word) {
  return textPos_map().at(word);
}
plenar::ArrowForm GraphDebug::getArrowForm(std::string const& word) {
  return arrowForm_map().at(word);
}
plenar::Color GraphDebug::getColor(std::string const& word) { return color_map().at(word); }

// Fields are separated by single blanks after the key and a colon: the point (0.5, 2) in RED gives
// the key followed by ": 0.5 2 RED".
std::string GraphDebug::point_line(Vec const& p, std::string const& colour) {
  std::ostringstream os;
  os << point_command_key() << ": " << p[0] << ' ' << p[1] << ' ' << colour;
  return os.str();
}

std::string GraphDebug::polyline_line(std::vector<Vec> const& points, std::string const& colour,
                                      std::string const& style, std::string const& width) {
  std::ostringstream os;
  // The number of points goes first, so that a reader can tell where the coordinates end and the
  // colour begins. The points (0, 0) and (1, 2) with RED, SOLID and THIN give ": 2 0 0 1 2 RED
  // SOLID THIN" after the key.
  os << polyline_command_key() << ": " << points.size() << ' ';
  // Each pair ends with a blank, which also separates the last one from the colour. An empty list
  // writes the count 0 and goes straight on to the colour.
  for (Vec const& p : points) os << p[0] << ' ' << p[1] << ' ';
  os << colour << ' ' << style << ' ' << width;
  return os.str();
}

std::string GraphDebug::text_line(std::string const& text, Vec const& p, double size,
                                  std::string const& colour, std::string const& position) {
  std::ostringstream os;
  // The text moves from first argument to last field, since it may contain blanks while the fields
  // before it are single words or numbers. The size is written with the stream's default six
  // significant digits, so 1.23456789 becomes 1.23457.
  os << text_command_key() << ": " << p[0] << ' ' << p[1] << ' ' << size << ' ' << colour << ' '
     << position << ' ' << text;
  return os.str();
}

std::string GraphDebug::arrow_line(Vec const& P, Vec const& V, std::string const& form,
                                   bool reversedHead, bool forward, double L, double h,
                                   unsigned long n) {
  std::ostringstream os;
  // The fields keep the order of the arguments, with the two flags as 1 or 0. P = (0, 0), V = (1,
  // 0), ONLY_SHAFT, reversedHead false, forward true, L = 0.5, h = 0.1 and n = 3 give ": 0 0 1 0
  // ONLY_SHAFT 0 1 0.5 0.1 3" after the key.
  os << arrow_command_key() << ": " << P[0] << ' ' << P[1] << ' ' << V[0] << ' ' << V[1] << ' '
     << form << ' ' << (reversedHead ? 1 : 0) << ' ' << (forward ? 1 : 0) << ' ' << L << ' ' << h
     << ' ' << n;
  return os.str();
}

void GraphDebug::draw_point(Vec const& p, std::string const& colour) {
  // Buffering is switched on by a command of its own before the drawing line, and nothing here
  // switches it off again. Without an installed runner this first call throws, so the drawing line
  // is not reached.
  run("Buffering On");
  run(point_line(p, colour));
}

void GraphDebug::draw_polyline(std::vector<Vec> const& points, std::string const& colour,
                               std::string const& style, std::string const& width) {
  run("Buffering On");
  run(polyline_line(points, colour, style, width));
}

void GraphDebug::draw_text(std::string const& text, Vec const& p, double size,
                           std::string const& colour, std::string const& position) {
  run("Buffering On");
  run(text_line(text, p, size, colour, position));
}

void GraphDebug::draw_arrow(Vec const& P, Vec const& V, std::string const& form, bool reversedHead,
                            bool forward, double L, double h, unsigned long n) {
  run("Buffering On");
  run(arrow_line(P, V, form, reversedHead, forward, L, h, n));
}

void GraphDebug::draw_segment(Vec const& a, Vec const& b, std::string const& colour,
                              std::string const& style, std::string const& width) {
  // A segment has no command of its own: it is sent as a polyline whose count is 2.
  draw_polyline({a, b}, colour, style, width);
}

// Unlike the draw methods, this and delete_last send their command alone and leave the buffering
// setting as it is.
void GraphDebug::erase() { run("Erase"); }

void GraphDebug::delete_last() { run("Delete Last"); }

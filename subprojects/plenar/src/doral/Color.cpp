/*
 * Defines the named colours, the arithmetic on colours and their text form. Each name is a
 * constant in the unnamed namespace plus a public reference bound to it, so a new colour needs
 * both and a declaration in the class. Output has the single form "c r g b", while input also
 * takes letter codes, which are looked up among the named colours and may then be dimmed.
 * Components are not clamped anywhere here, neither when computed nor when read.
 */
#include "Color.h"

#include <cctype>
#include <istream>
#include <ostream>

namespace plenar {

namespace {

// A colour given by its 0-255 components, stored divided by 255.
constexpr Color rgb(int r, int g, int b) { return Color(float(r) / 255.0f, float(g) / 255.0f, float(b) / 255.0f, 1.0f); }

// The named colours are constant-initialised, so that they are valid before
// any dynamic initialisation of any library runs. KHAKI keeps its green of
// 130, which files written with it rely on.
constexpr Color white_ = rgb(255, 255, 255);
// Each component becomes a fraction of 255, here 192 / 255, or about 0.753, and alpha is 1.
constexpr Color silver_ = rgb(192, 192, 192);
constexpr Color gray_ = rgb(128, 128, 128);
constexpr Color dimgray_ = rgb(105, 105, 105);
// Lighter than gray_ in spite of its name: 169 against 128.
constexpr Color darkgray_ = rgb(169, 169, 169);
constexpr Color black_ = rgb(0, 0, 0);
constexpr Color sandybrown_ = rgb(244, 164, 96);
constexpr Color saddlebrown_ = rgb(139, 69, 19);
constexpr Color peru_ = rgb(205, 133, 63);
constexpr Color chocolate_ = rgb(210, 105, 30);
constexpr Color brown_ = rgb(165, 42, 42);
constexpr Color tomato_ = rgb(255, 99, 71);
constexpr Color orangered_ = rgb(255, 69, 0);
constexpr Color orange_ = rgb(255, 165, 0);
constexpr Color darkorange_ = rgb(255, 140, 0);
constexpr Color coral_ = rgb(255, 127, 80);
constexpr Color palegoldenrod_ = rgb(238, 232, 170);
constexpr Color khaki_ = rgb(240, 130, 140);
constexpr Color golden_ = rgb(255, 215, 0);
constexpr Color darkkhaki_ = rgb(189, 183, 107);
constexpr Color violet_ = rgb(238, 130, 238);
constexpr Color mediumorchid_ = rgb(186, 85, 211);
constexpr Color darkviolet_ = rgb(148, 0, 211);
constexpr Color darkmagenta_ = rgb(139, 0, 139);
constexpr Color turquoise_ = rgb(64, 224, 208);
constexpr Color teal_ = rgb(0, 128, 128);
constexpr Color darkcyan_ = rgb(0, 139, 139);
constexpr Color aquamarine_ = rgb(127, 255, 212);
constexpr Color steelblue_ = rgb(70, 130, 180);
constexpr Color slateblue_ = rgb(106, 90, 205);
constexpr Color royalblue_ = rgb(65, 105, 225);
constexpr Color mediumslateblue_ = rgb(123, 104, 238);
constexpr Color mediumblue_ = rgb(0, 0, 205);
constexpr Color dodgerblue_ = rgb(30, 144, 255);
constexpr Color deepskyblue_ = rgb(0, 191, 255);
constexpr Color darkblue_ = rgb(0, 0, 139);
constexpr Color cornflowerblue_ = rgb(100, 149, 237);
constexpr Color seagreen_ = rgb(46, 139, 87);
constexpr Color palegreen_ = rgb(152, 251, 152);
constexpr Color olive_ = rgb(128, 128, 0);
constexpr Color mediumseagreen_ = rgb(60, 179, 113);
constexpr Color limegreen_ = rgb(50, 205, 50);
// The green of full strength; green_ below has only 128, about 0.502.
constexpr Color lime_ = rgb(0, 255, 0);
constexpr Color lightgreen_ = rgb(144, 238, 144);
constexpr Color forestgreen_ = rgb(34, 139, 34);
constexpr Color darkgreen_ = rgb(0, 100, 0);
constexpr Color salmon_ = rgb(250, 128, 114);
constexpr Color maroon_ = rgb(128, 0, 0);
constexpr Color lightsalmon_ = rgb(255, 160, 122);
constexpr Color lightcoral_ = rgb(240, 128, 128);
constexpr Color indianred_ = rgb(205, 92, 92);
constexpr Color firebrick_ = rgb(178, 34, 34);
constexpr Color darksalmon_ = rgb(233, 150, 122);
constexpr Color darkred_ = rgb(139, 0, 0);
constexpr Color crimson_ = rgb(220, 20, 60);
constexpr Color yellow_ = rgb(255, 255, 0);
constexpr Color magenta_ = rgb(255, 0, 255);
constexpr Color cyan_ = rgb(0, 255, 255);
constexpr Color blue_ = rgb(0, 0, 255);
constexpr Color green_ = rgb(0, 128, 0);
constexpr Color red_ = rgb(255, 0, 0);
// The same value as white_, so operator== cannot tell the two apart; likewise background_ and
// black_.
constexpr Color foreground_ = rgb(255, 255, 255);
constexpr Color background_ = rgb(0, 0, 0);

}  // namespace

// Binding a reference to a constant in static storage is itself constant initialisation, so these
// names can be used as early as the objects they refer to.
const Color& Color::WHITE = white_;
const Color& Color::SILVER = silver_;
const Color& Color::GRAY = gray_;
const Color& Color::DIMGRAY = dimgray_;
const Color& Color::DARKGRAY = darkgray_;
const Color& Color::BLACK = black_;
const Color& Color::SANDYBROWN = sandybrown_;
const Color& Color::SADDLEBROWN = saddlebrown_;
const Color& Color::PERU = peru_;
const Color& Color::CHOCOLATE = chocolate_;
const Color& Color::BROWN = brown_;
const Color& Color::TOMATO = tomato_;
const Color& Color::ORANGERED = orangered_;
const Color& Color::ORANGE = orange_;
const Color& Color::DARKORANGE = darkorange_;
const Color& Color::CORAL = coral_;
const Color& Color::PALEGOLDENROD = palegoldenrod_;
const Color& Color::KHAKI = khaki_;
const Color& Color::GOLDEN = golden_;
const Color& Color::DARKKHAKI = darkkhaki_;
const Color& Color::VIOLET = violet_;
const Color& Color::MEDIUMORCHID = mediumorchid_;
const Color& Color::DARKVIOLET = darkviolet_;
const Color& Color::DARKMAGENTA = darkmagenta_;
const Color& Color::TURQUOISE = turquoise_;
const Color& Color::TEAL = teal_;
const Color& Color::DARKCYAN = darkcyan_;
const Color& Color::AQUAMARINE = aquamarine_;
const Color& Color::STEELBLUE = steelblue_;
const Color& Color::SLATEBLUE = slateblue_;
const Color& Color::ROYALBLUE = royalblue_;
const Color& Color::MEDIUMSLATEBLUE = mediumslateblue_;
const Color& Color::MEDIUMBLUE = mediumblue_;
const Color& Color::DODGERBLUE = dodgerblue_;
const Color& Color::DEEPSKYBLUE = deepskyblue_;
const Color& Color::DARKBLUE = darkblue_;
const Color& Color::CORNFLOWERBLUE = cornflowerblue_;
const Color& Color::SEAGREEN = seagreen_;
const Color& Color::PALEGREEN = palegreen_;
const Color& Color::OLIVE = olive_;
const Color& Color::MEDIUMSEAGREEN = mediumseagreen_;
const Color& Color::LIMEGREEN = limegreen_;
const Color& Color::LIME = lime_;
const Color& Color::LIGHTGREEN = lightgreen_;
const Color& Color::FORESTGREEN = forestgreen_;
const Color& Color::DARKGREEN = darkgreen_;
const Color& Color::SALMON = salmon_;
const Color& Color::MAROON = maroon_;
const Color& Color::LIGHTSALMON = lightsalmon_;
const Color& Color::LIGHTCORAL = lightcoral_;
const Color& Color::INDIANRED = indianred_;
const Color& Color::FIREBRICK = firebrick_;
const Color& Color::DARKSALMON = darksalmon_;
const Color& Color::DARKRED = darkred_;
const Color& Color::CRIMSON = crimson_;
const Color& Color::YELLOW = yellow_;
const Color& Color::MAGENTA = magenta_;
const Color& Color::CYAN = cyan_;
const Color& Color::BLUE = blue_;
const Color& Color::GREEN = green_;
const Color& Color::RED = red_;
const Color& Color::FOREGROUND = foreground_;
const Color& Color::BACKGROUND = background_;

// Alpha is scaled as well: red dimmed by 0.5 is (0.5, 0, 0, 0.5), not an opaque dark red.
Color Color::dimmed(Color c, float f) { return Color(c.r * f, c.g * f, c.b * f, c.a * f); }

// t = 0 gives from and t = 1 gives to; a t outside that range extrapolates. From black to white, t
// = 0.25 gives 0.25 in red, green and blue, with alpha staying 1.
Color Color::interpolated(Color from, Color to, float t) {
  const float s = 1.0f - t;
  return Color(s * from.r + t * to.r, s * from.g + t * to.g, s * from.b + t * to.b, s * from.a + t * to.a);
}

// The numbers take the precision set on the stream. With the usual six digits 128 / 255 is written
// as 0.501961, so a colour read back may differ slightly from the one written.
std::ostream& operator<<(std::ostream& os, const Color& c) { return os << "c " << c.r << ' ' << c.g << ' ' << c.b; }

std::istream& operator>>(std::istream& is, Color& color) {
  char letter = 0;
  // Leading white space is skipped; when no character is left, the colour keeps its old value.
  if (!(is >> letter)) return is;
  if (letter == 'c') {
    // Locals keep a half-read triple out of the colour: if any number fails, the whole colour
    // becomes the foreground and the stream stays failed.
    float r = 0, g = 0, b = 0;
    is >> r >> g >> b;
    // fail() rather than !good(), because a last number that ends at the end of the stream sets
    // only eofbit and is still valid.
    if (is.fail()) {
      color = Color::FOREGROUND;
    } else {
      // Alpha is left as the caller had it, since the text does not carry one.
      color.r = r;
      color.g = g;
      color.b = b;
    }
    return is;
  }
  // Has to come before the switch, where a B alone means blue. The peek leaves the next character
  // in place, so "B0.5" still reaches the dimming below. The background returns at once and takes
  // no factor.
  if (letter == 'B' && is.peek() == 'G') {
    is.get();
    color = Color::BACKGROUND;
    return is;
  }
  Color named = Color::FOREGROUND;
  switch (letter) {
    case 'F':
      // Drops the second letter of "FG" without comparing it, so that in "FG0.5" the factor is
      // next in the stream.
      is.get();
      break;
    case 'B':
      named = Color::BLUE;
      break;
    case 'C':
      named = Color::CYAN;
      break;
    case 'G':
      named = Color::GREEN;
      break;
    case 'M':
      named = Color::MAGENTA;
      break;
    case 'R':
      named = Color::RED;
      break;
    case 'Y':
      named = Color::YELLOW;
      break;
    // An unknown letter counts as the foreground colour and does not by itself fail the stream.
    default:
      break;
  }
  color = named;
  // Reached in a failed state when an F was the last character and get() found nothing to drop.
  if (!is) return is;
  // A blank or the end of the stream means there is no factor. Without this test the extraction
  // below would skip the blank in "R 12" and take the 12, which belongs to the next field, as a
  // factor.
  const int next = is.peek();
  if (next == std::char_traits<char>::eof() || std::isspace(next)) return is;
  // A dimming factor written directly after the letter. When it cannot be
  // read the stream fails and the colour stays undimmed.
  float factor = 1.0f;
  if (is >> factor) color = Color::dimmed(color, factor);
  return is;
}

}  // namespace plenar

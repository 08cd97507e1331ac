/*
 * Turns a picked point into a comma-joined list of sign types. make() snaps the point to a vertex
 * of the correspondence, collects the points paired with that vertex and stores their type names
 * as text. info() then shows that stored text at the end point, so it reflects the last make().
 */
#include "extension/ExtensionSigns.h"

#include <iterator>
#include <set>
#include <sstream>

#include "helia/ErrorLines.h"
#include "plenar/Text.h"
#include "settings/EnumIO.h"

void ExtensionSigns::make() {
  // Cleared before the validity test, so a failed make() leaves an empty text, not the earlier
  // result.
  text_.clear();
  auto const& correspondence = extension_.correspondence();
  found_ = correspondence.isValid();
  if (!found_) {
    ErrorLines::warning("ExtensionSigns::make(): the extension has no correspondence to classify (it is not made)\n");
    return;
  }
  bool const side = sense_ == Sense::Forward;
  using Corresp = Correspondence<2, ClassShockPoint<2>>;
  Corresp::Iterator it{};
  double t = 0.0;
  double const d = side ? correspondence.closest_left_point(startingPoint_, it, t)
                        : correspondence.closest_right_point(startingPoint_, it, t);
  // t is the position within the segment at it: 0.7 moves on to the segment's end, while exactly
  // 0.5 stays at its start.
  Corresp::Iterator const vertex = t > 0.5 ? std::next(it) : it;
  // The picked point itself is overwritten, so a second make() starts from the snapped vertex.
  startingPoint_ = Corresp::point(vertex, side);
  std::list<Corresp::Iterator> points;
  correspondence.corresponding_iterators(startingPoint_, d, side, points);
  // The set both sorts and removes repeats: types B, A, B come out as "A, B".
  std::set<std::string> names;
  for (auto const& p : points) {
    std::ostringstream os;
    os << p->viscSignsType_;
    names.insert(os.str());
  }
  for (auto const& n : names) {
    if (!text_.empty()) text_ += ", ";
    text_ += n;
  }
}

std::string const& ExtensionSigns::name() const {
  static std::string const n = "Extension Signs";
  return n;
}

plenar::GeomObj ExtensionSigns::info(plenar::Space const& space) const {
  if (!found_) return plenar::GeomObj();
  plenar::Text text(space, text_, plenar::Text::defaultSize(), bestTextPosition());
  text.origin(0) = endingPoint_[0];
  text.origin(1) = endingPoint_[1];
  return text;
}

/*
 * Packs the points of the lines end to end into one array per kind and notes, after each line, the
 * running number of points, so a line covers the indices from the previous end (0 for the first)
 * up to but excluding its own. make() checks each integer against its narrow field before casting
 * and gives null on the first misfit, which lets restore() widen the fields back without loss.
 */
#include "loci/StoredLocusPoints.h"

#include <utility>

namespace {

template <class Line>
std::size_t countPoints(std::list<Line> const& lines) {
  std::size_t n = 0;
  for (auto const& l : lines) n += l.size();
  return n;
}

// The comparison is by value across signedness, so a negative number fails an unsigned Narrow
// instead of wrapping: for std::uint8_t, 255 fits, while 256 and -1 do not.
template <class Narrow, class Wide>
bool fits(Wide v) {
  return std::in_range<Narrow>(v);
}

}  // namespace

std::shared_ptr<StoredLocusPoints const> StoredLocusPoints::make(ClassLines const& classified,
                                                                 ContourLines const& contour) {
  auto s = std::make_shared<StoredLocusPoints>();
  std::size_t const nc = countPoints(classified), nu = countPoints(contour);
  // The line ends are running counts that never exceed these totals, so this one test covers the
  // casts of the ends below.
  if (!fits<std::uint32_t>(nc) || !fits<std::uint32_t>(nu)) return nullptr;
  s->classified_.reserve(nc);
  s->classifiedEnds_.reserve(classified.size());
  for (auto const& line : classified) {
    for (ClassPoint<2> const& p : line) {
      auto const type = static_cast<std::int64_t>(p.viscSignsType_);
      if (p.signs_.size() != signCount || !fits<std::uint8_t>(type)) return nullptr;
      Classified c{p.coords_, p.shockSpeed_, p.spectrum_, {}, static_cast<std::uint8_t>(type)};
      for (std::size_t k = 0; k < signCount; ++k) c.signs[k] = p.signs_[k];
      s->classified_.push_back(c);
    }
    // Lines of 3, 0 and 2 points give the ends 3, 3, 5; an empty line repeats the previous end and
    // so comes back as an empty line.
    s->classifiedEnds_.push_back(static_cast<std::uint32_t>(s->classified_.size()));
  }
  s->contour_.reserve(nu);
  s->contourEnds_.reserve(contour.size());
  for (auto const& line : contour) {
    for (ConsPoint<2> const& p : line) {
      if (!fits<std::uint32_t>(p.soln) || !fits<std::int32_t>(p.dir) || !fits<std::uint32_t>(p.cube[0]) ||
          !fits<std::uint32_t>(p.cube[1]))
        return nullptr;
      s->contour_.push_back({p.coords_, static_cast<std::uint32_t>(p.soln), static_cast<std::int32_t>(p.dir),
                             {static_cast<std::uint32_t>(p.cube[0]), static_cast<std::uint32_t>(p.cube[1])}});
    }
    s->contourEnds_.push_back(static_cast<std::uint32_t>(s->contour_.size()));
  }
  return s;
}

void StoredLocusPoints::restore(ClassLines& classified, ContourLines& contour) const {
  classified.clear();
  std::size_t begin = 0;
  for (std::uint32_t end : classifiedEnds_) {
    auto& line = classified.emplace_back();
    for (std::size_t i = begin; i < end; ++i) {
      Classified const& c = classified_[i];
      ClassPoint<2>& p = line.emplace_back(c.coords, c.shockSpeed);
      p.spectrum_ = c.spectrum;
      p.viscSignsType_ = static_cast<ViscSignsType>(c.type);
      p.signs_.assign(c.signs.data(), signCount);
    }
    begin = end;
  }
  contour.clear();
  begin = 0;
  for (std::uint32_t end : contourEnds_) {
    auto& line = contour.emplace_back();
    for (std::size_t i = begin; i < end; ++i) {
      Contour const& c = contour_[i];
      ConsPoint<2>& p = line.emplace_back();
      p.coords_ = c.coords;
      p.soln = c.soln;
      p.dir = c.dir;
      p.cube[0] = c.cube[0];
      p.cube[1] = c.cube[1];
    }
    begin = end;
  }
}

// Counts capacity rather than size, since that is what the arrays occupy; the object itself is not
// included.
std::size_t StoredLocusPoints::bytes() const {
  return classified_.capacity() * sizeof(Classified) + contour_.capacity() * sizeof(Contour) +
         (classifiedEnds_.capacity() + contourEnds_.capacity()) * sizeof(std::uint32_t);
}

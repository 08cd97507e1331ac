#pragma once
// The points of a stored classified Hugoniot locus in compact form.
//
// A stored copy of a locus is read rarely (a search, a save, a replay) but
// kept for the whole run. As lists, its points cost some 230 bytes each: a
// classified point (coordinates, speed, four complex eigenvalues, type and
// a sign string) in a list node of its own, and the contour point it came
// from in another. Here they are two contiguous arrays of 96 and 32 bytes a
// point, with the ends of the lines, written in one pass and restored
// exactly, value for value, into the lists.
//
// make() gives nothing when a point does not fit (a sign string of other
// than four characters, a type or grid index beyond the narrow fields): the
// caller then keeps the lists.
#include <array>
#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <vector>

#include "numerics/basics/EigenProblem.h"
#include "numerics/basics/FixedVector.h"
#include "numerics/conslaw/ClassPoint.h"
#include "numerics/conslaw/ConsPoint.h"

class StoredLocusPoints {
public:
  using ClassLines = std::list<std::list<ClassPoint<2>>>;
  using ContourLines = std::list<std::list<ConsPoint<2>>>;

  static std::shared_ptr<StoredLocusPoints const> make(ClassLines const& classified, ContourLines const& contour);

  // Replaces both lists by the stored lines.
  void restore(ClassLines& classified, ContourLines& contour) const;

  // The bytes the arrays hold.
  std::size_t bytes() const;

private:
  static constexpr std::size_t signCount = 4;
  struct Classified {
    VecMat::FixedVector<double, 2> coords;
    double shockSpeed;
    std::array<Eigenvalue, 4> spectrum;
    std::array<char, signCount> signs;
    std::uint8_t type;
  };
  struct Contour {
    VecMat::FixedVector<double, 2> coords;
    std::uint32_t soln;
    std::int32_t dir;
    std::array<std::uint32_t, 2> cube;
  };

  std::vector<Classified> classified_;
  std::vector<std::uint32_t> classifiedEnds_;
  std::vector<Contour> contour_;
  std::vector<std::uint32_t> contourEnds_;
};

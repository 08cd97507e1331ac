#pragma once
// A bond: a segment between two points. Made by reading its record, by
// copying and as an image.
#include "ColorState.h"
#include "Point.h"

namespace plenar {

class ActualBond : public ActualGeomObj {
public:
  explicit ActualBond(const Space& space);
  ActualBond(const Space& space, std::istream& is);

  std::shared_ptr<ActualGeomObj> image(const Map& map) const override;
  void draw(Prims& prims) const override;
  std::optional<double> distance(const std::vector<double>& point, const Map& map) const override;
  void find_nearest(const std::vector<double>& point, const Map& map, Nearest& nearest) override;
  void obscure() override { colors_.obscure(); }
  void reveal() override { colors_.reveal(); }
  void print(std::ostream& os) const override;
  std::string name() const override { return "Bond"; }

  // The first end, then the second.
  const std::vector<double>& coords() const { return coords_; }
  const ColorState& colors() const { return colors_; }

private:

  ColorState colors_;
  std::vector<double> coords_;
};

class Bond : public GeomObj {
public:
  Bond(const Space& space, std::istream& is);
  Bond(const Map& map, const Bond& b);

  double length() const;
  Point midpoint() const;
  // (1 - t) first end + t second end, for any t.
  Point interpolant(double t) const;

  ActualBond* actual_bond() { return body<ActualBond>(); }
  const ActualBond* actual_bond() const { return body<ActualBond>(); }
  void make_copy() { own<ActualBond>(); }
};

}  // namespace plenar

#pragma once
// A geometric object that is either one point (drawn as a marker) or the
// segment between two points (drawn as a line), in the scene library's
// handle and body scheme: the handle shares its body and makes it private
// before every change.
//
// Text form: "#PointLine", the colour, the saved colour, the colour-set
// flag and the is-line flag (as words), a line end, then the coordinates
// separated by blanks and a line end.

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "doral/Color.h"
#include "plenar/ColorState.h"
#include "plenar/GeomObj.h"

namespace plenar {

class ActualPointLine : public ActualGeomObj {
public:
  ActualPointLine(Space const& space, bool isLine);
  // Reads the text form after its tag; std::logic_error "faulty input
  // format" when the stream fails.
  ActualPointLine(Space const& space, std::istream& is);

  std::shared_ptr<ActualGeomObj> image(Map const& map) const override;
  void draw(Prims& prims) const override;
  void obscure() override;
  void reveal() override;
  void print(std::ostream& os) const override;
  std::string name() const override { return "PointLine"; }

  ColorState colors_;
  std::vector<double> coords_;
  bool isLine_;
};

class PointLine : public GeomObj {
public:
  PointLine(Space const& space, bool isLine);
  PointLine(Space const& space, std::istream& is);
  PointLine(Map const& map, PointLine const& other);

  // Coordinate i (of the first point, then of the second); std::out_of_range
  // "range violation" beyond the coordinates held.
  double& operator[](std::size_t i);
  ActualPointLine& actual_pointLine();
  ActualPointLine const& actual_pointLine() const;
};

}  // namespace plenar

#pragma once
// The picture of an object in a window whose last map is affine and changes
// with the window's range (the scaling of a plot, the shear of a work area):
// the object's image before that map is kept, and the map is applied as a
// matrix while it is drawn. A change of the map then needs no new image, and
// the drawing cache replays the list of the image, which keeps its content.
//
// Kinds whose drawing is not affine in their points (the barbs of an arrow,
// the labels of axes, the fill below a line, kinds not known here) are
// mapped point by point when they are drawn, once for each matrix.
// Records, distances and nearest points are those of the image through the
// map, as if the map had been applied when the picture was made (a nearest
// point set found has no coordinates to edit: they are not the window's).
#include "GeomObj.h"

#include <array>

namespace plenar {

class ActualDrawnThrough : public ActualGeomObj {
public:
  // image: in the map's domain; the map must outlive the body.
  ActualDrawnThrough(const Map& map, GeomObj image);

  std::shared_ptr<ActualGeomObj> image(const Map& map) const override;
  void draw(Prims& prims) const override;
  std::optional<double> distance(const std::vector<double>& point, const Map& map) const override;
  void find_nearest(const std::vector<double>& point, const Map& map, Nearest& nearest) override;
  void obscure() override;
  void reveal() override;
  void print(std::ostream& os) const override;
  void debug_print(std::ostream& os) const override;
  std::string name() const override;

  // The image before the map, and the image through the map as it is now.
  const GeomObj& unmapped() const { return image_; }
  GeomObj mapped() const;
  // Whether the image's drawing goes through the map's matrix (else its
  // points are mapped).
  bool drawsThroughMatrix() const;

private:
  const Map& map_;
  GeomObj image_;
  bool affineDrawing_;
  // The last image mapped point by point, and the matrix it was mapped with.
  mutable GeomObj mappedImage_;
  mutable std::array<double, 16> mappedWith_{};
};

class DrawnThrough : public GeomObj {
public:
  DrawnThrough(const Map& map, const GeomObj& image);

  ActualDrawnThrough* actual_drawn_through() { return body<ActualDrawnThrough>(); }
  const ActualDrawnThrough* actual_drawn_through() const { return body<ActualDrawnThrough>(); }
};

}  // namespace plenar

#pragma once
// Geometric objects: value handles (`GeomObj` and one handle class per kind)
// over shared polymorphic bodies (`ActualGeomObj` and one body class per
// kind, named with the prefix Actual). Copying a handle shares the body; a
// handle that is about to change its body first gives itself a private copy
// when the body is shared (copy on write). Hiding, showing and the attribute
// list act on the shared body.
#include "Attribute.h"
#include "Space.h"

#include <iosfwd>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace plenar {

class Map;
class Nearest;
class Prims;

class ActualGeomObj {
public:
  explicit ActualGeomObj(Space space);
  ActualGeomObj(const ActualGeomObj&) = default;
  ActualGeomObj& operator=(const ActualGeomObj&) = delete;
  virtual ~ActualGeomObj() = default;

  // A new body of the same kind in the range space of the map; throws
  // std::domain_error "incompatible map domain" when the map does not start
  // in this object's space.
  virtual std::shared_ptr<ActualGeomObj> image(const Map& map) const = 0;
  virtual void draw(Prims& prims) const = 0;
  // Distance from a point of the map's range to the image of this object;
  // none by default.
  virtual std::optional<double> distance(const std::vector<double>& point, const Map& map) const;
  // Not found by default.
  virtual void find_nearest(const std::vector<double>& point, const Map& map, Nearest& nearest);
  virtual void obscure() = 0;
  virtual void reveal() = 0;
  // The object's record in the scene text.
  virtual void print(std::ostream& os) const = 0;
  virtual void debug_print(std::ostream& os) const;
  virtual std::string name() const;

  // The attribute list inside a point-set record: nothing when empty, else a
  // blank, the count, and a blank and the text of each attribute.
  void print_attributes(std::ostream& os) const;
  // Reads a count and that many attributes, replacing the list. A missing
  // count leaves the list as it is; a negative count or one above
  // MAX_READ_ATTRIBUTES() fails the stream and leaves the list as it is.
  void read_attributes(std::istream& is);

  const Space& space() const { return space_; }
  std::vector<Attribute>& attributes() { return attributes_; }
  const std::vector<Attribute>& attributes() const { return attributes_; }

protected:
  void check_domain(const Map& map) const;

private:
  Space space_;
  std::vector<Attribute> attributes_;
};

class GeomObj {
public:
  GeomObj() = default;
  GeomObj(std::shared_ptr<ActualGeomObj> actual);
  // The image of obj under the map, with a copy of obj's attributes; a
  // handle without a body has an image without a body.
  GeomObj(const Map& map, const GeomObj& obj);
  GeomObj(const GeomObj&) = default;
  GeomObj(GeomObj&&) = default;
  GeomObj& operator=(const GeomObj&) = default;
  GeomObj& operator=(GeomObj&&) = default;
  virtual ~GeomObj() = default;

  // Records this handle as the object of the search, then lets the body
  // search. A handle without a body is not found.
  virtual void find_nearest(const std::vector<double>& point, const Map& map, Nearest& nearest);

  // The body's space, or the null space (with a warning) without a body.
  const Space& space() const;
  // Default line style and width, the attributes in order, then the body.
  void draw(Prims& prims) const;
  void obscure();
  void reveal();
  void print(std::ostream& os) const;
  void debug_print(std::ostream& os) const;
  // The body's attribute list, shared with every handle of the body.
  std::vector<Attribute>& attributes();

  const std::shared_ptr<ActualGeomObj>& actual() const { return actual_; }
  bool empty() const { return actual_ == nullptr; }
  // Whether two handles share one body.
  bool same_body(const GeomObj& other) const { return actual_ == other.actual_; }

protected:
  // Copy on write: a shared body is replaced by a private copy of it.
  template <class Body>
  Body& own() {
    if (actual_.use_count() > 1) actual_ = std::make_shared<Body>(static_cast<const Body&>(*actual_));
    return static_cast<Body&>(*actual_);
  }
  template <class Body>
  Body* body() const {
    return dynamic_cast<Body*>(actual_.get());
  }

  std::shared_ptr<ActualGeomObj> actual_;
};

// Handles are equal when they share one body; they are ordered by the
// address of their bodies.
bool operator==(const GeomObj& a, const GeomObj& b);
bool operator<(const GeomObj& a, const GeomObj& b);

// The scene-text forms of a run of coordinates: the numbers separated by
// blanks (no line break), and reading exactly n numbers.
void write_coords(std::ostream& os, std::span<const double> coords);

// Draws the object as GeomObj::draw does, except that in a scene (and in
// the scenes within it) each run of consecutive solid polylines of one
// width is drawn as one collection of lines: the same picture in one draw,
// kept in one list of the drawing cache (thinned as LineThinning says).
// For targets with the cache on.
void draw_lines_together(Prims& prims, const GeomObj& obj);
std::vector<double> read_coords(std::istream& is, std::size_t n);

}  // namespace plenar

/*
 * Builds the immutable data behind Space handles from values or from a stream, and compares and
 * writes spaces. What operator<< writes is what the stream constructor reads back, once the caller
 * has consumed the tag.
 */
#include "Space.h"

#include "ReadLimits.h"

#include <istream>
#include <ostream>

namespace plenar {

ActualSpace::ActualSpace(std::string name, unsigned dim) : name_(std::move(name)), dim_(dim) {}

ActualSpace::ActualSpace(std::istream& is) {
  long long dim = 0;
  is >> dim;
  if (!is) return;
  if (dim < 0 || static_cast<unsigned long long>(dim) > MAX_SPACE_DIMENSION()) {
    is.setstate(std::ios::failbit);
    return;
  }
  is.get();  // the blank between the dimension and the name
  std::string name;
  std::getline(is, name);
  // Reaching the end of the file while reading the name clears good() too, so a name without its
  // closing newline is not taken over.
  if (!is.good()) return;
  dim_ = static_cast<std::uint32_t>(dim);
  name_ = std::move(name);
}

Space::Space(std::string name, unsigned dim) : actual_(std::make_shared<ActualSpace>(std::move(name), dim)) {}

Space::Space(std::shared_ptr<const ActualSpace> actual) : actual_(std::move(actual)) {}

const Space& Space::null() {
  static const Space space("null", 0);
  return space;
}

bool operator==(const Space& a, const Space& b) { return a.dim() == b.dim() && a.name() == b.name(); }

std::ostream& operator<<(std::ostream& os, const Space& space) {
  return os << "#Space " << space.dim() << ' ' << space.name() << '\n';
}

}  // namespace plenar

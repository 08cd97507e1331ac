/*
 * Keeps pairs of object handles in the order they were added and finds them by a linear scan over
 * body identity. Lookups run from the front and removal runs from the back, so with repeated
 * sources they can pick different pairs.
 */
#include "Pairing.h"

#include "Scene.h"

#include <stdexcept>

namespace plenar {

void Pairing::add(const GeomObj& source, const GeomObj& image) { pairs_.emplace_back(source, image); }

GeomObj Pairing::image(const GeomObj& source) const {
  for (const auto& [s, i] : pairs_)
    if (s.same_body(source)) return i;
  throw std::logic_error("preimage not found");
}

std::optional<GeomObj> Pairing::find(const GeomObj& source) const {
  for (const auto& [s, i] : pairs_)
    if (s.same_body(source)) return i;
  return std::nullopt;
}

GeomObj Pairing::preimage(const GeomObj& image) const {
  for (const auto& [s, i] : pairs_)
    if (i.same_body(image)) return s;
  throw std::logic_error("image not found");
}

GeomObj Pairing::del_last(const GeomObj& source) {
  for (auto it = pairs_.end(); it != pairs_.begin();) {
    // Stepped back before use, because end() itself refers to no pair.
    --it;
    if (it->first.same_body(source)) {
      // Copied out first, since erase destroys the pair that holds it.
      GeomObj image = it->second;
      pairs_.erase(it);
      return image;
    }
  }
  throw std::logic_error("preimage not found");
}

void Pairing::join(const Scene& sources, const Scene& images) {
  const std::list<GeomObj>& s = sources.list();
  const std::list<GeomObj>& i = images.list();
  if (i.size() < s.size()) throw std::logic_error("Pairing::join: fewer images than sources");
  auto image = i.begin();
  for (const GeomObj& source : s) pairs_.emplace_back(source, *image++);
}

// The list nodes are relinked without copying a handle, which leaves other empty; other must be a
// different object.
void Pairing::append(Pairing& other) { pairs_.splice(pairs_.end(), other.pairs_); }

}  // namespace plenar

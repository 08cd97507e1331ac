#pragma once
// The pairs (source object, image) by which a scene link finds the images of
// its source objects again. Objects are recognised by the identity of their
// bodies, not by equal contents.
#include "GeomObj.h"

#include <list>
#include <optional>
#include <utility>

namespace plenar {

class Scene;

class Pairing {
public:
  void add(const GeomObj& source, const GeomObj& image);
  // The image of the first pair whose source has source's body;
  // std::logic_error "preimage not found" when there is none.
  GeomObj image(const GeomObj& source) const;
  // The image of the first pair whose source has source's body, or nothing.
  std::optional<GeomObj> find(const GeomObj& source) const;
  // The source of the first pair whose image has image's body;
  // std::logic_error "image not found" when there is none.
  GeomObj preimage(const GeomObj& image) const;
  // Removes the last pair whose source has source's body and returns its
  // image; std::logic_error "preimage not found" (nothing removed) when
  // there is none.
  GeomObj del_last(const GeomObj& source);
  // Pairs the k-th object of sources with the k-th of images, for every
  // object of sources, in order; images must hold at least as many objects
  // (std::logic_error otherwise, nothing added).
  void join(const Scene& sources, const Scene& images);
  // Moves every pair of other to the end.
  void append(Pairing& other);
  void clear() { pairs_.clear(); }
  bool empty() const { return pairs_.empty(); }

  const std::list<std::pair<GeomObj, GeomObj>>& pairs() const { return pairs_; }

private:
  std::list<std::pair<GeomObj, GeomObj>> pairs_;
};

}  // namespace plenar

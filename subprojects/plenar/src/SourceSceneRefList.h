#pragma once
// A list of references to source scenes (not owned) on which one call acts
// on all of them, in the order given.
#include "SourceScene.h"

#include <functional>
#include <initializer_list>
#include <iosfwd>
#include <vector>

namespace plenar {

class SourceSceneRefList {
public:
  SourceSceneRefList() = default;
  SourceSceneRefList(SourceScene& scene);
  SourceSceneRefList(std::initializer_list<std::reference_wrapper<SourceScene>> scenes);
  SourceSceneRefList(std::vector<std::reference_wrapper<SourceScene>> scenes);

  void clear() const;
  void render() const;
  void swap_buffers() const;
  void double_buffering(Canvas::DoubleBuffering mode) const;
  // Each scene that is not empty drops its last object (and its images).
  void del_last() const;
  void debug_print(std::ostream& os) const;

  const std::vector<std::reference_wrapper<SourceScene>>& list() const { return list_; }

private:
  std::vector<std::reference_wrapper<SourceScene>> list_;
};

}  // namespace plenar

#pragma once
// Projection onto a plane: (p[i], p[j]).
#include "ProjectionMap.h"

namespace plenar {

class Proj2dMap : public ProjectionMap {
public:
  // The range must have dimension 2 (std::logic_error "inappropriate
  // dimension"); keep: whether the inverse leaves the other coordinates of
  // its output as they are.
  Proj2dMap(const Space& domain, const Space& range, std::uint64_t i, std::uint64_t j, bool keep);
};

}  // namespace plenar

#pragma once
// Projection onto a 3-D space: (p[i], p[j], p[k]).
#include "ProjectionMap.h"

namespace plenar {

class Proj3dMap : public ProjectionMap {
public:
  // The range must have dimension 3 (std::logic_error "inappropriate
  // dimension").
  Proj3dMap(const Space& domain, const Space& range, std::uint64_t i, std::uint64_t j, std::uint64_t k, bool keep);
};

}  // namespace plenar

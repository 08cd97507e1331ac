/*
 * Passes three indices on, in the order of the range's coordinates.
 */
#include "Proj3dMap.h"

namespace plenar {

Proj3dMap::Proj3dMap(const Space& domain, const Space& range, std::uint64_t i, std::uint64_t j, std::uint64_t k,
                     bool keep)
    : ProjectionMap(domain, range, {i, j, k}, keep) {}

}  // namespace plenar

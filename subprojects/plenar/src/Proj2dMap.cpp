/*
 * Passes two indices on; ProjectionMap does the checking and mapping.
 */
#include "Proj2dMap.h"

namespace plenar {

Proj2dMap::Proj2dMap(const Space& domain, const Space& range, std::uint64_t i, std::uint64_t j, bool keep)
    : ProjectionMap(domain, range, {i, j}, keep) {}

}  // namespace plenar

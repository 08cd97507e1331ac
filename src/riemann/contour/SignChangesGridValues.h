#pragma once
// The sign-change scan whose grid map comes from cached grid values: a
// mapping of the P values of a node (for instance the Hugoniot function
// from the cached accumulation and flux) gives the node's value. The
// requested groups are refreshed first, when they are out of date.
#include <cstddef>
#include <list>

#include "concept/Mapping.h"
#include "riemann/contour/SignChangesBasic.h"
#include "riemann/expression/GridValues.h"

template <std::size_t N, std::size_t P>
class SignChangesGridValues : public SignChangesBasic<N> {
public:
  // Scans the grid of the grid values.
  SignChangesGridValues(GridValues<N, P>& gridValues, Mapping<P, 1> const& mapping,
                        std::list<GridValuesGroup> groups, Exclusion<N> const& exclusion)
      : SignChangesBasic<N>(gridValues.grid(), exclusion),
        gridValues_(gridValues),
        mapping_(mapping),
        groups_(std::move(groups)) {}

protected:
  void fillGridMap() override { this->gridMap_.fill(gridValues_, mapping_, groups_); }

private:
  GridValues<N, P>& gridValues_;
  Mapping<P, 1> const& mapping_;
  std::list<GridValuesGroup> groups_;
};

extern template class SignChangesGridValues<2, 16>;

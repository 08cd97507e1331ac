#pragma once
// The zero curve of a jet with N - 1 components over a grid, as a list of
// polylines. A sign-change scan lists the candidate cubes (in parallel),
// one cell solver is solved in each listed cube, its edges are joined
// inside the cube, and at the end the pieces are joined across
// neighbouring cubes. Everything happens in the constructor. The scan runs
// in parallel; the cells too when the jet may be evaluated by several
// threads at once (Cells::Concurrent: the scan of a jet evaluates it so
// already), each run of cells into its own list, the lists joined in the
// order of the cubes: the pieces are the same for any number of threads.
// The joining across cubes stays on the calling thread.
//
// The cubes of a scan are counted from the grid's first node; the points
// carry them with the grid's offsets added, so that their coordinates are
// the grid's global coordinates and the joining sees global indices.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <vector>

#include "concept/Jet.h"
#include "numerics/basics/Grid.h"
#include "numerics/conslaw/ConsPoint.h"
#include "riemann/contour/Exclusion.h"
#include "riemann/contour/HyperCube.h"
#include "riemann/contour/SignChangesBasic.h"
#include "riemann/expression/GridValues.h"
#include "settings/NumericsEnums.h"

template <std::size_t N>
class ContourBasic {
public:
  using Polyline = std::list<ConsPoint<N>>;
  using Polylines = std::list<Polyline>;
  using Cube = typename Grid<N>::Cube;
  using DVecN = VecMat::FixedVector<double, N>;

  // Whether the cells may be solved by several threads at once.
  enum class Cells { OnCallingThread, Concurrent };

  // Values of the points of a contour computed while its cells are solved
  // by a team, on the thread that solves them, found again after the
  // joining by the point's coordinates (joining moves no point). The
  // function must give the value of a point from its coordinates alone.
  // Cells solved on the calling thread leave every value to be computed
  // when it is asked for.
  class PointValues {
  public:
    using Function = std::function<DVecN(DVecN const&)>;
    // costNs: the estimated work of one value (nanoseconds).
    PointValues(Function f, double costNs) : f_(std::move(f)), costNs_(costNs) {}
    // The value of the point with these coordinates (a point of the
    // contour); a point not seen gets f of its coordinates now.
    DVecN operator()(DVecN const& x) const;

  private:
    friend class ContourBasic;
    struct Entry {
      std::uint64_t key[N];
      DVecN value;
      bool used = false;
    };
    // Enters the points of the pieces of one run of cells.
    void compute(Polylines const& pieces, std::vector<Entry>& out) const;
    // Makes the table from the entries of every run.
    void table(std::vector<std::vector<Entry>>& runs);
    std::size_t home(std::uint64_t const (&key)[N]) const;
    Function f_;
    double costNs_;
    std::vector<Entry> table_;
    unsigned shift_ = 64;
  };

  // The curve type and parallel mode are accepted and not read. A null scan
  // gives an empty contour. With `values`, the values of every point are
  // computed in the cell phase.
  ContourBasic(Jet<N, N - 1> const& jet, std::unique_ptr<SignChangesBasic<N>> scan, CurveType, ParallelMode,
               Cells cells = Cells::OnCallingThread, PointValues* values = nullptr);
  ContourBasic(Jet<N, N - 1> const& jet, Grid<N> const& grid, Exclusion<N> const& exclusion, CurveType type,
               ParallelMode mode);
  // The cubes chosen from cached grid values through a mapping of the node
  // vectors (the requested groups refreshed first); the cells are still
  // solved with the jet. 2-D only.
  template <std::size_t P>
  ContourBasic(Jet<N, N - 1> const& jet, GridValues<N, P>& gridValues, Mapping<P, 1> const& mapping,
               std::list<GridValuesGroup> groups, Exclusion<N> const& exclusion, CurveType type, ParallelMode mode);

  // Writes the real corner coordinates of the cube (global indices, the
  // grid's offsets included) into the cell solver.
  static void fill_vertices(HyperCube<N, N - 1>& hcube, Grid<N> const& grid, Cube const& cube);
  // Solves each listed cube (global indices) with the jet, joins its edges
  // inside the cube, appends them to `polylines` and at the end joins the
  // pieces across neighbouring cubes of the grid.
  static void assemble(Jet<N, N - 1> const& jet, Grid<N> const& grid, std::list<Cube> const& cubes,
                       Polylines& polylines, Cells cells = Cells::OnCallingThread, PointValues* values = nullptr);
  // The first part of assemble: the pieces of each cube, not yet joined
  // across cubes.
  static void cellPieces(Jet<N, N - 1> const& jet, Grid<N> const& grid, std::list<Cube> const& cubes,
                         Polylines& polylines, Cells cells = Cells::OnCallingThread, PointValues* values = nullptr);
  // The estimated work of one cell (nanoseconds): the cell solver's
  // simplices, each some microsecond of jet values and solving.
  static constexpr double cellCostNs = 600.0 * static_cast<double>(HyperCube<N, N - 1>::NS);

  Polylines const& polylines() const { return polylines_; }
  Polylines& polylines() { return polylines_; }

private:
  Jet<N, N - 1> const& jet_;
  Polylines polylines_;
};

extern template class ContourBasic<2>;
extern template ContourBasic<2>::ContourBasic(Jet<2, 1> const&, GridValues<2, 16>&, Mapping<16, 1> const&,
                                              std::list<GridValuesGroup>, Exclusion<2> const&, CurveType,
                                              ParallelMode);
extern template class ContourBasic<3>;
extern template class ContourBasic<4>;

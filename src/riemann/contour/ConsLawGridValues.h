#pragma once
// The quantities of a conservation law cached at every node of the state
// grid, in groups that are refreshed only when asked for and out of date:
//
//   0 .. N-1                 the state u (the node's coordinates)  AccumFlux
//   N .. 2N-1                accumulation G(u)                     AccumFlux
//   2N .. 3N-1               flux F(u)                             AccumFlux
//   3N .. 3N+N^2-1           DG(u), in the matrix's storage order  JacAccumFlux
//   3N+N^2 .. 3N+2N^2-1      DF(u), likewise                       JacAccumFlux
//   3N+2N^2 .. 4N+2N^2-1     characteristic speeds, ascending      CharSpeeds
//
// so P = N (2N + 4) values per node, 16 for N = 2. The speeds are the real
// parts of the roots lambda of det(DF - lambda DG) = 0.
//
// Each group is stored in its own array, made when a refresh first computes
// the group: a run that only computes Hugoniot loci keeps the 3N values of
// AccumFlux per node and nothing more.
//
// A group is out of date after the grid or a flux parameter changed. What
// the next refresh computes is its update code:
//   0 nothing, 1 zeroth order (G, F), 2 zeroth and first order,
//   3 the speeds from the cached Jacobians (the law is not evaluated),
//   4 zeroth order, first order and the speeds.
#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

#include "numerics/conslaw/ConsLaw.h"
#include "riemann/expression/GridValues.h"

template <std::size_t N>
class ConsLawGridValues : public GridValues<N, N*(2 * N + 4)> {
public:
  static constexpr std::size_t P = N * (2 * N + 4);
  using BaseGridValues = GridValues<N, P>;
  using typename BaseGridValues::DVecN;
  using typename BaseGridValues::DVecP;
  using typename BaseGridValues::Request;
  using DMat = VecMat::FixedMatrix<double, N, N>;

  // Copies the law's current flux parameters.
  ConsLawGridValues(ConsLaw<N> const& law, Grid<N> const& grid, Publisher& workArea);

  void getGroupValues(DVecN const& x, DVecP& values) const override;
  bool needsUpdate(Request request) override;

  // The slots of the groups, in the order AccumFlux, JacAccumFlux, CharSpeeds.
  enum SlotIndex : std::size_t { AccumFluxSlot, JacAccumFluxSlot, CharSpeedsSlot };

  std::uint64_t update_code() const { return update_code_; }
  // Whether a group is out of date (a group never set reads false).
  bool groupNeedsUpdate(GridValuesGroup g) const;

  // Writers and readers of one node vector.
  static void fill_zeroth_order(DVecP& v, DVecN const& u, DVecN const& G, DVecN const& F) {
    for (std::size_t i = 0; i < N; ++i) {
      v[i] = u[i];
      v[N + i] = G[i];
      v[2 * N + i] = F[i];
    }
  }
  static void fill_first_order(DVecP& v, DMat const& DG, DMat const& DF) {
    for (std::size_t k = 0; k < N * N; ++k) {
      v[3 * N + k] = DG.data()[k];
      v[3 * N + N * N + k] = DF.data()[k];
    }
  }
  static void fill_char_speeds(DVecP& v, DMat const& DG, DMat const& DF);
  static void get_zeroth_order(DVecP const& v, DVecN& G, DVecN& F) {
    for (std::size_t i = 0; i < N; ++i) {
      G[i] = v[N + i];
      F[i] = v[2 * N + i];
    }
  }
  static void get_first_order(DVecP const& v, DMat& DG, DMat& DF) {
    for (std::size_t k = 0; k < N * N; ++k) {
      DG.data()[k] = v[3 * N + k];
      DF.data()[k] = v[3 * N + N * N + k];
    }
  }

protected:
  std::vector<std::size_t> refreshedSlots() const override;
  bool refreshComputes() const override { return update_code_ != 0; }
  // Only the speeds from the cached Jacobians read the node vector.
  bool refreshReadsValues() const override { return update_code_ == 3; }
  // Measured with the three-phase law: the values some 25 ns a node, with
  // the Jacobians some 60, the speeds some 40 more.
  double nodeCostNs() const override {
    static constexpr double byCode[] = {0.0, 25.0, 60.0, 40.0, 100.0};
    return update_code_ < 5 ? byCode[update_code_] : 0.0;
  }

private:
  ConsLaw<N> const& law_;
  Grid<N> const& grid_;
  std::vector<double> fluxParams_;
  std::map<GridValuesGroup, bool> groupNeedsUpdate_;
  std::uint64_t update_code_ = 0;
};

extern template class ConsLawGridValues<2>;

/*
 * A refresh works in two stages joined by update_code_: needsUpdate turns the request and the
 * out-of-date flags into a code, and getGroupValues does that code's work for one node.
 * refreshedSlots names the arrays the same code writes, so a change to the codes must be made in
 * all three. needsUpdate has to run first, since the code otherwise remains from the previous
 * request.
 */
#include "riemann/contour/ConsLawGridValues.h"

#include <algorithm>
#include <array>

#include "helia/Debug.h"
#include "helia/loguru.h"
#include "numerics/basics/EigenProblem.h"
#include "riemann/RiemannChannels.h"

template <std::size_t N>
ConsLawGridValues<N>::ConsLawGridValues(ConsLaw<N> const& law, Grid<N> const& grid, Publisher& workArea)
    : BaseGridValues(grid, workArea), law_(law), grid_(grid) {
  auto const params = law_.fluxParams();
  // A snapshot that needsUpdate compares with the law's current parameters to detect a change.
  fluxParams_.assign(params.begin(), params.end());
  // Each pair is an offset and a length; for N = 2 they are {0, 6}, {6, 8} and {14, 2}, covering
  // all 16 values.
  this->setSlots({{0, 3 * N}, {3 * N, 2 * N * N}, {3 * N + 2 * N * N, N}});
}

template <std::size_t N>
std::vector<std::size_t> ConsLawGridValues<N>::refreshedSlots() const {
  switch (update_code_) {
    case 1:
      return {AccumFluxSlot};
    case 2:
      return {AccumFluxSlot, JacAccumFluxSlot};
    // The cached Jacobians are read here but not rewritten, so their slot is not listed.
    case 3:
      return {CharSpeedsSlot};
    case 4:
      return {AccumFluxSlot, JacAccumFluxSlot, CharSpeedsSlot};
    default:
      return {};
  }
}

template <std::size_t N>
bool ConsLawGridValues<N>::groupNeedsUpdate(GridValuesGroup g) const {
  // find leaves the map unchanged, where operator[] would insert a missing group and could not be
  // used in a const method.
  auto const it = groupNeedsUpdate_.find(g);
  return it != groupNeedsUpdate_.end() && it->second;
}

template <std::size_t N>
bool ConsLawGridValues<N>::needsUpdate(Request request) {
  bool const debug = Debug::debugging(RiemannChannels::gridValues);
  LOG_SCOPE_IF(debug, "ConsLawGridValues::needsUpdate");
  bool changed = BaseGridValues::needsUpdate(request);
  LOG_IF_S(debug && changed) << "BaseGridValues::needsUpdate() returned true\n";
  auto const current = law_.fluxParams();
  std::size_t const n = std::min(fluxParams_.size(), current.size());
  if (!changed)
    for (std::size_t i = 0; i < n; ++i)
      if (!(fluxParams_[i] == current[i])) {  // a NaN never equals
        changed = true;
        LOG_IF_S(debug) << "a ConsLaw flux param has changed\n";
        break;
      }
  // Taken even when the grid had already changed; otherwise the next call would report the same
  // parameter change again. A NaN parameter still marks every group out of date at each call.
  std::copy_n(current.begin(), n, fluxParams_.begin());
  // Groups not asked for now keep their flag and are computed when a later request names them.
  if (changed)
    for (auto g : {GridValuesGroup::AccumFlux, GridValuesGroup::JacAccumFlux, GridValuesGroup::CharSpeeds})
      groupNeedsUpdate_[g] = true;

  auto asked = [&](GridValuesGroup g) { return std::find(request.begin(), request.end(), g) != request.end(); };
  update_code_ = 0;
  if (asked(GridValuesGroup::AccumFlux) && groupNeedsUpdate_[GridValuesGroup::AccumFlux]) {
    update_code_ = 1;
    groupNeedsUpdate_[GridValuesGroup::AccumFlux] = false;
  }
  // Evaluating the Jacobians also yields G and F, so code 2 replaces code 1 and clears both flags,
  // even if AccumFlux was not asked for.
  if (asked(GridValuesGroup::JacAccumFlux) && groupNeedsUpdate_[GridValuesGroup::JacAccumFlux]) {
    update_code_ = 2;
    groupNeedsUpdate_[GridValuesGroup::AccumFlux] = false;
    groupNeedsUpdate_[GridValuesGroup::JacAccumFlux] = false;
  }
  if (asked(GridValuesGroup::CharSpeeds) && groupNeedsUpdate_[GridValuesGroup::CharSpeeds]) {
    // The speeds alone come from the cached Jacobians; when those are not
    // current, everything is computed.
    bool const stale =
        groupNeedsUpdate_[GridValuesGroup::AccumFlux] || groupNeedsUpdate_[GridValuesGroup::JacAccumFlux];
    // The code is tested as well as the flags because the steps above have already cleared theirs.
    // If all three groups are asked for after a change, stale is false, but the Jacobians are
    // still to be computed in this refresh, so the code must be 4 and not 3.
    update_code_ = (update_code_ != 0 || stale) ? 4 : 3;
    groupNeedsUpdate_[GridValuesGroup::CharSpeeds] = false;
  }
  LOG_IF_S(debug) << "update_code_ = " << update_code_ << "\n";
  // Any nonempty request gives true, even with code 0; refreshComputes tells whether there is work
  // to do.
  return changed || !request.empty();
}

template <std::size_t N>
void ConsLawGridValues<N>::fill_char_speeds(DVecP& v, DMat const& DG, DMat const& DF) {
  static_assert(N == 2, "the characteristic speeds are computed for 2 x 2 systems");
  std::array<Eigenvalue, 2> pair;
  // DF comes first, as in det(DF - lambda DG) = 0. Only real parts are kept, so a complex pair
  // stores the same number twice.
  EigenProblem<2>().find_eigenvalues(DF, DG, pair);
  v[3 * N + 2 * N * N] = pair[0].real;
  v[3 * N + 2 * N * N + 1] = pair[1].real;
}

template <std::size_t N>
void ConsLawGridValues<N>::getGroupValues(DVecN const& u, DVecP& v) const {
  DVecN G, F;
  DMat DG, DF;
  typename ConsLaw<N>::Hessians D2G, D2F;  // scratch, per call
  switch (update_code_) {
    case 1:
      // The last argument is the highest derivative order needed: 0 here, 1 where DG and DF are
      // stored too.
      law_.evaluate(G, DG, D2G, F, DF, D2F, u, 0);
      fill_zeroth_order(v, u, G, F);
      break;
    case 2:
      law_.evaluate(G, DG, D2G, F, DF, D2F, u, 1);
      fill_zeroth_order(v, u, G, F);
      fill_first_order(v, DG, DF);
      break;
    case 3:
      // Requires v to hold the node's stored Jacobians on entry, which is why refreshReadsValues
      // is true for this code.
      get_first_order(v, DG, DF);
      fill_char_speeds(v, DG, DF);
      break;
    case 4:
      law_.evaluate(G, DG, D2G, F, DF, D2F, u, 1);
      fill_zeroth_order(v, u, G, F);
      fill_first_order(v, DG, DF);
      fill_char_speeds(v, DG, DF);
      break;
    default:
      break;
  }
}

template class ConsLawGridValues<2>;

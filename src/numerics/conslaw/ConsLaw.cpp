/*
 * Copies a model's description into a law once, splits the model's parameter storage into two
 * adjacent runs with a setting over each, and supplies the fallbacks a concrete law may override.
 * The storage is viewed, not copied, so it must outlive the law, and a change of a value shows in
 * later evaluations. The batch evaluation is built on the law's own single-state evaluate. The
 * text dump goes through the public accessors alone.
 */
#include "numerics/conslaw/ConsLaw.h"

#include <iostream>
#include <stdexcept>
#include "helia/ErrorLines.h"

namespace {

// The run of `count` values from `offset` on, after checking that the
// model's storage holds it.
std::span<double> paramRun(std::span<double> params, std::size_t offset, std::size_t count) {
  // The check comes before subspan, whose behaviour is undefined when the run reaches past the
  // end. A run that ends exactly at the end passes, and so does an empty run, so a law without
  // viscosity parameters is accepted.
  if (offset + count > params.size())
    throw std::logic_error("ConsLaw: the parameter storage holds " + std::to_string(params.size()) +
                           " values, fewer than the " + std::to_string(offset + count) + " parameters named");
  return params.subspan(offset, count);
}

void writeList(std::ostream& os, std::vector<std::string> const& list) {
  for (auto const& s : list) os << s << ' ';
}

}  // namespace

// Members are initialised in the order of their declaration, which the runs rely on: params_ and
// the two counts, taken from the name lists, must be set before paramRun uses them. With 3 flux
// and 2 viscosity names the flux run covers values 0 to 2 and the viscosity run values 3 and 4; a
// storage of 4 values passes the first check and throws at the second. Each notifier likewise
// precedes the inserter and the JSON mirror built on it.
template <std::size_t N>
ConsLaw<N>::ConsLaw(ConsLawInit<N> const& init)
    : params_(init.paramsInit()), name_(init.nameInit()), type_(init.typeInit()),
      varNames_(init.varNamesInit()), speedName_(init.speedNameInit()), timeName_(init.timeNameInit()),
      paramNames_(init.paramNamesInit()), fluxParamNames_(init.fluxParamNamesInit()),
      viscParamNames_(init.viscParamNamesInit()), nFluxParams_(fluxParamNames_.size()),
      nViscParams_(viscParamNames_.size()), stateSpaceName_(init.stateSpaceNameInit()),
      paramSpaceName_(init.paramSpaceNameInit()), paramSpaceVarNames_(init.paramSpaceVarNamesInit()),
      paramMapPtr_(init.paramMapPtrInit()), leftWaveManSpaceName_(init.leftWaveManSpaceNameInit()),
      rightWaveManSpaceName_(init.rightWaveManSpaceNameInit()),
      state0VsSpeedSpaceName_(init.state0VsSpeedSpaceNameInit()),
      state1VsSpeedSpaceName_(init.state1VsSpeedSpaceNameInit()),
      charPath1SpaceName_(init.charPath1SpaceNameInit()), charPath2SpaceName_(init.charPath2SpaceNameInit()),
      isAccumulationTrivial_(init.isAccumulationTrivialInit()), max_order_(init.max_orderInit()),
      typicalState_(init.typicalStateInit()), typicalSpeed_(init.typicalSpeedInit()),
      fluxParamsNotifier_("Flux Params", paramRun(params_, 0, nFluxParams_), fluxParamNames_),
      fluxParamsInserter_(fluxParamsNotifier_), fluxParamsJSON_(fluxParamsNotifier_),
      viscParamsNotifier_("Viscosity Params", paramRun(params_, nFluxParams_, nViscParams_), viscParamNames_),
      viscParamsInserter_(viscParamsNotifier_), viscParamsJSON_(viscParamsNotifier_),
      viscosityMatrixType_(init.viscosityMatrixTypeDefaultInit()) {}

template <std::size_t N>
void ConsLaw<N>::hugoniotCoefficients(DVec const&, double&, double&, double&, double&, double&, double&,
                                      double&) const {
  ErrorLines::warning("StarShapedHugoniot::hugoniotCoefficients(): not implemented\n");
}

template <std::size_t N>
void ConsLaw<N>::evaluateStates(std::size_t count, double const* U, unsigned order, double* G, double* F, double* DG,
                                double* DF) const {
  DVec state;
  // The Hessians can stay outside the loop, uncleared, because nothing here copies them out, even
  // when order is 2.
  Hessians D2G, D2F;
  for (std::size_t j = 0; j < count; ++j) {
    // States lie one after the other: with N = 2, state j = 3 is read from U[6] and U[7].
    for (std::size_t i = 0; i < N; ++i) state[i] = U[j * N + i];
    // Cleared for every state: a law may leave entries it knows to vanish.
    DVec g, f;
    DMat dg, df;
    evaluate(g, dg, D2G, f, df, D2F, state, order);
    for (std::size_t i = 0; i < N; ++i) {
      G[j * N + i] = g[i];
      F[j * N + i] = f[i];
    }
    // At order 0 DG and DF are not touched, so the caller need not provide storage for them.
    // Otherwise each state takes N * N values, row by row: with N = 2, entry (1, 0) of state 3
    // goes to 3 * 4 + 1 * 2 + 0 = 14.
    if (order > 0)
      for (std::size_t i = 0; i < N; ++i)
        for (std::size_t k = 0; k < N; ++k) {
          DG[j * N * N + i * N + k] = dg(i, k);
          DF[j * N * N + i * N + k] = df(i, k);
        }
  }
}

// An empty body lets ConsLawParamsCheck call this on any law, whether or not its model restricts
// the parameters.
template <std::size_t N>
void ConsLaw<N>::check_params() const {}

template <std::size_t N>
std::ostream& operator<<(std::ostream& os, ConsLaw<N> const& law) {
  os << "#ConsLaw:\n";
  os << "name: " << law.name() << '\n';
  os << "type: " << law.type() << '\n';
  os << "varNames: ";
  writeList(os, law.varNames());
  os << '\n';
  os << "speedName: " << law.speedName() << '\n';
  os << "timeName: " << law.timeName() << '\n';
  os << "paramNames: ";
  writeList(os, law.paramNames());
  os << '\n';
  os << "fluxParams: ";
  for (double p : law.fluxParams()) os << p << ' ';
  os << '\n';
  os << "paramSpaceVarNames: ";
  writeList(os, law.paramSpaceVarNames());
  os << '\n';
  os << "viscParamNames: ";
  writeList(os, law.viscParamNames());
  os << '\n';
  os << "nFluxParams: " << law.nFluxParams() << '\n';
  os << "nViscParams: " << law.nViscParams() << '\n';
  os << "stateSpaceName: " << law.stateSpaceName() << '\n';
  os << "paramSpaceName: " << law.paramSpaceName() << '\n';
  os << "leftWaveManSpaceName: " << law.leftWaveManSpaceName() << '\n';
  os << "rightWaveManSpaceName: " << law.rightWaveManSpaceName() << '\n';
  os << "state0VsSpeedSpaceName: " << law.state0VsSpeedSpaceName() << '\n';
  os << "state1VsSpeedSpaceName: " << law.state1VsSpeedSpaceName() << '\n';
  os << "charPath1SpaceName: " << law.charPath1SpaceName() << '\n';
  os << "charPath2SpaceName: " << law.charPath2SpaceName() << '\n';
  os << "isAccumulationTrivial: " << (law.isAccumulationTrivial() ? 1 : 0) << '\n';
  os << "max_order: " << law.max_order() << '\n';
  os << "typicalState: " << law.typicalState() << '\n';
  os << "typicalSpeed: " << law.typicalSpeed() << '\n';
  // The full run, flux values first and then viscosity values; the viscosity values appear on this
  // line only.
  os << "#params: ";
  for (double p : law.params()) os << p << ' ';
  os << '\n';
  os << "viscosityMatrixType: " << law.viscosityMatrixType() << '\n';
  return os;
}

template class ConsLawInit<2>;
template class ConsLaw<2>;
// The three-component law behind the Hugoniot function of three components.
template class ConsLawInit<3>;
template class ConsLaw<3>;
// The dump is instantiated for two components only, so printing a ConsLaw<3> from another source
// needs a further instance here.
template std::ostream& operator<<(std::ostream&, ConsLaw<2> const&);

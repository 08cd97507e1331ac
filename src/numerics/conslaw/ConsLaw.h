#pragma once
// The conservation law G(U)_t + F(U)_x = (B(U) U_x)_x of a model: the
// interface through which every computation evaluates the accumulation G,
// the flux F and the viscosity matrix B with their derivatives.
//
// Shocks satisfy F(U) - F(U0) = s (G(U) - G(U0)); the characteristic speeds
// at U are the roots of det(DF - lambda DG) = 0. The evaluations are const
// and keep no state: OpenMP workers call them concurrently.
//
// The model's parameters stay in the model's storage; the law views them and
// exposes them as two settings, "Flux Params" (the first nFluxParams values)
// and "Viscosity Params" (the nViscParams values that follow), each with its
// journal writer and JSON mirror.
#include <cstddef>
#include <iosfwd>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "plenar/Map.h"
#include "numerics/basics/FixedVector.h"
#include "numerics/conslaw/ConsLawInit.h"
#include "settings/NumericsEnums.h"
#include "settings/Notifier.h"
#include "settings/NotifierInserter.h"
#include "settings/NotifierJSON.h"

template <std::size_t N>
class ConsLaw {
public:
  using DVec = VecMat::FixedVector<double, N>;
  using DMat = VecMat::FixedMatrix<double, N, N>;
  using Hessians = VecMat::FixedVector<DMat, N>;

  // Reads the initialisers in their order (throws std::logic_error when the
  // parameter storage is shorter than the flux and viscosity parameters
  // together) and builds the two parameter settings.
  explicit ConsLaw(ConsLawInit<N> const& init);
  ConsLaw(ConsLaw const&) = delete;
  ConsLaw& operator=(ConsLaw const&) = delete;
  virtual ~ConsLaw() = default;

  // Accumulation G and flux F at U; with order >= 1 their Jacobians (row i:
  // the derivatives of component i), with order 2 their Hessians (entry i:
  // the second derivatives of component i). Outputs above the order asked
  // for may be left untouched.
  virtual void evaluate(DVec& G, DMat& DG, Hessians& D2G, DVec& F, DMat& DF, Hessians& D2F, DVec const& U,
                        unsigned order) const = 0;
  // The viscosity matrix B at U; with order >= 1 its derivatives, entry i
  // holding those of row i: DB[i](j, k) = dB(i, j)/dU_k (the layout of the
  // flux's second derivatives, D2F[i](j, k) = dDF(i, j)/dU_k).
  virtual void evaluate(DMat& B, Hessians& DB, DVec const& U, unsigned order) const = 0;
  // G and F (order 0), or with DG and DF (order 1), at the `count` states
  // U + j N, j = 0 .. count - 1, such as the cells of a mesh: state j's
  // results at G + j N, F + j N, DG + j N^2 and DF + j N^2 (row-major). One
  // call for the batch: the default evaluates the states one by one into
  // cleared outputs; a law that overrides it writes the same values, bit
  // for bit, without a call per state.
  virtual void evaluateStates(std::size_t count, double const* U, unsigned order, double* G, double* F, double* DG,
                              double* DF) const;
  // Coefficients of the closed-form Hugoniot locus through U (star-shaped
  // loci): U + r(t)(cos t, sin t) with r = (c1 s^2 + c2 s c + c3 c^2) /
  // ((c4 s + c5 c) s^2 + (c6 s + c7 c) c^2), s = sin t, c = cos t. The
  // default warns and leaves the outputs unchanged.
  virtual void hugoniotCoefficients(DVec const& U, double& c1, double& c2, double& c3, double& c4, double& c5,
                                    double& c6, double& c7) const;
  // The model's checks of its current parameters; the default does nothing.
  virtual void check_params() const;

  // The flux parameters: the first nFluxParams values of params.
  std::span<double> fluxParams() const { return params_.first(nFluxParams_); }

  std::span<double> params() const { return params_; }
  std::string const& name() const { return name_; }
  ConsLawType type() const { return type_; }
  std::vector<std::string> const& varNames() const { return varNames_; }
  std::string const& speedName() const { return speedName_; }
  std::string const& timeName() const { return timeName_; }
  std::vector<std::string> const& paramNames() const { return paramNames_; }
  std::vector<std::string> const& fluxParamNames() const { return fluxParamNames_; }
  std::vector<std::string> const& viscParamNames() const { return viscParamNames_; }
  std::size_t nFluxParams() const { return nFluxParams_; }
  std::size_t nViscParams() const { return nViscParams_; }
  std::string const& stateSpaceName() const { return stateSpaceName_; }
  std::string const& paramSpaceName() const { return paramSpaceName_; }
  std::vector<std::string> const& paramSpaceVarNames() const { return paramSpaceVarNames_; }
  std::shared_ptr<plenar::Map> const& paramMapPtr() const { return paramMapPtr_; }
  std::string const& leftWaveManSpaceName() const { return leftWaveManSpaceName_; }
  std::string const& rightWaveManSpaceName() const { return rightWaveManSpaceName_; }
  std::string const& state0VsSpeedSpaceName() const { return state0VsSpeedSpaceName_; }
  std::string const& state1VsSpeedSpaceName() const { return state1VsSpeedSpaceName_; }
  std::string const& charPath1SpaceName() const { return charPath1SpaceName_; }
  std::string const& charPath2SpaceName() const { return charPath2SpaceName_; }
  bool isAccumulationTrivial() const { return isAccumulationTrivial_; }
  unsigned max_order() const { return max_order_; }
  DVec const& typicalState() const { return typicalState_; }
  double typicalSpeed() const { return typicalSpeed_; }
  ViscosityMatrixType viscosityMatrixType() const { return viscosityMatrixType_; }
  // The stored type itself, for the setting that watches it.
  ViscosityMatrixType& viscosityMatrixType() { return viscosityMatrixType_; }
  void viscosityMatrixType(ViscosityMatrixType t) { viscosityMatrixType_ = t; }

  // The two parameter settings. They are changed (and published) on the GUI
  // thread between computations, also by holders of a const law, whose
  // evaluations only read the parameter values.
  Notifier<double>& fluxParamsNotifier() const { return fluxParamsNotifier_; }
  Notifier<double>& viscParamsNotifier() const { return viscParamsNotifier_; }

private:
  std::span<double> params_;
  std::string name_;
  ConsLawType type_;
  std::vector<std::string> varNames_;
  std::string speedName_;
  std::string timeName_;
  std::vector<std::string> paramNames_;
  std::vector<std::string> fluxParamNames_;
  std::vector<std::string> viscParamNames_;
  std::size_t nFluxParams_;
  std::size_t nViscParams_;
  std::string stateSpaceName_;
  std::string paramSpaceName_;
  std::vector<std::string> paramSpaceVarNames_;
  std::shared_ptr<plenar::Map> paramMapPtr_;
  std::string leftWaveManSpaceName_;
  std::string rightWaveManSpaceName_;
  std::string state0VsSpeedSpaceName_;
  std::string state1VsSpeedSpaceName_;
  std::string charPath1SpaceName_;
  std::string charPath2SpaceName_;
  bool isAccumulationTrivial_;
  unsigned max_order_;
  DVec typicalState_;
  double typicalSpeed_;
  // Declared before their subscribers, which are destroyed first.
  mutable Notifier<double> fluxParamsNotifier_;
  NotifierInserter<double> fluxParamsInserter_;
  NotifierJSON<double> fluxParamsJSON_;
  mutable Notifier<double> viscParamsNotifier_;
  NotifierInserter<double> viscParamsInserter_;
  NotifierJSON<double> viscParamsJSON_;
  ViscosityMatrixType viscosityMatrixType_;
};

// G and F at U (order 0, the derivatives into scratch space).
template <std::size_t N>
void accumulationAndFlux(ConsLaw<N> const& law, VecMat::FixedVector<double, N> const& U,
                         VecMat::FixedVector<double, N>& G, VecMat::FixedVector<double, N>& F) {
  typename ConsLaw<N>::DMat DG, DF;
  typename ConsLaw<N>::Hessians D2G, D2F;
  law.evaluate(G, DG, D2G, F, DF, D2F, U, 0);
}

// The derivative along U_k of a Jacobian whose second derivatives are D2:
// entry (i, j) is d2 f_i / dU_k dU_j (the Hessians are symmetric).
template <std::size_t N>
VecMat::FixedMatrix<double, N, N> jacobianDerivative(VecMat::FixedVector<VecMat::FixedMatrix<double, N, N>, N> const& D2,
                                                     std::size_t k) {
  VecMat::FixedMatrix<double, N, N> m;
  for (std::size_t i = 0; i < N; ++i)
    for (std::size_t j = 0; j < N; ++j) m(i, j) = D2[i](k, j);
  return m;
}

// The dump: "#ConsLaw:" and one "key: value" line per member (lists as their
// elements each followed by a blank).
template <std::size_t N>
std::ostream& operator<<(std::ostream& os, ConsLaw<N> const& law);

extern template class ConsLaw<2>;
extern template class ConsLaw<3>;
extern template std::ostream& operator<<(std::ostream&, ConsLaw<2> const&);

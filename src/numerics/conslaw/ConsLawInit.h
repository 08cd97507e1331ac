#pragma once
// The constant description of a conservation law, handed over by the model.
//
// A model's law class derives first from its own initialiser class (derived
// from ConsLawInit<N>) and then from ConsLaw<N>; ConsLaw<N>'s constructor
// reads the initialisers once, in the order they are declared here (all but
// arclengthNameInit, which belongs to the model's own use).
#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "numerics/basics/FixedVector.h"
#include "settings/NumericsEnums.h"

namespace plenar {
class Map;
}

template <std::size_t N>
class ConsLawInit {
public:
  virtual ~ConsLawInit() = default;

  // All parameters in the model's storage: the flux parameters first, then
  // the viscosity parameters. The law keeps a view, not a copy.
  virtual std::span<double> paramsInit() const = 0;
  virtual std::string nameInit() const = 0;
  virtual ConsLawType typeInit() const = 0;
  virtual std::vector<std::string> const& varNamesInit() const = 0;
  virtual std::string speedNameInit() const = 0;
  virtual std::string timeNameInit() const = 0;
  virtual std::string arclengthNameInit() const = 0;
  virtual std::vector<std::string> paramNamesInit() const = 0;
  virtual std::vector<std::string> fluxParamNamesInit() const = 0;
  virtual std::vector<std::string> viscParamNamesInit() const = 0;
  virtual std::string stateSpaceNameInit() const = 0;
  virtual std::string paramSpaceNameInit() const = 0;
  virtual std::vector<std::string> paramSpaceVarNamesInit() const = 0;
  // From the space of the flux parameters to the plane of the parameter plot.
  virtual std::shared_ptr<plenar::Map> paramMapPtrInit() const = 0;
  virtual std::string leftWaveManSpaceNameInit() const = 0;
  virtual std::string rightWaveManSpaceNameInit() const = 0;
  virtual std::string state0VsSpeedSpaceNameInit() const = 0;
  virtual std::string state1VsSpeedSpaceNameInit() const = 0;
  virtual std::string charPath1SpaceNameInit() const = 0;
  virtual std::string charPath2SpaceNameInit() const = 0;
  // True when G(U) = U.
  virtual bool isAccumulationTrivialInit() const = 0;
  // The highest derivative order that evaluate supplies.
  virtual unsigned max_orderInit() const = 0;
  virtual VecMat::FixedVector<double, N> typicalStateInit() const = 0;
  virtual double typicalSpeedInit() const = 0;
  virtual ViscosityMatrixType viscosityMatrixTypeDefaultInit() const = 0;
};

extern template class ConsLawInit<2>;
extern template class ConsLawInit<3>;

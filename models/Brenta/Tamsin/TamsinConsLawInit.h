/*
 * Keeps each constant in a private member and returns it through an override of the ConsLawInit<2>
 * interface. TamsinConsLaw inherits this class ahead of ConsLaw<2>, so names, spaces and parameter
 * storage are complete before ConsLaw<2> is constructed from them. The descriptive members have no
 * setters, whereas the parameter values stay writable through the span of paramsInit().
 */
#pragma once
// The constant description of the three-phase law in the water and oil
// saturations: its 17 parameters (storage and names), names, spaces and
// typical values, handed to ConsLaw<2> through the initialisers.
#include <array>
#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "plenar/Map.h"
#include "plenar/Space.h"
#include "numerics/conslaw/ConsLawInit.h"

class TamsinConsLawInit : public ConsLawInit<2> {
public:
  // Has to agree with the number of names in paramNames_ and with the accessor indices 0 to 16;
  // the constructor of TamsinConsLaw aborts if params() has another size.
  static constexpr std::size_t paramSize = 17;

  TamsinConsLawInit();

  // Gives a writable view and no copy, even from a const object: a write through it changes
  // params_, and it is valid only while this object lives.
  std::span<double> paramsInit() const override { return paramSpan_; }
  std::string nameInit() const override { return modelName_; }
  ConsLawType typeInit() const override { return lawType_; }
  std::vector<std::string> const& varNamesInit() const override { return varNames_; }
  std::string speedNameInit() const override { return speedName_; }
  std::string timeNameInit() const override { return timeName_; }
  std::string arclengthNameInit() const override { return arclengthName_; }
  std::vector<std::string> paramNamesInit() const override { return paramNames_; }
  std::vector<std::string> fluxParamNamesInit() const override { return fluxParamNames_; }
  std::vector<std::string> viscParamNamesInit() const override { return viscParamNames_; }
  std::string stateSpaceNameInit() const override { return stateSpaceName_; }
  std::string paramSpaceNameInit() const override { return paramSpaceName_; }
  std::vector<std::string> paramSpaceVarNamesInit() const override { return paramSpaceVarNames_; }
  std::shared_ptr<plenar::Map> paramMapPtrInit() const override { return paramMap_; }
  std::string leftWaveManSpaceNameInit() const override { return leftWaveManSpaceName_; }
  std::string rightWaveManSpaceNameInit() const override { return rightWaveManSpaceName_; }
  std::string state0VsSpeedSpaceNameInit() const override { return state0VsSpeedSpaceName_; }
  std::string state1VsSpeedSpaceNameInit() const override { return state1VsSpeedSpaceName_; }
  std::string charPath1SpaceNameInit() const override { return charPath1SpaceName_; }
  std::string charPath2SpaceNameInit() const override { return charPath2SpaceName_; }
  // Agrees with TamsinConsLaw::evaluate, which sets G = U and DG to the identity.
  bool isAccumulationTrivialInit() const override { return accumulationTrivial_; }
  unsigned max_orderInit() const override { return maxOrder_; }
  VecMat::FixedVector<double, 2> typicalStateInit() const override { return typicalState_; }
  double typicalSpeedInit() const override { return typicalSpeed_; }
  ViscosityMatrixType viscosityMatrixTypeDefaultInit() const override { return viscosityMatrixTypeDefault_; }

private:
  // The parameter values; the law reads and writes them through its span.
  mutable std::array<double, paramSize> params_{};
  // Declared after params_, whose 17 elements it views.
  std::span<double> paramSpan_;
  std::string modelName_;
  ConsLawType lawType_;
  std::vector<std::string> varNames_;
  std::string speedName_;
  std::string timeName_;
  std::string arclengthName_;
  std::vector<std::string> paramNames_;
  // Must stay declared after paramNames_, since members initialise in declaration order and this
  // list and the next copy ranges of it (10 and 7 names).
  std::vector<std::string> fluxParamNames_;
  std::vector<std::string> viscParamNames_;
  std::string stateSpaceName_;
  std::string paramSpaceName_;
  std::vector<std::string> paramSpaceVarNames_;
  // Takes its dimension from the size of fluxParamNames_, so it has to follow that member.
  std::shared_ptr<const plenar::ActualSpace> fluxParamSpace_;
  std::shared_ptr<const plenar::ActualSpace> paramSpace_;
  std::shared_ptr<plenar::Map> paramMap_;
  std::string leftWaveManSpaceName_;
  std::string rightWaveManSpaceName_;
  std::string state0VsSpeedSpaceName_;
  std::string state1VsSpeedSpaceName_;
  std::string charPath1SpaceName_;
  std::string charPath2SpaceName_;
  bool accumulationTrivial_;
  unsigned maxOrder_;
  VecMat::FixedVector<double, 2> typicalState_;
  double typicalSpeed_;
  ViscosityMatrixType viscosityMatrixTypeDefault_;
};

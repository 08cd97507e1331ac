#pragma once
// The classification of an extension by viscous signs.
//
// Every extension point is a pair (left state, right state) joined by a
// shock that is sonic for the family at one of them: the base-curve state
// (side Curve) or the extension state (side Interior); the base-curve state
// is the left one for the Sense Forward. Each point becomes a classified
// shock point (the shock re-solved as a sonic shock from the sonic state,
// its eigenvalues relative to the speed, its sign string and type), and
// each polyline is cut into components of one type. Between two components
// stands a change point where the sign that flips is zero (interpolated
// linearly in the eigenvalue that changes sign, then re-solved); it closes
// the component before it and opens the one after it; a re-solved change
// point that leaves the neighbourhood of its two points (another branch of
// the Hugoniot locus) is not taken, and the next point serves as the
// change point instead. The ends of the
// components take the types of the change-point table.
//
// The popping flags of the extension's polylines (whether a polyline starts
// or ends at the start of the base curve) pass to the components: the front
// flag to a polyline's first component, the back flag to its last.
//
// A polyline whose point gives no valid sonic shock stops the whole
// classification with a warning; what was completed stays, with a
// change-point table over it, and the end types are not adjusted.
//
// The static sign operations map the four-character sign strings of sonic
// shocks to their types for a family, sense and side.
#include <array>
#include <string>

#include "extension/PoppingTable.h"
#include "loci/Classification.h"
#include "numerics/basics/EigenProblem.h"
#include "numerics/basics/Family.h"
#include "numerics/basics/Scales.h"
#include "numerics/conslaw/ConsLaw.h"
#include "numerics/conslaw/EigenvaluesExpression.h"
#include "numerics/conslaw/ShockWave.h"
#include "settings/Enums.h"

class ExtensionClassification : public Classification<2, 4, ClassShockPoint<2>> {
public:
  using Base = Classification<2, 4, ClassShockPoint<2>>;
  using DVec = VecMat::FixedVector<double, 2>;
  using DVec4 = VecMat::FixedVector<double, 4>;
  using Evs = std::array<Eigenvalue, 2>;
  using ExtensionTable = ExtensionPoppingTable<ConsPoint<4>>;
  using ComponentTable = ExtensionPoppingTable<ClassShockPoint<2>>;  // Extension<ClassShockPoint<2>>::PoppingTable

  ExtensionClassification(ConsLaw<2> const& law, Scales<2> const& scales, Family const& family, Sense const& sense,
                          Projection const& projection, CharacteristicSide const& side);
  // Copies the components and change points; the component tables are
  // rekeyed onto the copy's own components, and the copy keeps no link to
  // the extension's tables.
  ExtensionClassification(ExtensionClassification const& other);
  ExtensionClassification& operator=(ExtensionClassification const&) = delete;

  // The popping tables of the extension just made.
  void setUp(ExtensionTable const& front, ExtensionTable const& back);
  void makeClassification(std::list<std::list<ConsPoint<4>>> const& polylines) override;
  std::string const& search_string() const override;

  // The sign string of a sonic shock: '+' for a positive real part, '-'
  // otherwise, then '0' at the family's position in the sonic state's pair.
  static std::string toSigns(Evs const& left, Evs const& right, Family family, Sense sense, CharacteristicSide side);
  std::string toSigns(Evs const& left, Evs const& right) const;
  // "All", or the pattern of a choice ("0000" with the choice's characters
  // at the other state and the sonic pair completed for the family).
  std::string toSigns(SignsChoice choice) const;
  // The type of a sign string among the five of the row of the family and
  // the sonic side; "All" is All; anything else warns and is Unrecognized.
  static ViscSignsType toViscSignsType(std::string const& signs, Family family, Sense sense, CharacteristicSide side);
  ViscSignsType toViscSignsType(std::string const& signs) const;

  void makeSonicShockWave(DVec4 const& coords, ShockWave<2>& wave) const;
  bool makePoint(DVec4 const& coords, ClassShockPoint<2>& point) const;
  void makeChangePoint(ClassShockPoint<2> const& prev, ClassShockPoint<2> const& next, ClassShockPoint<2>& out) const;
  void getEigenvalues(DVec4 const& coords, Evs& left, Evs& right, double& speed) const;

  ComponentTable const& frontTable() const { return frontTable_; }
  ComponentTable const& backTable() const { return backTable_; }
  // After the components were replaced from outside (a read): flags false,
  // change points gone, the table over the new components.
  void resetAfterRead();

  Family capturedFamily() const { return family_; }
  Sense capturedSense() const { return sense_; }
  CharacteristicSide capturedSide() const { return side_; }
  ConsLaw<2> const& law() const { return law_; }
  Scales<2> const& scales() const { return scales_; }

private:
  ConsLaw<2> const& law_;
  Scales<2> const& scales_;
  Family const& familySetting_;
  Sense const& senseSetting_;
  Projection const& projectionSetting_;
  CharacteristicSide const& sideSetting_;
  Family family_ = Family::Slow;
  Sense sense_ = Sense::Unrecognized;
  CharacteristicSide side_ = CharacteristicSide::Interior;
  EigenvaluesExpression<2> eigenvalues_;
  ExtensionTable const* extensionFront_ = nullptr;
  ExtensionTable const* extensionBack_ = nullptr;
  ComponentTable frontTable_;
  ComponentTable backTable_;
};

/*
 * Keeps one family's elementary wave curve consistent between the settings it reads and the values
 * it was computed with. The settings are references to the caller's objects and may change at any
 * time, while make copies them into the snapshot that colours, pictures and records use. The
 * checks that refuse a curve sit on either side of that copy: hyperbolicity is tested on the
 * setting before it, the domain on the snapshot after it. Copies take over the snapshot but build
 * a plot control over their own members.
 */
#include "riemann/wavecurve/FundamentalCurve.h"
#include "helia/ErrorLines.h"

#include <iostream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "plenar/Attribute.h"
#include "results/JSONTable.h"
#include "results/Table.h"
#include "loci/SignFamilies.h"
#include "numerics/conslaw/ShockWave.h"
#include "plot/FamilyColor.h"

// The law, state, family and sense are held by reference, so the caller's objects must outlive the
// curve. control_ is declared last and is built from snapshot members that are already
// initialised.
FundamentalCurve<2>::FundamentalCurve(ConsLaw<2> const& law, DVec const& refState, Family const& family,
                                      Sense const& sense, CurveAttributes const& attributes,
                                      Projection const& projection, WaveCurveType type)
    : RanHugPlotter<2, ClassShockPoint<2>>(law),
      law_(law),
      refState_(refState),
      family_(family),
      sense_(sense),
      waveCurveType_(type),
      actualRefState_(refState),
      control_{actualFamily_, actualSense_, attributes, projection, actualRefState_} {}

FundamentalCurve<2>::FundamentalCurve(FundamentalCurve const& other) : FundamentalCurve(other, other.sense_) {}

// control_ is rebuilt over the copy's own snapshot members, since a control taken from other would
// follow the next make of that curve. The sense is a parameter so that a derived copy can refer to
// its own member.
FundamentalCurve<2>::FundamentalCurve(FundamentalCurve const& other, Sense const& sense)
    : MultiSpaceResult(other),
      RanHugPlotter<2, ClassShockPoint<2>>(other),
      law_(other.law_),
      refState_(other.refState_),
      family_(other.family_),
      sense_(sense),
      waveCurveType_(other.waveCurveType_),
      actualRefState_(other.actualRefState_),
      actualFamily_(other.actualFamily_),
      actualSense_(other.actualSense_),
      refStateSpeed_(other.refStateSpeed_),
      control_{actualFamily_, actualSense_, other.control_.curveAttributes, other.control_.projection,
               actualRefState_} {}

void FundamentalCurve<2>::takeSnapshot(FundamentalCurve const& other) {
  actualRefState_ = other.actualRefState_;
  actualFamily_ = other.actualFamily_;
  actualSense_ = other.actualSense_;
  refStateSpeed_ = other.refStateSpeed_;
}

bool FundamentalCurve<2>::isRefStateHyperbolic() const { return isHyperbolic(law_, refState_); }

// Call before make: it tests the setting, so a refusal leaves the snapshot untouched.
bool FundamentalCurve<2>::refusedAsNotHyperbolic(char const* className, char const* consequence) const {
  if (isRefStateHyperbolic()) return false;
  ErrorLines::warning(className, "::make(): ", "refState ", refState_, " is not hyperbolic\n", consequence, '\n');
  return true;
}

// Call after make, because it tests the snapshot; before the first make that is just the state
// given at construction.
bool FundamentalCurve<2>::refusedOutside(Boundary<2> const& boundary, char const* className,
                                         char const* consequence) const {
  if (boundary.inside(actualRefState_)) return false;
  ErrorLines::warning(className, "::make(): ", "refState ", actualRefState_, " lies outside the domain\n", consequence,
                      '\n');
  return true;
}

// The picture and the JSON share one key, so a stored curve is found in both tables under the same
// text.
void FundamentalCurve<2>::record(std::string const& prefix, std::shared_ptr<GeomRepresentable> copy,
                                 nlohmann::json const& json) const {
  std::ostringstream key;
  key << prefix << actualRefState_;
  Table<GeomRepresentable>::store(key.str(), std::move(copy));
  JSONTable::store(key.str(), json);
}

void FundamentalCurve<2>::make() {
  actualRefState_ = refState_;
  actualFamily_ = family_;
  actualSense_ = sense_;
  if (isHyperbolic(law_, actualRefState_)) setupRefState();
}

// Reads the snapshot, which must therefore be taken first, as make does.
void FundamentalCurve<2>::setupRefState() {
  ShockWave<2> const wave(law_, actualRefState_, actualFamily_, actualSense_);
  refStateSpeed_ = wave.shockSpeed_;
}

// The leading :: reaches the free function; without it the call would find this member and recurse
// without end.
plenar::Color FundamentalCurve<2>::familyToColor(Family family) { return ::familyToColor(family); }

void FundamentalCurve<2>::dress(std::list<ClassShockPoint<2>> const&, CurveAttributes const& attributes,
                                plenar::Polyline& polyline) const {
  if (attributes.test(CurveAttributes::Color)) polyline.color() = familyToColor(actualFamily_);
  plenar::Graphics::LineStyle style = plenar::Graphics::SquareDots;
  if (attributes.test(CurveAttributes::Line)) {
    switch (waveCurveType_) {
      case WaveCurveType::Shock:
        style = plenar::Graphics::Dashed;
        break;
      case WaveCurveType::Composite:
        style = plenar::Graphics::DotDashed;
        break;
      default:
        style = plenar::Graphics::Solid;
        break;
    }
  }
  // The style is appended whatever the flags are, while the colour is left alone when Color is
  // clear.
  polyline.attributes().push_back(plenar::Attribute(style));
}

plenar::GeomObj FundamentalCurve<2>::generalGeomObj(plenar::Space const& space) const {
  return generalGeomObj_for_ClassShockPoint(space, control_);
}

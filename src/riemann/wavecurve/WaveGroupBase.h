#pragma once
// The states and speeds a self-similar solution passes through within the
// waves of one family between a reference state and a chosen state of its
// wave curve, ordered by increasing speed: a rarefaction contributes its
// states at their characteristic speeds, a shock its two sides at the shock
// speed, a composite its shock state and then the rarefaction states from
// the speed where it joined.
//
// Pictures: markers at the states (state space, wave manifold), the
// polyline state(speed) in the state-versus-speed planes, and the family of
// characteristic paths in the space-time window of the group's family
// ("family 1" for Slow, "family 2" for Fast).
#include <array>
#include <string>
#include <vector>

#include "plenar/Polyline.h"
#include "plenar/Text.h"
#include "numerics/basics/Family.h"
#include "numerics/basics/FixedVector.h"
#include "numerics/basics/Interval.h"
#include "numerics/basics/Scales.h"
#include "numerics/conslaw/ConsLaw.h"
#include "results/MultiSpaceResult.h"
#include "settings/FlagSets.h"

template <std::size_t N>
struct WaveGroupPoints {
  std::vector<VecMat::FixedVector<double, N>> states;
  std::vector<double> speeds;
};

template <std::size_t N>
class WaveGroupBase;

template <>
class WaveGroupBase<2> : public MultiSpaceResult {
public:
  using DVec = VecMat::FixedVector<double, 2>;
  // The most points of one characteristic path.
  static constexpr std::size_t pathCapacity = 500;

  WaveGroupBase(ConsLaw<2> const& law, Scales<2> const& scales, CurveAttributes const& attributes,
                Interval const& speedInterval);
  WaveGroupBase(WaveGroupBase const&) = default;
  WaveGroupBase& operator=(WaveGroupBase const&) = delete;

  plenar::Polyline stateVsSpeedPolyline(plenar::Space const& space) const;
  // The pieces of the state-versus-speed pictures: a constant state from
  // one speed to another (pale goldenrod, dimmed), and a label beside a
  // state (a tenth of the state scales away) at a speed.
  static plenar::Polyline constantStateLine(plenar::Space const& space, DVec const& state, double from, double to);
  static plenar::Text stateLabel(plenar::Space const& space, std::string const& label,
                                 plenar::Graphics::TextPosition position, DVec const& state,
                                 Scales<2> const& scales, double speed);
  plenar::GeomObj generalGeomObj(plenar::Space const& space) const override;
  plenar::GeomObj stateVsSpeedGeomObj(plenar::Space const& space) const override;
  plenar::GeomObj charPathGeomObj(plenar::Space const& space) const override;
  // The warning of an empty group's state-vs-speed picture.
  void drawnUnseen(plenar::Space const& space) const override;

  double minSpeed() const { return minSpeed_; }
  double maxSpeed() const { return maxSpeed_; }
  // The speeds from which and up to which the first and the last state are
  // drawn (a solution fits the ranges of its groups together).
  void setSpeedRange(double minSpeed, double maxSpeed) {
    minSpeed_ = minSpeed;
    maxSpeed_ = maxSpeed;
  }
  std::vector<DVec> const& states() const { return points_.states; }
  std::vector<double> const& speeds() const { return points_.speeds; }
  std::size_t refStateIndex() const { return refStateIndex_; }
  double refStateSpeed() const { return refStateSpeed_; }
  Family family() const { return family_; }
  Sense sense() const { return sense_; }

protected:
  ConsLaw<2> const& law_;
  Scales<2> const& scales_;
  CurveAttributes const& attributes_;
  Interval const& speedInterval_;
  std::size_t refStateIndex_ = 0;
  double refStateSpeed_ = 0.0;
  double minSpeed_, maxSpeed_;
  Sense sense_ = Sense::Unrecognized;
  Family family_ = Family::Unrecognized;
  WaveGroupPoints<2> points_;
  // The characteristic-path plotter writes one path at a time here.
  mutable std::array<float, pathCapacity> pathX_{}, pathT_{};
};

/*
 * Makes the opening segment of a wave curve, which has at most one component, built from the
 * reference state if that lies inside the boundary. Construction already runs make(), and a later
 * make() replaces the component with a new one.
 */
#include "riemann/wavecurve/RefStateSegment.h"

#include "riemann/wavecurve/WaveCurveJson.h"


RefStateSegment<2>::RefStateSegment(ConsLaw<2> const& law, Scales<2> const& scales, Boundary<2> const& boundary,
                                    Interval const& interval, DVec const& refState, Family const& family,
                                    Sense const& sense, CurveAttributes const& attributes,
                                    Projection const& projection)
    : WaveCurveSegment<2>(law, WaveCurveType::RefState, noParent_, refState, family, sense, attributes, projection,
                          {}),
      scales_(scales),
      boundary_(boundary),
      interval_(interval) {
  // Called last, when the references that make() uses are bound. Within the constructor the call
  // runs this class's make(), even for an object of a derived class.
  make();
}

// The base is given this copy's own noParent_, so it does not depend on the lifetime of the other
// segment. The component itself is shared.
RefStateSegment<2>::RefStateSegment(RefStateSegment const& other)
    : refstate_segment_detail::Pbase(),
      WaveCurveSegment<2>(other, noParent_),
      scales_(other.scales_),
      boundary_(other.boundary_),
      interval_(other.interval_),
      refStateComponent_(other.refStateComponent_) {}

std::string const& RefStateSegment<2>::name() const {
  static std::string const name = "RefState Segment";
  return name;
}

void RefStateSegment<2>::make() {
  WaveCurveSegment<2>::make();
  clearComponents();
  refStateComponent_.reset();
  // Outside the domain the component pointer stays null, so users of refStateComponent() must
  // allow for that.
  if (!boundary_.inside(actual_refState_)) return;
  refStateComponent_ = std::make_shared<RefStateComponent<2>>(actual_family_, actual_sense_);
  refStateComponent_->make_from(law_, actual_refState_);
  appendComponent(refStateComponent_);
  forgetPictures();
}

void RefStateSegment<2>::store(bool keep) {
  WaveCurveSegment<2>::store(keep);
  if (keep) storeCopy("RefState Segment at point: ", std::make_shared<RefStateSegment<2>>(*this), nlohmann::json(*this));
}

void RefStateSegment<2>::insert(std::ostream& os) const { insertRecord(os, false); }

void RefStateSegment<2>::extract(std::istream& is) {
  extractBase(is);
  std::list<std::shared_ptr<RefStateComponent<2>>> read;
  extractComponents(is, 1, [this] { return std::make_shared<RefStateComponent<2>>(actual_family_, actual_sense_); },
                    read);
  // The typed pointer changes only after a successful read that gave a component; otherwise it
  // keeps its former value.
  if (is && !read.empty()) refStateComponent_ = read.front();
}

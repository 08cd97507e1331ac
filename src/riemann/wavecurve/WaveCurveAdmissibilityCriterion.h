#pragma once
// A criterion that decides which waves of a wave curve are admissible. It
// has a name and is switched on and off by one bit of the setting
// "Admissibility Criteria", read at every use, so that a change of the
// setting takes effect at the next test. After a segment has split its
// points into components, every enabled criterion may post-process each
// component into a list of components; the base keeps the component as it is.
#include <cstddef>
#include <list>
#include <memory>
#include <string>

#include "riemann/wavecurve/WaveCurveComponent.h"
#include "settings/FlagSets.h"

template <std::size_t N>
class WaveCurveAdmissibilityCriterion;

template <>
class WaveCurveAdmissibilityCriterion<2> {
public:
  using ComponentPtr = std::shared_ptr<WaveCurveComponent<2>>;
  using ComponentPtrList = std::list<ComponentPtr>;

  // One bit of the live value of "Admissibility Criteria".
  struct EnablingBit {
    AdmissCriteriaEnabled const& flags;
    std::size_t bit;
    bool on() const { return flags.test(bit); }
  };

  WaveCurveAdmissibilityCriterion(std::string name, EnablingBit enabling)
      : name_(std::move(name)), enabling_(enabling) {}
  WaveCurveAdmissibilityCriterion(WaveCurveAdmissibilityCriterion const&) = delete;
  WaveCurveAdmissibilityCriterion& operator=(WaveCurveAdmissibilityCriterion const&) = delete;
  virtual ~WaveCurveAdmissibilityCriterion() = default;

  // The list holding the component alone.
  virtual ComponentPtrList applyPostProcessAdmissibilityCriterion(ComponentPtr const& component) const;

  std::string const& name() const { return name_; }
  bool enabled() const { return enabling_.on(); }

private:
  std::string name_;
  EnablingBit enabling_;
};

#pragma once
// A model plug-in for the tests of the application object's construction: it
// hands out the law, boundary, parameter domain and intervals of another
// model (the three-phase one) and the default results, hooks and widget
// creators, and it records every request in order. At each request it looks
// at the application object being built, in storage that the test filled
// with a known byte before the construction: a member whose bytes all still
// hold that byte is not built yet. What it finds is kept as named facts.
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/Model.h"

class RecordingModel : public Model {
public:
  // The byte the storage holds before the construction.
  static constexpr unsigned char untouchedByte = 0xA5;

  // `storage`: where the application object will be built, sizeof(ZUL)
  // bytes, all `untouchedByte`.
  RecordingModel(Model& physics, unsigned char const* storage);
  ~RecordingModel() override;

  ConsLaw<2>& consLaw() override;
  Boundary<2>& boundary() override;
  Domain<2>& paramDomain() override;
  Interval& speedInterval() override;
  Interval& timeInterval() override;
  Interval& arclengthInterval() override;
  ModelResults& modelResults(ZUL& zul, IOControl const& io) override;
  ModelExtra& modelExtra(ZUL& zul, IOControl const& io) override;
  ModelWidgetsCreatorsBase& modelWidgetsCreators(ZUL& zul, IOControl const& io) override;

  // Whether the bytes of [p, p + n) all still hold `untouchedByte`.
  static bool untouched(void const* p, std::size_t n);
  template <class T>
  static bool built(T const& member) {
    return !untouched(&member, sizeof(T));
  }
  template <class T>
  static bool notBuilt(T const& member) {
    return untouched(&member, sizeof(T));
  }
  // Whether everything from the member to the end of the object is untouched.
  bool untouchedFrom(void const* member) const;

  // Records a fact found at the request `when`.
  void fact(std::string const& when, std::string const& what, bool holds);

  Model& physics_;
  unsigned char const* storage_;
  // The requests, model queries and result slots, in order.
  std::vector<std::string> calls_;
  // "<request>: <what>" -> whether it held.
  std::map<std::string, bool> facts_;
  std::unique_ptr<ModelResults> results_;
  std::unique_ptr<ModelWidgetsCreatorsBase> widgetsCreators_;
  std::unique_ptr<ModelExtra> extra_;
};

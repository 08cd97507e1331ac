#pragma once
// One result over the general and the model's computation of one kind,
// choosing between them by the "Calculation Mode" setting at every make.
//
// Commands hold the wrapper: its draw and addTo record the pictures in the
// wrapper, and store hands them to the selected computation, whose stored
// copy then carries them under the computation's own key text. The mode in
// use changes only at make; before the first make it is Model.

#include <cstdint>
#include <iosfwd>
#include <string>

#include "results/Result.h"
#include "settings/LociEnums.h"

template <class T>
class CalcModeSelectorResult : public Result {
public:
  CalcModeSelectorResult(T& general, T& model, CalcMode const& calcMode)
      : general_(general), model_(model), calcMode_(calcMode),
        calcModeInUse_(static_cast<std::int32_t>(CalcMode::Model)) {}

  void insert(std::ostream& os) const override { selected().insert(os); }
  void make() override {
    calcModeInUse_ = static_cast<std::int32_t>(calcMode_);
    selected().make();
    forgetPictures();
  }
  void store(bool keep) override {
    T& s = selected();
    s.elemList() = elemList_;
    s.store(keep);
  }
  std::string const& name() const override { return selected().name(); }
  void extract(std::istream& is) override { selected().extract(is); }
  plenar::GeomObj geomObj(plenar::Space const& space) const override {
    return selected().geomObj(space);
  }
  void drawnUnseen(plenar::Space const& space) const override { selected().drawnUnseen(space); }

  // The computation of the mode in use.
  T& selected() const {
    return calcModeInUse_ == static_cast<std::int32_t>(CalcMode::Model) ? model_ : general_;
  }
  T& general() const { return general_; }
  T& model() const { return model_; }
  std::int32_t calcModeInUse() const { return calcModeInUse_; }
  // The "Calculation Mode" value that the next make reads.
  CalcMode const& calcMode() const { return calcMode_; }

private:
  T& general_;
  T& model_;
  CalcMode const& calcMode_;
  std::int32_t calcModeInUse_;
};

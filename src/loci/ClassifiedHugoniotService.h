#pragma once
// The "Hugoniot" result of the command language: the general or the model
// classified locus, chosen by the "Calculation Mode" setting at every make.
// Both loci must follow the very reference-state setting given here.
#include <cstddef>

#include "loci/Hugoniot.h"
#include "results/CalcModeSelectorResult.h"

template <std::size_t N>
class ClassifiedHugoniotService;

template <>
class ClassifiedHugoniotService<2> : public CalcModeSelectorResult<Hugoniot<2>> {
public:
  // Warns on standard error when a locus follows another reference state.
  ClassifiedHugoniotService(Hugoniot<2>& general, Hugoniot<2>& model, CalcMode const& calcMode,
                            VecMat::FixedVector<double, 2>& refState);

  void insert(std::ostream& os) const override { selected().insert(os); }
  void extract(std::istream& is) override { selected().extract(is); }

private:
  VecMat::FixedVector<double, 2>& refState_;
};

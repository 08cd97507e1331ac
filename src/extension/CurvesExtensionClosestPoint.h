#pragma once
// The closest point over every classified extension of a curve set: each
// extension with classified lines is searched (a search named "Curves
// Extension" over its classified shock points, with the extension's own
// Sense and this result's Projection), and the extension whose found point
// lies nearest to the guess is chosen (the first of equally near ones). Its
// search is kept and drawn, and its found point is the output point. When
// no extension gives a point, that is said on one "WARNING: " line, no search
// is kept and the output point is the guess. store records nothing.
#include <cstddef>
#include <list>
#include <memory>

#include "extension/CurvesExtension.h"
#include "extension/ExtensionClassification.h"
#include "search/ClassShockClosestPoint.h"

class CurvesExtensionClosestPoint : public Result {
public:
  using DVec = VecMat::FixedVector<double, 2>;
  using Search = ClassShockClosestPoint<ExtensionClassification>;

  CurvesExtensionClosestPoint(CurvesExtension& extension, Projection const& projection, Scales<2> const& scales,
                              DVec const& guess, DVec& outPoint)
      : extension_(extension), projection_(projection), scales_(scales), guess_(guess), outPoint_(outPoint) {}

  void make() override;
  plenar::GeomObj geomObj(plenar::Space const& space) const override;

  DVec const& solutionPoint() const { return outPoint_; }
  std::list<ExtensionClassified>::const_iterator solExtensionIter() const;
  std::list<ExtensionClassified>::iterator solExtensionIter();
  // The chosen extension, or the first when the index is past the list.
  ExtensionClassified const& extensionClassified() const;
  Search const* chosenSearch() const { return chosenSearch_.get(); }
  std::size_t chosenIndex() const { return chosenIndex_; }

private:
  CurvesExtension& extension_;
  std::unique_ptr<Search> chosenSearch_;
  Projection const& projection_;
  Scales<2> const& scales_;
  DVec const& guess_;
  DVec& outPoint_;
  std::size_t chosenIndex_ = 0;
};

#pragma once
// The classified Hugoniot locus that the user sees: an unclassified locus
// (contoured or in closed form) classified by viscous signs into single-
// signed lines joined at change points, with the reference-state label
// ("U-" for the Forward sense, "U+" otherwise), the markers of the
// reference state and of the change points, and the pictures of the
// coloured lines in state spaces and wave manifolds.
//
// The live result follows the "RefState" setting through its unclassified
// locus. A stored copy (store with keep) owns a plain copy of the
// unclassified locus with its own reference state, so that saving or
// drawing it never mixes in the locus of a later reference state. It keeps
// the points of both loci in compact form (StoredLocusPoints) until
// something first reads them; every accessor restores them first.
//
// Text form (internal style): "Hugoniot", the unclassified locus's text, the
// classification's text, "# refStateLabel: <label>". In the Octave/Matlab
// data style the segment table of insertMatlab. JSON: {"refState_",
// "sense_", "refStateLabel_", "classification_"}.
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "loci/ClassificationPlotter.h"
#include "loci/HugoniotClassification.h"
#include "loci/StandaloneUnclassifiedHugoniot.h"
#include "loci/StoredLocusPoints.h"
#include "loci/UnclassifiedHugoniot.h"
#include "numerics/basics/Interval.h"
#include "plot/MarkerSet.h"
#include "results/MultiSpaceResult.h"
#include "results/SizedText.h"
#include "settings/FlagSets.h"

extern template class ClassificationPlotter<2, HugoniotClassification<2>>;

template <std::size_t N>
class HugoniotBase;

template <>
class HugoniotBase<2> : public MultiSpaceResult, public ClassificationPlotter<2, HugoniotClassification<2>> {
public:
  explicit HugoniotBase(ConsLaw<2> const& law) : ClassificationPlotter<2, HugoniotClassification<2>>(law) {}
  HugoniotBase(HugoniotBase const&) = default;
};

template <std::size_t N>
class Hugoniot;

template <>
class Hugoniot<2> : public HugoniotBase<2> {
public:
  using DVec = VecMat::FixedVector<double, 2>;
  using Curve = std::list<std::list<ClassPoint<2>>>;

  Hugoniot(UnclassifiedHugoniot<2>& unclassified, Sense const& sense, ConsLaw<2> const& law, Scales<2> const& scales,
           Grid<2> const& grid, CurveAttributes const& attributes, Projection const& projection,
           Interval const& interval);
  // Shares the unclassified locus and the settings with other.
  Hugoniot(Hugoniot const& other);
  Hugoniot& operator=(Hugoniot const&) = delete;

  void insert(std::ostream& os) const override;
  // Makes the unclassified locus, classifies it, builds the change-point
  // table and the markers.
  void make() override;
  // Sets the current state to the reference state and unsets the speed;
  // with keep, stores a copy that owns its locus under "Hugoniot at point: ".
  void store(bool keep) override;
  std::string const& name() const override;
  void extract(std::istream& is) override;
  void insertMatlab(std::ostream& os) const override;
  plenar::GeomObj generalGeomObj(plenar::Space const& space) const override;

  Curve const& plCurve() const override { return classification().plCurve(); }
  Curve& plCurve() override { return classification().plCurve(); }
  Projection projection() const override { return projection_; }
  Sense sense() const override { return classification_.sense(); }
  HugoniotClassification<2> const& classification() const override {
    restorePoints();
    return classification_;
  }
  HugoniotClassification<2>& classification() override {
    restorePoints();
    return classification_;
  }
  // The followed reference state (a stored copy's own).
  DVec const& refState() const override { return unclassifiedHugoniot_->refState(); }
  CurveAttributes const& attributes() const override { return attributes_; }
  // The grid the locus is contoured on.
  Grid<2> const& grid() const { return grid_; }
  // The plotter's rule, but never the right states.
  void whichPlots(std::string spaceName, bool& isWaveManifold, bool& plotLeftState, bool& plotRightState,
                  bool& plotShockPoint) const override;

  UnclassifiedHugoniot<2> const& unclassifiedHugoniot() const {
    restorePoints();
    return *unclassifiedHugoniot_;
  }
  // Whether this object still holds its points in compact form.
  bool pointsCompact() const;
  // Whether this object owns its unclassified locus (a stored copy).
  bool ownsUnclassified() const { return ownedUnclassified_ != nullptr; }
  MarkerSet<2> const& refStateMarkers() const { return refStateMarkers_; }
  MarkerSet<2> const& changePointMarkers() const { return changePointMarkers_; }
  MarkerSet<2> const& liftedChangePointMarkers() const { return liftedChangePointMarkers_; }

  DVec refState_{0.0};
  Sense sense_ = Sense::Forward;
  std::string refStateLabel_ = "U-";

protected:
  // Makes and classifies `unclassified` from the next make on (a locus that
  // chooses between two computations at every make).
  void followUnclassified(UnclassifiedHugoniot<2>& unclassified) { unclassifiedHugoniot_ = &unclassified; }

private:
  struct StoredCopy {};
  // The copy kept in the stored-result table: owns a plain copy of the
  // unclassified locus, and its classification follows that locus's state.
  Hugoniot(Hugoniot const& live, StoredCopy);
  // Puts the compact points of a stored copy back into its lists, once.
  void restorePoints() const;

  std::shared_ptr<StandaloneUnclassifiedHugoniot<2>> ownedUnclassified_;
  UnclassifiedHugoniot<2>* unclassifiedHugoniot_;
  ConsLaw<2> const& law_;
  Scales<2> const& scales_;
  Grid<2> const& grid_;
  CurveAttributes const& attributes_;
  Projection const& projection_;
  Interval const& interval_;
  // Filled from compact_ by the first read of a stored copy, const or not.
  mutable HugoniotClassification<2> classification_;
  MarkerSet<2> refStateMarkers_;
  MarkerSet<2> changePointMarkers_;
  MarkerSet<2> liftedChangePointMarkers_;
  // The points of a stored copy until first read (shared by its copies).
  mutable std::shared_ptr<StoredLocusPoints const> compact_;
  mutable std::mutex restoring_;
};

void to_json(nlohmann::json& j, Hugoniot<2> const& h);
// The compact text of that JSON (as its dump()), written without the tree.
SizedText compactJSONText(Hugoniot<2> const& h);
void from_json(nlohmann::json const& j, Hugoniot<2>& h);

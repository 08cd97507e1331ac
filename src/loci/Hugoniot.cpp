/*
 * Turns an unclassified locus into classified lines and carries the result on to markers, tables,
 * text, JSON and pictures. make() runs the chain: contour, classification, label, markers; the
 * writers and the drawing code then read what it left. store() hands the result tables an
 * independent copy whose polylines may be packed. restorePoints() unpacks them under a mutex, so a
 * method that reads the lines through classification_ or unclassifiedHugoniot_ directly, not
 * through the accessors, has to call it first.
 */
#include "loci/Hugoniot.h"

#include <array>
#include <cmath>
#include <cstring>
#include <iostream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "helia/Debug.h"
#include "helia/JSONNumber.h"
#include "plenar/Scene.h"
#include "plenar/Text.h"
#include "results/CurrentStateSpeed.h"
#include "results/JSONTable.h"
#include "helia/expect.h"
#include "numerics/conslaw/EigenvaluesExpression.h"
#include "results/SpaceType.h"
#include "results/Table.h"
#include "settings/EnumIO.h"
#include "helia/ErrorLines.h"
#include "loci/LociChannels.h"
#include "loci/LocusJSONWriter.h"
#include "results/ResultsChannels.h"

// Has to give the same text as dumping to_json() below, so a field added there must be added here
// too. The keys stand in byte order, as nlohmann's default sorted object dumps them:
// "refStateLabel_" comes before "refState_" because 'L' sorts before '_'.
SizedText compactJSONText(Hugoniot<2> const& h) {
  using W = LocusJSONWriter;
  W w;
  auto const& c = h.classification();
  std::string const head = "{\"classification_\":{\"actual_refState_\":" + W::dumped(c.actual_refState_) +
                           ",\"classif_\":{\"changePointList_\":";
  std::string_view const between = ",\"plCurve_\":[";
  std::string const tail = "]}},\"refStateLabel_\":" + W::text(h.refStateLabel_) +
                           ",\"refState_\":" + W::dumped(h.refState_) + ",\"sense_\":" + W::dumped(h.sense_) + "}";
  std::size_t room = head.size() + w.room(c.changePointList()) + between.size() + tail.size() + W::numberScratch;
  // The buffer is sized before anything is written, because the writer advances a bare pointer.
  // The extra character per line is for its comma: three lines reserve three and use two.
  for (auto const& l : c.plCurve()) room += w.room(l) + 1;
  return SizedText::written(room, [&](char* at) {
    at = W::put(at, head);
    at = w.line(at, c.changePointList());
    at = W::put(at, between);
    bool first = true;
    for (auto const& l : c.plCurve()) {
      if (!first) *at++ = ',';
      first = false;
      at = w.line(at, l);
    }
    return W::put(at, tail);
  });
}

// The settings are held by reference and the locus by address, and the classification keeps the
// address of the locus's reference state. All of them must outlive this object.
Hugoniot<2>::Hugoniot(UnclassifiedHugoniot<2>& unclassified, Sense const& sense, ConsLaw<2> const& law,
                      Scales<2> const& scales, Grid<2> const& grid, CurveAttributes const& attributes,
                      Projection const& projection, Interval const& interval)
    : HugoniotBase<2>(law), unclassifiedHugoniot_(&unclassified), law_(law), scales_(scales), grid_(grid),
      attributes_(attributes), projection_(projection), interval_(interval),
      classification_(law, scales, grid, unclassified.refState(), sense, projection),
      refStateMarkers_(scales, MarkerSet<2>::RefStateMarker, plenar::Color::FOREGROUND),
      changePointMarkers_(scales, MarkerSet<2>::ChangePointMarker, plenar::Color::FOREGROUND),
      liftedChangePointMarkers_(scales, MarkerSet<2>::ChangePointMarker, plenar::Color::FOREGROUND) {}

// Written out because a std::mutex cannot be copied; the new object gets its own. A compact form
// is shared, and each object unpacks it into its own classification.
Hugoniot<2>::Hugoniot(Hugoniot const& other)
    : HugoniotBase<2>(other), refState_(other.refState_), sense_(other.sense_), refStateLabel_(other.refStateLabel_),
      ownedUnclassified_(other.ownedUnclassified_), unclassifiedHugoniot_(other.unclassifiedHugoniot_),
      law_(other.law_), scales_(other.scales_), grid_(other.grid_), attributes_(other.attributes_),
      projection_(other.projection_), interval_(other.interval_), classification_(other.classification_),
      refStateMarkers_(other.refStateMarkers_), changePointMarkers_(other.changePointMarkers_),
      liftedChangePointMarkers_(other.liftedChangePointMarkers_) {
  std::lock_guard<std::mutex> const lock(other.restoring_);
  compact_ = other.compact_;
}

// Members are initialised in the order of their declaration, not of this list: ownedUnclassified_
// must stay declared ahead of unclassifiedHugoniot_ and classification_, which take addresses from
// it. Reading the source through its accessors unpacks its points first, so a copy can also be
// made from a stored copy.
Hugoniot<2>::Hugoniot(Hugoniot const& live, StoredCopy)
    : HugoniotBase<2>(live), refState_(live.refState_), sense_(live.sense_), refStateLabel_(live.refStateLabel_),
      ownedUnclassified_(std::make_shared<StandaloneUnclassifiedHugoniot<2>>(
          *live.unclassifiedHugoniot_, StandaloneUnclassifiedHugoniot<2>::WithoutPoints{})),
      unclassifiedHugoniot_(ownedUnclassified_.get()), law_(live.law_), scales_(live.scales_), grid_(live.grid_),
      attributes_(live.attributes_), projection_(live.projection_), interval_(live.interval_),
      classification_(live.classification(), ownedUnclassified_->refState(), HugoniotClassification<2>::WithoutLines{}),
      refStateMarkers_(live.refStateMarkers_), changePointMarkers_(live.changePointMarkers_),
      liftedChangePointMarkers_(live.liftedChangePointMarkers_),
      compact_(StoredLocusPoints::make(live.classification().plCurve(), live.unclassifiedHugoniot().cCurve_)) {
  // The compact form is given the two sets of polylines but not the change points, so these are
  // copied as they are.
  classification_.changePointList_ = live.classification_.changePointList_;
  if (!compact_) {
    // Points that the compact form cannot hold: a plain copy.
    classification_.plCurve_ = live.classification_.plCurve_;
    ownedUnclassified_->cCurve_ = live.unclassifiedHugoniot_->cCurve_;
  }
  // While the points are compact, plCurve_ is not yet filled; restorePoints() builds the table
  // again once it is.
  classification_.makeChangePointTable();
}

bool Hugoniot<2>::pointsCompact() const {
  std::lock_guard<std::mutex> const lock(restoring_);
  return compact_ != nullptr;
}

// Const because reading triggers it; what it fills is mutable or reached through a pointer. A
// second thread waits at the lock, then finds compact_ null and returns. Nothing called from here
// may use classification() or unclassifiedHugoniot(): they would lock the same non-recursive mutex
// again.
void Hugoniot<2>::restorePoints() const {
  std::lock_guard<std::mutex> const lock(restoring_);
  if (!compact_) return;
  UnclassifiedHugoniot<2>::Polylines contour;
  compact_->restore(classification_.plCurve_, contour);
  // Copies of a stored copy share its unclassified locus: the first to
  // restore fills it.
  if (unclassifiedHugoniot_->cCurve_.empty()) unclassifiedHugoniot_->cCurve_ = std::move(contour);
  classification_.makeChangePointTable();
  // Released last: if unpacking throws, the compact points are still there for the next read.
  compact_.reset();
}

std::string const& Hugoniot<2>::name() const {
  static std::string const n = "Hugoniot";
  return n;
}

void Hugoniot<2>::make() {
  // Points still packed would otherwise be restored into the newly made lists by a later accessor.
  restorePoints();
  bool const table = Debug::debugging(ResultsChannels::table);
  if (table) {
    std::cerr << "Hugoniot<N>::make(): unclassifiedHugoniot_ = " << *unclassifiedHugoniot_ << '\n';
    for (int i = 0; i < 2; ++i)
      std::cerr << "Hugoniot<N>::make(): &unclassifiedHugoniot_.elemList() = "
                << static_cast<void const*>(&unclassifiedHugoniot_->elemList()) << '\n';
    std::cerr << "Hugoniot<N>::make(): before clear(): unclassifiedHugoniot_.elemList().size() = "
              << unclassifiedHugoniot_->elemList().size() << '\n';
  }
  unclassifiedHugoniot_->make();
  // refState_, sense_ and the label record what this run used and go into the JSON, while
  // refState() goes on following the locus's own reference state.
  refState_ = unclassifiedHugoniot_->refState();
  classification_.makeClassification(unclassifiedHugoniot_->cCurve_);
  sense_ = classification_.sense();
  refStateLabel_ = sense_ == Sense::Forward ? "U-" : "U+";
  classification_.makeChangePointTable();

  auto const& cps = classification_.changePointList();
  refStateMarkers_.points().clear();
  // A hyperbolic reference state enters the change-point list twice, as slow and as fast. With
  // eigenvalues 1 and 3 it stands there at speeds 1 and 3, and both entries are marked.
  for (auto const& cp : cps)
    if (cp.viscSignsType_ == ViscSignsType::Slow_RefState || cp.viscSignsType_ == ViscSignsType::Fast_RefState)
      refStateMarkers_.points().push_back(cp);
  refStateMarkers_.make();
  // This set takes the whole list, the reference-state entries included.
  changePointMarkers_.points() = cps;
  changePointMarkers_.make();
  // In the vertical wave manifold the change points stand above the
  // reference state, each at its own speed.
  liftedChangePointMarkers_.points() = cps;
  for (auto& p : liftedChangePointMarkers_.points()) p.coords_ = unclassifiedHugoniot_->refState();
  liftedChangePointMarkers_.make();

  unclassifiedHugoniot_->forgetPictures();
  if (table)
    std::cerr << "Hugoniot<N>::make(): after clear(): unclassifiedHugoniot_.elemList().size() = "
              << unclassifiedHugoniot_->elemList().size() << '\n';
}

void Hugoniot<2>::store(bool keep) {
  CurrentStateSpeed<2>::setState(refState(), "Hugoniot::store");
  CurrentStateSpeed<2>::unsetSpeed("Hugoniot::store");
  // A locus without states (a reference state whose locus misses the work
  // area) is stored as made, but not without a word.
  if (classification_.plCurve().empty())
    ErrorLines::warning("Hugoniot<N>::store(): the locus of ", refState(), " has no states in the work area\n");
  if (Debug::debugging(ResultsChannels::table)) {
    std::cerr << "Hugoniot<N>::store(): this = " << static_cast<void const*>(this) << '\n'
              << "Hugoniot<N>::store(): this->elemList().size() = " << elemList().size() << '\n';
    unclassifiedHugoniot().debug_print(std::cerr);
  }
  if (!keep) return;
  std::ostringstream key;
  // Both tables get the same key, which ties the stored object to its JSON text.
  key << "Hugoniot at point: " << refState();
  // The JSON is kept as its compact text, written here once; the tree of
  // JSON nodes would take several times the memory. The copy has the same
  // JSON: where the table is read only later, the copy writes the text when
  // it is first read.
  if (JSONTable::textsWhenRead()) {
    // The constructor is private, so std::make_shared could not call it. The lambda shares
    // ownership of the copy and keeps it alive until the text is written; writing it unpacks the
    // copy's points.
    auto copy = std::shared_ptr<Hugoniot<2>>(new Hugoniot<2>(*this, StoredCopy{}));
    Table<GeomRepresentable>::store(key.str(), copy);
    JSONTable::storeTextWhenRead(key.str(), [copy] { return compactJSONText(*copy); });
    return;
  }
  // Written from this object, not from the copy: reading the copy's classification would unpack
  // the points just packed.
  SizedText text = compactJSONText(*this);
  auto copy = std::shared_ptr<Hugoniot<2>>(new Hugoniot<2>(*this, StoredCopy{}));
  Table<GeomRepresentable>::store(key.str(), copy);
  JSONTable::storeText(key.str(), std::move(text));
}

void Hugoniot<2>::insert(std::ostream& os) const {
  OutputStyle const style = outputStyle();
  if (style == OutputStyle::MatlabData || style == OutputStyle::MatlabProgram) {
    insertMatlab(os);
    return;
  }
  os << name() << '\n';
  // classification_ is read directly below, past the accessor that would restore it.
  restorePoints();
  unclassifiedHugoniot_->insert(os);
  classification_.insert(os);
  os << "# refStateLabel: " << refStateLabel_ << '\n';
}

// Reads the parts in the order in which insert() writes them and stops at the first failure. The
// label is replaced only if the whole text was read, but parts read before a failure keep their
// new contents.
void Hugoniot<2>::extract(std::istream& is) {
  restorePoints();
  is >> expect(name() + "\n");
  if (!is) return;
  unclassifiedHugoniot_->extract(is);
  if (!is) return;
  classification_.extract(is);
  std::string label;
  is >> expect("# refStateLabel: ") >> label >> expect("\n");
  if (is) refStateLabel_ = label;
}

void Hugoniot<2>::insertMatlab(std::ostream& os) const {
  if (outputStyle() == OutputStyle::MatlabProgram) {
    ErrorLines::failingWarning("Saving objects of type ", name(), " is not implemented\n");
    return;
  }
  os << "%% HugoniotCurve InputPoint: " << refState() << '\n';
  os << "%% Resolution: " << grid_.n_points_[0] << ' ' << grid_.n_points_[1] << ", Direction: "
     << classification_.sense() << '\n';
  os << "%% xcoord1 ycoord1 xcoord2 ycoord2 firstPointShockSpeed secondPointShockSpeed leftEigenValue0 "
        "leftEigenValue1 rightEigenValue0 rightEigenValue1\n";
  // Running totals of segments, so that a reader can find the rows of each line. Lines of 3, 1 and
  // 4 points give "0 2 2 5": the second has no rows, the third has rows 2 to 4 counted from zero.
  // The test for an empty line keeps the unsigned size() - 1 from wrapping around.
  os << "0";
  std::size_t total = 0;
  for (auto const& line : plCurve()) {
    total += line.empty() ? 0 : line.size() - 1;
    os << ' ' << total;
  }
  os << '\n';
  bool const identity = law_.viscosityMatrixType() == ViscosityMatrixType::Identity;
  EigenvaluesExpression<2> expression(law_);
  // The two eigenvalues at the point itself. For the identity viscosity matrix they are computed
  // from its state alone; otherwise they come from spectrum_, which holds the reference state's
  // pair at 0 and 1 and the point's pair at 2 and 3.
  auto eigenvalues = [&](ClassPoint<2> const& p, double& e0, double& e1) {
    if (identity) {
      std::array<Eigenvalue, 2> evs;
      expression.get(p.coords_, evs);
      e0 = evs[0].real;
      e1 = evs[1].real;
    } else {
      e0 = p.spectrum_[2].real;
      e1 = p.spectrum_[3].real;
    }
  };
  for (auto const& line : plCurve()) {
    // Such a line added nothing to the totals above, so it must give no rows here.
    if (line.size() < 2) continue;
    for (auto P = line.begin(), Q = std::next(P); Q != line.end(); ++P, ++Q) {
      double p0, p1, q0, q1;
      eigenvalues(*P, p0, p1);
      eigenvalues(*Q, q0, q1);
      os << P->coords_ << ' ' << Q->coords_ << ' ' << P->shockSpeed_ << ' ' << Q->shockSpeed_ << ' ' << p0 << ' '
         << p1 << ' ' << q0 << ' ' << q1 << '\n';
    }
  }
}

void Hugoniot<2>::whichPlots(std::string spaceName, bool& isWaveManifold, bool& plotLeftState, bool& plotRightState,
                             bool& plotShockPoint) const {
  HugoniotBase<2>::ClassificationPlotter::whichPlots(spaceName, isWaveManifold, plotLeftState, plotRightState,
                                                     plotShockPoint);
  // Has to follow the base call, which receives the flag by reference and could set it again.
  plotRightState = false;
}

plenar::GeomObj Hugoniot<2>::generalGeomObj(plenar::Space const& space) const {
  restorePoints();
  if (Debug::debugging(LociChannels::shortComp))
    for (auto const& comp : plCurve())
      if (!comp.empty() && comp.size() < 3)
        ErrorLines::warning("Hugoniot<N>::geomObj(): an Hugoniot<N> object has a ", comp.size(),
                            "-point comp:\ncomp.front() = ", comp.front().coords_,
                            "; comp.back() = ", comp.back().coords_, '\n');
  plenar::Scene scene(space);
  scene.add(PLCurvePlotter<2, ClassPoint<2>>::generalGeomObj(space));
  std::string const name = space.name();
  bool const waveManifold = SpaceType::isWaveManifold(name);
  if (attributes_.test(CurveAttributes::Markers)) {
    scene.add(refStateMarkers_.generalGeomObj(space));
    // A vertical wave manifold gets the lifted markers in place of the ordinary ones, not in
    // addition.
    if (waveManifold && SpaceType::isVertical(name))
      scene.add(liftedChangePointMarkers_.generalGeomObj(space));
    else
      scene.add(changePointMarkers_.generalGeomObj(space));
  }
  if (attributes_.test(CurveAttributes::Text)) {
    DVec const& ref = refState();
    unsigned const size = plenar::Text::defaultSize();
    // In a wave manifold the third coordinate is the speed, so the label appears twice. For a
    // hyperbolic reference state with eigenvalues 1 and 3, one stands below height 1 and the other
    // above height 3, leaving the stretch between them free.
    if (waveManifold) {
      plenar::Text below(space, refStateLabel_, size, plenar::Graphics::Below);
      below.origin(0) = ref[0];
      below.origin(1) = ref[1];
      below.origin(2) = classification_.slowRefState().shockSpeed_;
      plenar::Text above(space, refStateLabel_, size, plenar::Graphics::Above);
      above.origin(0) = ref[0];
      above.origin(1) = ref[1];
      above.origin(2) = classification_.fastRefState().shockSpeed_;
      scene.add(below);
      scene.add(above);
    } else {
      // The leading blanks set the label off from the marker at the same point.
      plenar::Text text(space, "  " + refStateLabel_, size, plenar::Graphics::Right);
      text.origin(0) = ref[0];
      text.origin(1) = ref[1];
      scene.add(text);
    }
  }
  return scene;
}

void to_json(nlohmann::json& j, Hugoniot<2> const& h) {
  j = nlohmann::json::object();
  j["refState_"] = h.refState_;
  j["sense_"] = h.sense_;
  j["refStateLabel_"] = h.refStateLabel_;
  nlohmann::json c;
  to_json(c, h.classification());
  j["classification_"] = std::move(c);
}

// at() throws on a missing key, so the values are read into locals and h's own three fields change
// only after everything has parsed. The classification is filled before that and can already be
// new if its own reading fails. Going through classification() unpacks a stored copy first, so its
// old points cannot come back later. The markers and the unclassified locus are left as they were.
void from_json(nlohmann::json const& j, Hugoniot<2>& h) {
  auto const refState = j.at("refState_").get<VecMat::FixedVector<double, 2>>();
  Sense sense = h.sense_;
  from_json(j.at("sense_"), sense);
  auto const label = j.at("refStateLabel_").get<std::string>();
  from_json(j.at("classification_"), h.classification());
  h.refState_ = refState;
  h.sense_ = sense;
  h.refStateLabel_ = label;
}

#include "loci/Hugoniot.h"

#include <cmath>
#include <iostream>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "Debug.h"
#include "GUI.h"
#include "Scene.h"
#include "Text.h"
#include "commands/CurrentStateSpeed.h"
#include "commands/JSONTable.h"
#include "expect.h"
#include "numerics/conslaw/EigenvaluesExpression.h"
#include "results/SpaceType.h"
#include "results/Table.h"
#include "settings/EnumIO.h"

namespace {

// Writes the JSON text of a classified locus exactly as the JSON library's
// compact dump writes the tree that to_json builds, without building that
// tree: a locus has thousands of points, and a tree of JSON nodes per point
// costs many times the text. The small members go through the library; the
// points are written here, in the key order of the library's objects
// ("coords", "shockSpeed", "signs", "viscSignsType") and with its number
// form (the library's own shortest round-trip digits, "null" for what is
// not finite).
class LocusJSONWriter {
public:
  explicit LocusJSONWriter(std::string& out) : out_(out) {}

  template <class T>
  void value(T const& v) {
    out_ += nlohmann::json(v).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  }
  void number(double x) {
    if (!std::isfinite(x)) {
      out_ += "null";
      return;
    }
    char buffer[64];
    char const* end = nlohmann::detail::to_chars(buffer, buffer + sizeof buffer, x);
    out_.append(buffer, static_cast<std::size_t>(end - buffer));
  }
  void text(std::string const& s) {
    // Text that needs no escape is written as it is.
    for (char c : s)
      if (c < 0x20 || c == '"' || c == '\\' || static_cast<unsigned char>(c) >= 0x7f) {
        value(s);
        return;
      }
    out_ += '"';
    out_ += s;
    out_ += '"';
  }
  void point(ClassPoint<2> const& p) {
    out_ += "{\"coords\":{\"data_\":[";
    number(p.coords_[0]);
    out_ += ',';
    number(p.coords_[1]);
    out_ += "]},\"shockSpeed\":";
    number(p.shockSpeed_);
    out_ += ",\"signs\":";
    text(p.signs_);
    out_ += ",\"viscSignsType\":";
    signsType(p.viscSignsType_);
    out_ += '}';
  }
  void line(std::list<ClassPoint<2>> const& l) {
    out_ += '[';
    bool first = true;
    for (auto const& p : l) {
      if (!first) out_ += ',';
      first = false;
      point(p);
    }
    out_ += ']';
  }
  void raw(char const* s) { out_ += s; }

private:
  // The JSON of each classification type, made once.
  void signsType(ViscSignsType t) {
    static thread_local std::map<ViscSignsType, std::string> known;
    auto it = known.find(t);
    if (it == known.end())
      it = known.emplace(t, nlohmann::json(t).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)).first;
    out_ += it->second;
  }
  std::string& out_;
};

}  // namespace

std::string compactJSONText(Hugoniot<2> const& h) {
  static thread_local std::size_t lastSize = 0;
  std::string out;
  out.reserve(lastSize + lastSize / 4 + 256);
  LocusJSONWriter w(out);
  auto const& c = h.classification();
  w.raw("{\"classification_\":{\"actual_refState_\":");
  w.value(c.actual_refState_);
  w.raw(",\"classif_\":{\"changePointList_\":");
  w.line(c.changePointList());
  w.raw(",\"plCurve_\":[");
  bool first = true;
  for (auto const& l : c.plCurve()) {
    if (!first) w.raw(",");
    first = false;
    w.line(l);
  }
  w.raw("]}},\"refStateLabel_\":");
  w.text(h.refStateLabel_);
  w.raw(",\"refState_\":");
  w.value(h.refState_);
  w.raw(",\"sense_\":");
  w.value(h.sense_);
  w.raw("}");
  lastSize = out.size();
  out.shrink_to_fit();
  return out;
}

Hugoniot<2>::Hugoniot(UnclassifiedHugoniot<2>& unclassified, Sense const& sense, ConsLaw<2> const& law,
                      Scales<2> const& scales, Grid<2> const& grid, CurveAttributes const& attributes,
                      Projection const& projection, Interval const& interval)
    : HugoniotBase<2>(law), unclassifiedHugoniot_(&unclassified), law_(law), scales_(scales), grid_(grid),
      attributes_(attributes), projection_(projection), interval_(interval),
      classification_(law, scales, grid, unclassified.refState(), sense, projection),
      refStateMarkers_(scales, MarkerSet<2>::RefStateMarker, plenar::Color::FOREGROUND),
      changePointMarkers_(scales, MarkerSet<2>::ChangePointMarker, plenar::Color::FOREGROUND),
      liftedChangePointMarkers_(scales, MarkerSet<2>::ChangePointMarker, plenar::Color::FOREGROUND) {}

Hugoniot<2>::Hugoniot(Hugoniot const& other)
    : HugoniotBase<2>(other), refState_(other.refState_), sense_(other.sense_), refStateLabel_(other.refStateLabel_),
      ownedUnclassified_(other.ownedUnclassified_), unclassifiedHugoniot_(other.unclassifiedHugoniot_),
      law_(other.law_), scales_(other.scales_), grid_(other.grid_), attributes_(other.attributes_),
      projection_(other.projection_), interval_(other.interval_), classification_(other.classification_),
      refStateMarkers_(other.refStateMarkers_), changePointMarkers_(other.changePointMarkers_),
      liftedChangePointMarkers_(other.liftedChangePointMarkers_) {}

Hugoniot<2>::Hugoniot(Hugoniot const& live, StoredCopy)
    : HugoniotBase<2>(live), refState_(live.refState_), sense_(live.sense_), refStateLabel_(live.refStateLabel_),
      ownedUnclassified_(std::make_shared<StandaloneUnclassifiedHugoniot<2>>(*live.unclassifiedHugoniot_)),
      unclassifiedHugoniot_(ownedUnclassified_.get()), law_(live.law_), scales_(live.scales_), grid_(live.grid_),
      attributes_(live.attributes_), projection_(live.projection_), interval_(live.interval_),
      classification_(live.classification_, ownedUnclassified_->refState()),
      refStateMarkers_(live.refStateMarkers_), changePointMarkers_(live.changePointMarkers_),
      liftedChangePointMarkers_(live.liftedChangePointMarkers_) {}

std::string const& Hugoniot<2>::name() const {
  static std::string const n = "Hugoniot";
  return n;
}

void Hugoniot<2>::make() {
  bool const table = Debug::debugging("Table");
  if (table) {
    std::cerr << "Hugoniot<N>::make(): unclassifiedHugoniot_ = " << *unclassifiedHugoniot_ << '\n';
    for (int i = 0; i < 2; ++i)
      std::cerr << "Hugoniot<N>::make(): &unclassifiedHugoniot_.elemList() = "
                << static_cast<void const*>(&unclassifiedHugoniot_->elemList()) << '\n';
    std::cerr << "Hugoniot<N>::make(): before clear(): unclassifiedHugoniot_.elemList().size() = "
              << unclassifiedHugoniot_->elemList().size() << '\n';
  }
  unclassifiedHugoniot_->make();
  refState_ = unclassifiedHugoniot_->refState();
  classification_.makeClassification(unclassifiedHugoniot_->cCurve_);
  sense_ = classification_.sense();
  refStateLabel_ = sense_ == Sense::Forward ? "U-" : "U+";
  classification_.makeChangePointTable();

  auto const& cps = classification_.changePointList();
  refStateMarkers_.points().clear();
  for (auto const& cp : cps)
    if (cp.viscSignsType_ == ViscSignsType::Slow_RefState || cp.viscSignsType_ == ViscSignsType::Fast_RefState)
      refStateMarkers_.points().push_back(cp);
  refStateMarkers_.make();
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
  CurrentStateSpeed<2>::setState(refState());
  CurrentStateSpeed<2>::unsetSpeed();
  if (Debug::debugging("Table")) {
    std::cerr << "Hugoniot<N>::store(): this = " << static_cast<void const*>(this) << '\n'
              << "Hugoniot<N>::store(): this->elemList().size() = " << elemList().size() << '\n';
    unclassifiedHugoniot_->debug_print(std::cerr);
  }
  if (!keep) return;
  std::ostringstream key;
  key << "Hugoniot at point: " << refState();
  auto copy = std::shared_ptr<Hugoniot<2>>(new Hugoniot<2>(*this, StoredCopy{}));
  // The JSON is kept as its compact text, written here once; the tree of
  // JSON nodes would take several times the memory.
  std::string text = compactJSONText(*copy);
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
  unclassifiedHugoniot_->insert(os);
  classification_.insert(os);
  os << "# refStateLabel: " << refStateLabel_ << '\n';
}

void Hugoniot<2>::extract(std::istream& is) {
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
    std::cerr << "WARNING: Saving objects of type " << name() << " is not implemented\n";
    return;
  }
  os << "%% HugoniotCurve InputPoint: " << refState() << '\n';
  os << "%% Resolution: " << grid_.n_points_[0] << ' ' << grid_.n_points_[1] << ", Direction: "
     << classification_.sense() << '\n';
  os << "%% xcoord1 ycoord1 xcoord2 ycoord2 firstPointShockSpeed secondPointShockSpeed leftEigenValue0 "
        "leftEigenValue1 rightEigenValue0 rightEigenValue1\n";
  os << "0";
  std::size_t total = 0;
  for (auto const& line : plCurve()) {
    total += line.empty() ? 0 : line.size() - 1;
    os << ' ' << total;
  }
  os << '\n';
  bool const identity = law_.viscosityMatrixType() == ViscosityMatrixType::Identity;
  EigenvaluesExpression<2> expression(law_);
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
  plotRightState = false;
}

plenar::GeomObj Hugoniot<2>::generalGeomObj(plenar::Space const& space) const {
  if (Debug::debugging("short comp"))
    for (auto const& comp : plCurve())
      if (!comp.empty() && comp.size() < 3)
        std::cerr << "WARNING: Hugoniot<N>::geomObj(): " << "an Hugoniot<N> object has a " << comp.size()
                  << "-point comp:\n"
                  << "comp.front() = " << comp.front().coords_ << "; comp.back() = " << comp.back().coords_ << '\n';
  plenar::Scene scene(space);
  scene.add(PLCurvePlotter<2, ClassPoint<2>>::generalGeomObj(space));
  std::string const name = space.name();
  bool const waveManifold = SpaceType::isWaveManifold(name);
  if (attributes_.test(CurveAttributes::Markers)) {
    scene.add(refStateMarkers_.generalGeomObj(space));
    if (waveManifold && SpaceType::isVertical(name))
      scene.add(liftedChangePointMarkers_.generalGeomObj(space));
    else
      scene.add(changePointMarkers_.generalGeomObj(space));
  }
  if (attributes_.test(CurveAttributes::Text)) {
    DVec const& ref = refState();
    unsigned const size = plenar::GUI::default_textsize;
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

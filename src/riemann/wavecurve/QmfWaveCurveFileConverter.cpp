#include "riemann/wavecurve/QmfWaveCurveFileConverter.h"

#include <algorithm>
#include <iostream>
#include <iterator>
#include <list>
#include <memory>
#include <set>
#include <sstream>

#include "helia/ErrorLines.h"
#include "helia/SaveFile.h"
#include "helia/StringUtilities.h"
#include "helia/expect.h"
#include "extension/ExtensionClassification.h"
#include "numerics/basics/Family.h"
#include "numerics/conslaw/EigenSigns.h"
#include "numerics/conslaw/EigenvaluesExpression.h"
#include "riemann/wavecurve/CompositeCurve.h"
#include "riemann/wavecurve/WaveCurveSegmentEntry.h"

// Within a namespace of their own: the sources are compiled in batches.
namespace qmfconversion {
namespace {

using Entry = WaveCurveSegmentEntry;
using State = Entry::DVec;
using T = WaveCurveType;

bool contains(std::string const& word, char const* text) { return word.find(text) != std::string::npos; }

// The kind of a record by its name; the first match of the four counts.
T kindOf(std::string const& name) {
  if (contains(name, "RarefactionCurve")) return T::Rarefaction;
  if (contains(name, "CompositeCurve")) return T::Composite;
  if (contains(name, "ShockCurve")) return T::Shock;
  if (contains(name, "RefState")) return T::RefState;
  return T::Unrecognized;
}

// The kind of segment a record is written as: the start point's record is
// the one reference state; a sub-curve whose name holds "RefState" names
// no segment of its own (a second reference-state record would not read
// back) and is written as an unrecognized one.
T segmentKind(Entry const& e, Entry const& ref) {
  if (&e == &ref) return T::RefState;
  T const kind = kindOf(e.name);
  return kind == T::RefState ? T::Unrecognized : kind;
}

bool same(State const& a, State const& b) { return a[0] == b[0] && a[1] == b[1]; }

// Skips to the attribute's opening quote: name, "=" and '"'.
std::istream& attribute(std::istream& is, char const* name) {
  return is >> expect(name) >> expect("=") >> expect("\"");
}

// A sub-curve's name and stop reason, then the end of its opening tag.
void readHead(std::istream& is, Entry& e) {
  attribute(is, "name") >> e.name;
  attribute(is, "reasonstop") >> e.stopReason;
  is >> expect(">");
}

// The first point of the record whose index plus one is k.
State const* find_corresponding_point(Entry const& record, std::int32_t k) {
  for (std::size_t i = 0; i < record.points.size() && i < record.pointIndices.size(); ++i)
    if (record.pointIndices[i] + 1 == k) return &record.points[i];
  return nullptr;
}

// Where the composite's speed equals the rarefaction's, the composite
// index becomes the rarefaction index plus one; both ranges walked in step
// (the rarefaction's at every step, the composite's only at a match).
template <class It1, class It2, class S1, class S2>
void remake_correspondence(It1 first1, It1 last1, It2 first2, It2 last2, S1 s1, S2 s2) {
  while (first1 != last1 && first2 != last2) {
    if (*s1 == *s2) {
      *first1 = *first2 + 1;
      ++first1;
      ++s1;
    }
    ++first2;
    ++s2;
  }
}

// The composite's indices remade against the rarefaction it is joined to,
// each walked from its end at the speed where the two meet: the composite's
// first point (forward) or its last, the rarefaction's first point (front)
// or its last.
void rejoin(Entry& composite, Entry const& rarefaction, bool forward, bool front) {
  Entry& e = composite;
  Entry const& r = rarefaction;
  if (forward && front)
    remake_correspondence(e.pointIndices.begin(), e.pointIndices.end(), r.pointIndices.begin(),
                          r.pointIndices.end(), e.speeds.begin(), r.speeds.begin());
  else if (forward)
    remake_correspondence(e.pointIndices.begin(), e.pointIndices.end(), r.pointIndices.rbegin(),
                          r.pointIndices.rend(), e.speeds.begin(), r.speeds.rbegin());
  else if (front)
    remake_correspondence(e.pointIndices.rbegin(), e.pointIndices.rend(), r.pointIndices.begin(),
                          r.pointIndices.end(), e.speeds.rbegin(), r.speeds.begin());
  else
    remake_correspondence(e.pointIndices.rbegin(), e.pointIndices.rend(), r.pointIndices.rbegin(),
                          r.pointIndices.rend(), e.speeds.rbegin(), r.speeds.rbegin());
}

// The identity texts: a record and a link to it, and the record's curve.
std::string id(Entry const* e) {
  std::ostringstream os;
  os << static_cast<void const*>(e);
  return os.str();
}
std::string curveId(Entry const& e) {
  std::ostringstream os;
  os << static_cast<void const*>(&e.points);
  return os.str();
}

}  // namespace

// A refusal of the file: one counted error line, and false.
class Refusal {
public:
  explicit Refusal(std::string path) : path_(std::move(path)) {}
  template <class... Parts>
  bool operator()(Parts const&... parts) const {
    ErrorLines::error("QmfWaveCurveFileConverter::make(): '", path_, "': ", parts..., "; nothing is written\n");
    return false;
  }

private:
  std::string path_;
};

}  // namespace qmfconversion

QmfWaveCurveFileConverter::QmfWaveCurveFileConverter(ResultFactory const& factory, ConsLaw<2> const& law,
                                                     Scales<2> const& scales, std::string inputPath,
                                                     std::string outputPath)
    : inputPath(std::move(inputPath)), outputPath(std::move(outputPath)), factory(factory), law(law),
      scales(scales) {}

void QmfWaveCurveFileConverter::open_file() {
  if (input.is_open()) input.close();
  input.clear();
  std::string const path = stripSurroundingWhiteSpace(inputPath);
  input.open(path);
  if (!input) ErrorLines::error("Could not open Qmf file path given by '", path, "'\n");
}

WaveCurveEndType QmfWaveCurveFileConverter::stopReason_to_WaveCurveEndType(std::string const& name,
                                                                           std::int32_t stopReason) {
  using qmfconversion::contains;
  using E = WaveCurveEndType;
  if (contains(name, "RefState")) return E::RefState;
  if (contains(name, "ShockCurve")) return stopReason == 4 ? E::Boundary : E::Unrecognized;
  if (contains(name, "RarefactionCurve")) {
    switch (stopReason) {
      case 2: return E::Inflection;
      case 3: return E::Boundary;
      case 7: return E::Coincidence;
      default: return E::Unrecognized;
    }
  }
  if (contains(name, "CompositeCurve")) {
    if (stopReason == 100) return E::Boundary;
    if (stopReason == 103) return E::Stop;
  }
  return E::Unrecognized;
}

std::string QmfWaveCurveFileConverter::freeName(std::string const& base) {
  std::string name = base;
  for (unsigned long i = 1; std::ifstream(name).is_open(); ++i) name = base + std::to_string(i);
  return name;
}

// A conversion's state, handed from step to step: the curve's head, its
// records (the start point's first) and, from classify on, what each record
// is written as.
struct QmfWaveCurveFileConverter::Curve {
  using Entry = WaveCurveSegmentEntry;
  using State = Entry::DVec;

  // A record as written: its kind, the reference state of its segment, the
  // end types of its parent and of itself, and the viscous signs type of a
  // shock or composite segment.
  struct Segment {
    WaveCurveType kind = WaveCurveType::Unrecognized;
    State ref;
    WaveCurveEndType startType = WaveCurveEndType::Unrecognized;
    WaveCurveEndType endType = WaveCurveEndType::Unrecognized;
    ViscSignsType viscSigns{};
  };

  explicit Curve(std::string path) : refuse(std::move(path)) {}

  qmfconversion::Refusal refuse;
  State start;
  Family family = Family::Slow;
  Sense sense = Sense::Backward;
  std::list<Entry> records;
  std::vector<Segment> segments;
};

bool QmfWaveCurveFileConverter::make() {
  Curve curve(stripSurroundingWhiteSpace(inputPath));
  if (!read(curve) || !link(curve)) return false;
  classify(curve);
  return write(curve);
}

bool QmfWaveCurveFileConverter::read(Curve& curve) {
  using namespace qmfconversion;
  Refusal const& refuse = curve.refuse;
  if (!input.is_open()) return refuse("the file is not open");

  // The next curve whose name holds "WaveCurve".
  for (std::string word; word.find("WaveCurve") == std::string::npos;) {
    attribute(input >> expect("<CURVE "), "curve_name");
    if (!(input >> word)) return refuse("no further wave curve");
  }
  State& start = curve.start;
  if (!(attribute(input, "startpoint") >> start[0] >> start[1])) return refuse("the wave curve has no start point");
  int f = 0, d = 0;
  if (!(attribute(input >> expect("family"), "value") >> f)) return refuse("the wave curve has no family");
  if (!(attribute(input >> expect("direction"), "value") >> d)) return refuse("the wave curve has no direction");
  curve.family = f != 0 ? Family::Fast : Family::Slow;
  curve.sense = d == 20 ? Sense::Forward : Sense::Backward;

  // The records, the start point's first.
  std::list<Entry>& records = curve.records;
  records.resize(1);
  Entry& ref = records.front();
  ref.name = "RefState";
  ref.curveIndex = -2;
  ref.points = {start};
  ref.pointIndices = {0};
  ref.speeds = {0.0};
  // The first sub-curve, within this curve: a curve without any ends at
  // its "</CURVE>" (searching on would take the next curve's sub-curves),
  // and the next conversion starts after it.
  for (std::string w; input >> w && !contains(w, "<SUBCURVE");)
    if (contains(w, "</CURVE>")) return refuse("the wave curve has no sub-curves");
  readHead(input, records.emplace_back());
  bool closed = false;
  for (std::string w; !closed && input >> w;) {
    if (contains(w, "<ORBITPOINT")) {
      Entry& e = records.back();
      double speed = 0;
      State point;
      std::int32_t index = 0;
      attribute(input, "lambda") >> speed;
      attribute(input, "coords") >> point[0] >> point[1];
      attribute(input, "curveindex") >> e.curveIndex;
      attribute(input, "pointindex") >> index;
      input >> expect("/>");
      if (!input) break;
      e.speeds.push_back(speed);
      e.points.push_back(point);
      e.pointIndices.push_back(index);
    } else if (contains(w, "</SUBCURVE>")) {
      std::string w2;
      if (!(input >> w2)) break;
      if (contains(w2, "<SUBCURVE"))
        readHead(input, records.emplace_back());
      else if (contains(w2, "</CURVE>"))
        closed = true;
    }
  }
  if (!closed) return refuse("the wave curve ends, or holds a value that does not parse, before its \"</CURVE>\"");
  std::size_t position = 0;
  for (Entry const& e : records) {
    if (e.points.empty())
      return refuse("sub-curve ", position, " (", e.name, ") has no orbit points");
    ++position;
  }
  return true;
}

bool QmfWaveCurveFileConverter::link(Curve& curve) const {
  using namespace qmfconversion;
  Refusal const& refuse = curve.refuse;
  std::list<Entry>& records = curve.records;
  Entry& ref = records.front();
  State const& start = curve.start;

  // Predecessors and successors: a record that starts where another ends
  // follows it; two that start at one point are siblings.
  for (auto a = std::next(records.begin()); a != records.end(); ++a)
    for (auto b = std::next(records.begin()); b != records.end(); ++b) {
      if (a == b) continue;
      if (same(a->points.front(), b->points.back())) {
        a->predecessor = &*b;
        b->successor = &*a;
        break;
      }
      if (same(a->points.front(), b->points.front())) {
        if (!a->successor) a->successor = &*b;
        if (!a->predecessor) b->predecessor = &*a;
        break;
      }
    }
  // No walk of predecessors, from any record, may return: the wave
  // curve's reader refuses such links, so the file would be written in vain.
  for (Entry const& e : records) {
    std::set<Entry const*> seen;
    for (Entry const* r = &e; r; r = r->predecessor)
      if (!seen.insert(r).second) return refuse("the sub-curves' predecessor links form a cycle");
  }
  // The chain from the start point hangs from the reference state.
  for (auto a = std::next(records.begin()); a != records.end(); ++a) {
    if (!same(a->points.front(), start)) continue;
    Entry* r = &*a;
    while (r->predecessor) r = r->predecessor;
    r->predecessor = &ref;
    ref.successor = r;
    break;
  }

  // Parents, and the composites' boundary points and rarefaction states.
  std::vector<Entry*> byPosition;
  for (Entry& e : records) byPosition.push_back(&e);
  auto at = [&](std::int64_t p) { return p >= 0 && p < std::int64_t(byPosition.size()) ? byPosition[p] : nullptr; };
  std::size_t position = 0;
  for (Entry& e : records) {
    e.parent = at(std::int64_t(e.curveIndex) + 1);
    if (kindOf(e.name) == T::Composite) {
      double x = e.speeds.front();
      bool forward = true;
      if (e.pointIndices.front() == -1) {
        x = e.speeds.back();
        e.points.erase(e.points.begin());
        e.pointIndices.erase(e.pointIndices.begin());
        e.speeds.erase(e.speeds.begin());
        forward = false;
      } else if (e.pointIndices.back() == -1) {
        e.points.pop_back();
        e.pointIndices.pop_back();
        e.speeds.pop_back();
      }
      if (e.points.empty())
        return refuse("composite sub-curve ", position, " has no point besides its boundary point");
      if (e.parent == &ref) {
        for (Entry& r : records) {
          if (&r == &e) break;
          if (kindOf(r.name) != T::Rarefaction) continue;
          bool const front = r.speeds.front() == x;
          if (!front && r.speeds.back() != x) continue;
          e.curveIndex = std::int32_t(std::distance(byPosition.begin(), std::find(byPosition.begin(),
                                                                                  byPosition.end(), &r))) - 1;
          e.parent = &r;
          rejoin(e, r, forward, front);
          break;
        }
      }
      if (!e.parent) return refuse("composite sub-curve ", position, " has no parent sub-curve");
      for (std::size_t i = 0; i < e.points.size(); ++i)
        if (!find_corresponding_point(*e.parent, e.pointIndices[i]))
          return refuse("composite sub-curve ", position, " has a point (index ", e.pointIndices[i],
                        ") with no point of its parent");
    }
    ++position;
  }
  return true;
}

void QmfWaveCurveFileConverter::classify(Curve& curve) const {
  using namespace qmfconversion;
  std::list<Entry> const& records = curve.records;
  Entry const& ref = records.front();
  auto endType = [](Entry const* e) {
    return e ? stopReason_to_WaveCurveEndType(e->name, e->stopReason) : WaveCurveEndType::Unrecognized;
  };

  // The kinds, as the curve record lists them.
  curve.segments.assign(records.size(), {});
  auto segment = curve.segments.begin();
  for (Entry const& e : records) {
    T const kind = segmentKind(e, ref);
    if (kind == T::Unrecognized) std::cerr << "Error: Could not recognize curve name\n";
    (segment++)->kind = kind;
  }
  // The segments' reference states, end types and viscous signs types.
  std::shared_ptr<Result> compositeResult;
  segment = curve.segments.begin();
  for (Entry const& e : records) {
    Curve::Segment& s = *segment++;
    if (&e == &ref) continue;
    T const kind = s.kind;
    if (kind == T::Unrecognized) {
      std::cerr << "Error: unrecognized curve name\n";
      continue;
    }
    bool const longer = e.points.size() > 2;
    State const& v = longer ? e.points[1] : e.points.front();
    s.ref = kind == T::Rarefaction ? e.points.front()
            : kind == T::Shock     ? curve.start
                                   : *find_corresponding_point(*e.parent, e.pointIndices[longer ? 1 : 0]);
    s.startType = endType(e.parent);
    s.endType = endType(&e);
    if (kind == T::Shock) {
      std::string const signs = eigenSigns(law, curve.start, v, curve.sense);
      bool const cancel = (signs == "0+0+" || signs == "-0-0") &&
                          Scales<2>::cancel(curve.start, v, scales.weakShockReltol_, scales.weakShockAbstol_);
      s.viscSigns = viscSignsToViscSignsType(signs, cancel);
    } else if (kind != T::Rarefaction) {
      // The eigenvalues of the shock from the rarefaction state to the
      // composite state, as the composite curve computes them.
      if (!compositeResult) compositeResult = factory.create("Composite Curve");
      auto const* composite = dynamic_cast<CompositeCurve<2> const*>(compositeResult.get());
      EigenvaluesExpression<2> const own(law);
      EigenvaluesExpression<2> const& expression =
          composite ? composite->extension().extension().eigenvaluesExpression() : own;
      EigenvaluesExpression<2>::Evs evsR, evsV;
      double speed = 0;
      expression.get(s.ref, evsR, v, evsV, speed);
      std::string const signs =
          ExtensionClassification::toSigns(evsR, evsV, curve.family, curve.sense, CharacteristicSide::Curve);
      s.viscSigns =
          ExtensionClassification::toViscSignsType(signs, curve.family, curve.sense, CharacteristicSide::Curve);
    }
  }
}

bool QmfWaveCurveFileConverter::write(Curve const& curve) const {
  using namespace qmfconversion;
  std::list<Entry> const& records = curve.records;
  Entry const& ref = records.front();
  State const& start = curve.start;
  Family const family = curve.family;
  Sense const sense = curve.sense;

  // The text: the curve record, then one segment per record.
  std::ostringstream os;
  auto ids = [&](Entry const& e) {
    return id(e.parent) + "\t" + id(e.predecessor) + "\t" + id(e.successor) + "\t" + curveId(e);
  };
  os << "WaveCurve\nRefState\tFamily\tSense\n"
     << start << '\t' << family << '\t' << sense << '\n'
     << "SegmentPtrList::size(): " << records.size() << '\n';
  std::size_t position = 0;
  auto segment = curve.segments.begin();
  for (Entry const& e : records) {
    os << "Segment #" << position++ << ": " << (segment++)->kind << '\t' << id(e.parent) << '\n';
  }
  // The reference state's speed: the characteristic speed there, which
  // the sub-curve from the start point begins with.
  double const refSpeed = ref.successor ? ref.successor->speeds.front() : 0.0;
  os << "RefState Segment:\nWaveCurve Segment\nSegmentType: RefState\nRefState\tFamily\tSense\tParentID\n"
     << start << "\tUnrecognized\tUnrecognized\t" << id(ref.parent) << "\nComponentPtrID: " << id(&ref)
     << "\nRefState Component\nWaveCurve Component\n"
     << "WaveCurveType\tFamily\tSense\tAdmissibility\tStartType\tEndType\tStartPoint\tEndPoint\n"
     << "RefState\tUnrecognized\tUnrecognized\tUndetermined\tRefState\tRefState\t" << start << '\t' << start
     << "\nIDs: Parent Predecessor Sucessor Curve\n"
     << ids(ref) << "\nPoint\tSpeed\n"
     << start << '\t' << refSpeed << '\n';
  segment = curve.segments.begin();
  for (Entry const& e : records) {
    Curve::Segment const& s = *segment++;
    T const kind = s.kind;
    if (&e == &ref || kind == T::Unrecognized) continue;
    os << kind << " Segment:\nWaveCurve Segment\nSegmentType: " << kind << "\nRefState\tFamily\tSense\tParentID\n"
       << s.ref << '\t' << family << '\t' << sense << '\t' << id(e.parent)
       << "\nComponentPtrList::size(): 1\nComponentPtrID: " << id(&e) << '\n'
       << kind << " Component\nWaveCurve Component\n"
       << "WaveCurveType\tFamily\tSense\tAdmissibility\tStartType\tEndType\tStartPoint\tEndPoint\n"
       << kind << '\t' << family << '\t' << sense << "\tUndetermined\t" << s.startType << '\t' << s.endType
       << '\t' << e.points.front() << '\t' << e.points.back() << "\nIDs: Parent Predecessor Sucessor Curve\n"
       << ids(e) << '\n';
    if (kind == T::Rarefaction) {
      os << "RarefInterpCurvePtr::size(): " << e.points.size() << "\nPoint\tSpeed\n";
      for (std::size_t i = 0; i < e.points.size(); ++i) os << e.points[i] << '\t' << e.speeds[i] << '\n';
    } else if (kind == T::Shock) {
      os << "ShockInterpCurvePtr::viscSignsType(): " << s.viscSigns
         << "\nShockInterpCurvePtr::size(): " << e.points.size() << "\nPoint\tSpeed\n";
      for (std::size_t i = 0; i < e.points.size(); ++i) os << e.points[i] << '\t' << e.speeds[i] << '\n';
    } else {
      os << "CompositeInterpCurvePtr::viscSignsType(): " << s.viscSigns
         << "\nCompositeInterpCurvePtr::size(): " << e.points.size() << "\nExtensionPoint\tRarefactionPoint\tSpeed\n";
      for (std::size_t i = 0; i < e.points.size(); ++i)
        os << e.points[i] << '\t' << *find_corresponding_point(*e.parent, e.pointIndices[i]) << '\t' << e.speeds[i]
           << '\n';
    }
  }

  // Written aside and put in place whole: a write that fails leaves no part
  // of a file under the name.
  SaveFile out(outputPath);
  if (!out.is_open()) return curve.refuse("the output file '", outputPath, "' cannot be written");
  out.stream() << os.str();
  if (!out.commit()) return curve.refuse("the output file '", outputPath, "' could not be written whole");
  return true;
}

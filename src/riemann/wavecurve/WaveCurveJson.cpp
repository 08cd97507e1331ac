/*
 * Turns wave curves and their parts into JSON in two ways: as library value trees, built by
 * overloads that call one another from the whole down to the points, and as finished compact text
 * written straight into a buffer. In the tree, an overload fills its target and hands nested
 * objects on to the overload for their static type, so a cast or a dereference decides which form
 * is written. The text writer must give the same bytes as dumping the tree of a wave curve, so a
 * key changed in one place has to change in the other.
 */
#include "riemann/wavecurve/WaveCurveJson.h"

#include <string>
#include <string_view>

#include "loci/LocusJSONWriter.h"

#include "numerics/conslaw/ClassPoint.h"
#include "settings/EnumIO.h"

void to_json(nlohmann::json& j, InterpCurve<2> const& c) { j = c.points(); }

namespace {

// An interpolated curve with speeds: its points under "base", its speeds.
template <class Curve>
void withSpeeds(nlohmann::json& j, Curve const& c) {
  j = nlohmann::json::object();
  // The cast picks the plain point-array overload; without it the assignment would come back to
  // the derived curve's overload and so to this template, recursing without end.
  j["base"] = static_cast<InterpCurve<2> const&>(c);
  j["speeds_"] = c.speeds();
}

}  // namespace

void to_json(nlohmann::json& j, RarefactionInterpCurve<2> const& c) { withSpeeds(j, c); }
void to_json(nlohmann::json& j, ShockInterpCurve<2> const& c) { withSpeeds(j, c); }

// The shared_ptr forms write the object pointed to; the pointer must not be null, since it is
// dereferenced at once.
void to_json(nlohmann::json& j, std::shared_ptr<RarefactionInterpCurve<2>> const& c) { to_json(j, *c); }
void to_json(nlohmann::json& j, std::shared_ptr<ShockInterpCurve<2>> const& c) { to_json(j, *c); }

void to_json(nlohmann::json& j, WaveCurveComponent<2> const& c) {
  j = nlohmann::json::object();
  j["endPoint_"] = c.end();
  j["endType_"] = c.endType();
  j["family_"] = c.family();
  j["sense_"] = c.sense();
  j["startPoint_"] = c.start();
  j["startType_"] = c.startType();
  j["waveCurveComponentAdmissibility_"] = c.admissibility();
  j["waveCurveType_"] = c.waveCurveType();
}

void to_json(nlohmann::json& j, RarefactionComponent<2> const& c) {
  j = nlohmann::json::object();
  // Indexing creates a null value that the call fills in place. The cast again keeps this overload
  // from calling itself.
  to_json(j["base"], static_cast<WaveCurveComponent<2> const&>(c));
  to_json(j["rarefInterpCurvePtr_"], *c.rarefInterpCurvePtr());
}

void to_json(nlohmann::json& j, ShockComponent<2> const& c) {
  j = nlohmann::json::object();
  to_json(j["base"], static_cast<WaveCurveComponent<2> const&>(c));
  to_json(j["shockInterpCurvePtr_"], *c.shockInterpCurvePtr());
}

void to_json(nlohmann::json& j, std::shared_ptr<RarefactionComponent<2>> const& c) { to_json(j, *c); }
void to_json(nlohmann::json& j, std::shared_ptr<ShockComponent<2>> const& c) { to_json(j, *c); }

void to_json(nlohmann::json& j, WaveCurveSegment<2> const& s) {
  j = nlohmann::json::object();
  j["rhCurve()"] = s.rhCurve();
  j["segmentType_"] = s.segmentType();
}

void to_json(nlohmann::json& j, std::shared_ptr<WaveCurveSegment<2>> const& s) { to_json(j, *s); }

void to_json(nlohmann::json& j, RefStateSegment<2> const& s) {
  j = nlohmann::json::object();
  j["actual_family_"] = s.actualFamily();
  j["actual_refState_"] = s.actualRefState();
  j["actual_sense_"] = s.actualSense();
}

void to_json(nlohmann::json& j, RarefactionSegment<2> const& s) {
  j = nlohmann::json::object();
  // Assigning the array first makes a segment without components come out as [] instead of null.
  nlohmann::json& list = j["componentPtrList_"] = nlohmann::json::array();
  for (auto const& c : s.componentPtrList()) to_json(list.emplace_back(), *c);
}

void to_json(nlohmann::json& j, ShockSegment<2> const& s) {
  j = nlohmann::json::object();
  nlohmann::json& list = j["componentPtrList_"] = nlohmann::json::array();
  for (auto const& c : s.componentPtrList()) to_json(list.emplace_back(), *c);
}

void to_json(nlohmann::json& j, CompositeSegment<2> const& s) {
  j = nlohmann::json::array();
  for (auto const& c : s.compositeComponents()) to_json(j.emplace_back(), static_cast<WaveCurveComponent<2> const&>(*c));
}

void to_json(nlohmann::json& j, WaveCurve<2> const& c) {
  j = nlohmann::json::object();
  j["actual_family_"] = c.actualFamily();
  j["actual_refState_"] = c.actualRefState();
  j["actual_sense_"] = c.actualSense();
  nlohmann::json& list = j["waveCurveSegmentPtrList_"] = nlohmann::json::array();
  for (auto const& s : c.waveCurveSegmentPtrList()) to_json(list.emplace_back(), *s);
}

// The members in the library's key order, the small ones dumped by the
// library, the segments' Hugoniot polylines written by the locus writer.
SizedText compactJSONText(WaveCurve<2> const& c) {
  using W = LocusJSONWriter;
  W w;
  // The keys stand in sorted order, as the library's object would put them; a new key must go in
  // at its sorted place. The head is built ahead of the buffer because its length counts towards
  // the room.
  std::string const head = "{\"actual_family_\":" + W::dumped(c.actualFamily()) +
                           ",\"actual_refState_\":" + W::dumped(c.actualRefState()) +
                           ",\"actual_sense_\":" + W::dumped(c.actualSense()) + ",\"waveCurveSegmentPtrList_\":[";
  std::string_view const segmentHead = "{\"rhCurve()\":[";
  std::string_view const typeKey = "],\"segmentType_\":";
  std::string_view const tail = "]}";
  // An upper bound on the length: a comma is counted for every segment and every polyline, though
  // the first of each list has none. Two segments reserve two commas and write one.
  std::size_t room = head.size() + tail.size() + W::numberScratch;
  for (auto const& s : c.waveCurveSegmentPtrList()) {
    // The leading 1 is the comma before the segment, the trailing 1 its closing brace.
    room += 1 + segmentHead.size() + typeKey.size() + W::dumped(s->segmentType()).size() + 1;
    for (auto const& l : s->rhCurve()) room += w.room(l) + 1;
  }
  // This walk mirrors the one that summed the room: anything more written here must be counted
  // there too, or the writing runs past the reserved space. The position returned is the one after
  // the last byte.
  return SizedText::written(room, [&](char* at) {
    at = W::put(at, head);
    bool firstSegment = true;
    for (auto const& s : c.waveCurveSegmentPtrList()) {
      if (!firstSegment) *at++ = ',';
      firstSegment = false;
      at = W::put(at, segmentHead);
      bool first = true;
      for (auto const& l : s->rhCurve()) {
        if (!first) *at++ = ',';
        first = false;
        at = w.line(at, l);
      }
      at = W::put(at, typeKey);
      at = W::put(at, W::dumped(s->segmentType()));
      *at++ = '}';
    }
    return W::put(at, tail);
  });
}

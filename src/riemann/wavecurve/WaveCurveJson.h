#pragma once
// The JSON forms of the wave-curve objects, as results record them in the
// JSON table: objects keyed by their member names (the JSON object sorts
// the keys), enums as their names, a derived form nesting its base's form
// under "base". A wave curve lists its segments in the generic segment form
// (type and Hugoniot polylines); the kinds' own forms are those a segment
// records by itself. A composite segment records its components' array in
// the generic component form.
#include <memory>

#include <nlohmann/json.hpp>

#include "riemann/wavecurve/CompositeSegment.h"
#include "riemann/wavecurve/InterpCurve.h"
#include "riemann/wavecurve/RarefactionComponent.h"
#include "riemann/wavecurve/RarefactionInterpCurve.h"
#include "riemann/wavecurve/RarefactionSegment.h"
#include "riemann/wavecurve/RefStateSegment.h"
#include "riemann/wavecurve/ShockComponent.h"
#include "riemann/wavecurve/ShockInterpCurve.h"
#include "riemann/wavecurve/ShockSegment.h"
#include "riemann/wavecurve/WaveCurve.h"
#include "riemann/wavecurve/WaveCurveComponent.h"
#include "riemann/wavecurve/WaveCurveSegment.h"
#include "results/SizedText.h"

void to_json(nlohmann::json& j, InterpCurve<2> const& c);
void to_json(nlohmann::json& j, RarefactionInterpCurve<2> const& c);
void to_json(nlohmann::json& j, ShockInterpCurve<2> const& c);
void to_json(nlohmann::json& j, std::shared_ptr<RarefactionInterpCurve<2>> const& c);
void to_json(nlohmann::json& j, std::shared_ptr<ShockInterpCurve<2>> const& c);

void to_json(nlohmann::json& j, WaveCurveComponent<2> const& c);
void to_json(nlohmann::json& j, RarefactionComponent<2> const& c);
void to_json(nlohmann::json& j, ShockComponent<2> const& c);
void to_json(nlohmann::json& j, std::shared_ptr<RarefactionComponent<2>> const& c);
void to_json(nlohmann::json& j, std::shared_ptr<ShockComponent<2>> const& c);

void to_json(nlohmann::json& j, WaveCurveSegment<2> const& s);
void to_json(nlohmann::json& j, std::shared_ptr<WaveCurveSegment<2>> const& s);
void to_json(nlohmann::json& j, RefStateSegment<2> const& s);
void to_json(nlohmann::json& j, RarefactionSegment<2> const& s);
void to_json(nlohmann::json& j, ShockSegment<2> const& s);
// The array of the components in the generic component form.
void to_json(nlohmann::json& j, CompositeSegment<2> const& s);

void to_json(nlohmann::json& j, WaveCurve<2> const& c);
// The text of the JSON form of the wave curve, byte for byte the library's
// compact dump of that form, written without building its tree.
SizedText compactJSONText(WaveCurve<2> const& c);

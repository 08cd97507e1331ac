/*
 * Looks up colours in a single table that is built on first use and lives until the program ends.
 * Several types share a colour, so a type cannot be recovered from its colour.
 */
#include "plot/ClassificationColor.h"

#include <memory>

// A component of 0.2 with t = 0.25 becomes 0.75 * 0.2 + 0.25 = 0.4, while a component of 1 stays
// at 1.
plenar::Color tinted(plenar::Color c, float t) { return plenar::Color::interpolated(c, plenar::Color::WHITE, t); }

// The reference is to the table itself, so a colour changed through it holds for every later
// lookup in the process.
std::map<ViscSignsType, plenar::Color>& ClassificationColor::classificationMap() {
  using C = plenar::Color;
  using V = ViscSignsType;
  // The lambda runs once, when control first reaches this line, and later calls reuse the same
  // map.
  static auto const table = [] {
    auto const t = [](C c) { return tinted(c, 0.25f); };
    // Where both helpers are used, dimming comes first and the tint is laid over the dimmed
    // colour, so a complex expansive type is a lighter form of its real counterpart.
    auto const d = [](C c) { return C::dimmed(c, 0.75f); };
    return std::make_unique<std::map<V, C>>(std::map<V, C>{
        {V::Slow_RefState, C::DEEPSKYBLUE},
        {V::Fast_RefState, C::CRIMSON},
        {V::Complex_Slow_RefState, t(C::DEEPSKYBLUE)},
        {V::Complex_Fast_RefState, t(C::CRIMSON)},
        {V::Slow_Inflection, C::CORNFLOWERBLUE},
        {V::Fast_Inflection, C::ORANGERED},
        {V::Coincidence, C::VIOLET},
        {V::Slow_Shock, C::DEEPSKYBLUE},
        {V::Fast_Shock, C::CRIMSON},
        {V::Complex_Slow_Shock, t(C::DEEPSKYBLUE)},
        {V::Complex_Fast_Shock, t(C::CRIMSON)},
        {V::Transitional, C::PALEGREEN},
        {V::Overcompressive, C::ORANGE},
        {V::Complex_Overcompressive, t(C::ORANGE)},
        {V::Left_Transport, C::DIMGRAY},
        {V::Right_Transport, C::DIMGRAY},
        {V::Complex_Left_Transport, t(C::DIMGRAY)},
        {V::Complex_Right_Transport, t(C::DIMGRAY)},
        {V::Slow_Expansive, d(C::DARKCYAN)},
        {V::Fast_Expansive, d(C::DARKMAGENTA)},
        {V::Complex_Slow_Expansive, t(d(C::DARKCYAN))},
        {V::Complex_Fast_Expansive, t(d(C::DARKMAGENTA))},
        {V::Totally_Expansive, C::DIMGRAY},
        {V::Complex_Totally_Expansive, t(C::DIMGRAY)},
        {V::Signs_0PPP, C::DIMGRAY},
        {V::Slow_Left_Sonic, C::CORNFLOWERBLUE},
        {V::Overcompressive_Slow_Left_Sonic, C::DARKORANGE},
        {V::Signs_M0PP, C::SILVER},
        {V::Signs_M0MP, C::DARKVIOLET},
        {V::Fast_Left_Sonic, C::ORANGERED},
        {V::Slow_Right_Sonic, C::CORNFLOWERBLUE},
        {V::Signs_MP0P, C::DIMGRAY},
        {V::Signs_MM0P, C::SILVER},
        {V::Overcompressive_Fast_Right_Sonic, C::DARKORANGE},
        {V::Fast_Right_Sonic, C::ORANGERED},
        {V::Signs_MMM0, C::DARKVIOLET},
        {V::Slow_Slow_Double_Sonic, C::CORNFLOWERBLUE},
        {V::Slow_Fast_Double_Sonic, C::DARKORANGE},
        {V::Fast_Slow_Double_Sonic, C::MEDIUMSEAGREEN},
        {V::Fast_Fast_Double_Sonic, C::ORANGERED},
        {V::Signs_000P, C::DARKGRAY},
        {V::Signs_0P00, C::DARKGRAY},
        {V::Signs_00M0, C::DARKGRAY},
        {V::Signs_M000, C::DARKGRAY},
        {V::Unrecognized, C::GRAY},
    });
  }();
  return *table;
}

plenar::Color ClassificationColor::viscSignsTypeToColor(ViscSignsType type) {
  // try_emplace leaves an existing entry alone and inserts white only for a missing type. A lookup
  // can therefore enlarge the table, and code that walks the map will then meet the added type.
  return classificationMap().try_emplace(type, plenar::Color(1, 1, 1, 1)).first->second;
}

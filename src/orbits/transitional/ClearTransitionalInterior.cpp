/*
 * Erases stored entries by patterns on their keys, so the expressions must keep matching the texts
 * that the point and grid commands store under.
 */
#include "orbits/transitional/ClearTransitionalInterior.h"

#include "helia/Pattern.h"
#include "results/ResultTable.h"

void ClearTransitionalInterior<2>::store(bool keep) {
  if (!keep) return;
  for (char const* expression :
       {"^Add Transitional Point at point.*", "^Add Transitional Grid$", "^Transitional Map.*"})
    ResultTable::erase(Pattern(expression), true);
}

std::string const& ClearTransitionalInterior<2>::name() const {
  static std::string const text = "ClearTransitionalInterior";
  return text;
}

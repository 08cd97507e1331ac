#pragma once
// The derivative order that a conservation-law tester hands to its tester
// part: a base constructed before the parts that keep a reference to it.
// The tester sets it at each make from the user's order and the field (the
// viscosity matrix stands in the Jacobian slot, so its derivative is one
// order higher).
struct OrderCell {
  unsigned orderCell_ = 0;
};

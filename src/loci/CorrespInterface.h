#pragma once
// The mixin of results whose curve is a curve of pairs of states: it hands
// out the correspondence between the left and the right states, on which
// the correspondence results find a clicked state's partners.
template <class C>
class CorrespInterface {
public:
  virtual ~CorrespInterface() = default;
  virtual C const& correspondence() const = 0;
};

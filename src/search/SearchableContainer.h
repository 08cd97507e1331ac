#pragma once
// The base of the curves that the component searches walk (wave curves and
// their segments): the list of their components, in curve order.
#include <list>
#include <memory>

template <class Comp>
class SearchableContainer {
public:
  std::list<std::shared_ptr<Comp>> components_;
};

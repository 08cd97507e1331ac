#pragma once
// The base of a searchable component: it holds the component's curve C,
// whose points the component searches read in curve order (points()) and
// which gives the interpolated point at a parameter of a segment
// (interpolant(index, t)).
#include <memory>

template <class C>
class SearchableComponent {
public:
  SearchableComponent() = default;
  explicit SearchableComponent(std::shared_ptr<C> curve) : curve_(std::move(curve)) {}
  SearchableComponent(SearchableComponent const&) = default;
  SearchableComponent& operator=(SearchableComponent const&) = default;
  virtual ~SearchableComponent() = default;

  std::shared_ptr<C> curve_;
};

#pragma once
// Registries from a name to the creator of a product.
//
// Factory<P, D> hands out products by unique pointer, FactoryShared<P, D> by
// shared pointer; D is the default product, made for names that are not
// enrolled (after a warning). A creator keeps references to the arguments it
// was enrolled with (they belong to the application object and outlive the
// registry) and builds a new product from their values at every create.

#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <typeinfo>

#include "helia/Debug.h"
#include "helia/ExceptionText.h"
#include "helia/ErrorLines.h"
#include "results/ResultsChannels.h"

namespace factory_detail {

template <template <class> class Ptr, class P, class D>
class Registry {
public:
  using Product = Ptr<P>;
  using Creator = std::function<Product()>;

  explicit Registry(char const* word) : word_(word) {}

  // Registers a creator of C over references to the arguments. A name that
  // is enrolled already is refused with a warning; the first creator stays.
  template <class C, class... Args>
  void enroll(std::string const& name, Args&... args) {
    if (enrolled(name)) {
      ErrorLines::warning(word_, "<", typeName(typeid(P)), ">: duplicate product '", name, "'\n");
      return;
    }
    creatorMap_[name] = [refs = std::tuple<Args&...>(args...)]() -> Product {
      return std::apply([](Args&... a) { return make<C>(a...); }, refs);
    };
    if (Debug::debugging(ResultsChannels::factory))
      std::cerr << word_ << "<P, D>::enroll(): name = '" << name
                << "', creatorMap_[name].target_type().name() = "
                << typeName(creatorMap_[name].target_type()) << '\n';
  }

  bool enrolled(std::string const& name) const { return creatorMap_.count(name) != 0; }

  Product create(std::string const& name) const {
    auto const iter = creatorMap_.find(name);
    if (iter == creatorMap_.end()) {
      // A line that names no product is refused: a failed line. The empty
      // name is no line the user wrote (it follows a text's last ";").
      std::string const text =
          ErrorLines::text(ErrorLines::WARNING_MARKER, word_, "<", typeName(typeid(P)), ">: unrecognized product '",
                           name, "'\n");
      if (name.empty())
        ErrorLines::write(text);
      else
        ErrorLines::report(text);
      if (Debug::debugging(ResultsChannels::factory)) {
        std::cerr << word_ << ": list of enrolled names:\n";
        print(std::cerr);
      }
      return make<D>();
    }
    if (Debug::debugging(ResultsChannels::factory))
      std::cerr << word_ << "<P, D>::create(): name = '" << name
                << "', iter->second.target_type().name() = "
                << typeName(iter->second.target_type()) << '\n';
    return iter->second();
  }

  void print(std::ostream& os) const {
    for (auto const& entry : creatorMap_) os << entry.first << '\n';
  }

  std::map<std::string, Creator> creatorMap_;

private:
  template <class C, class... A>
  static Product make(A&... a) {
    if constexpr (std::is_same_v<Product, std::shared_ptr<P>>)
      return std::make_shared<C>(a...);
    else
      return std::make_unique<C>(a...);
  }

  char const* word_;
};

template <class T>
using Unique = std::unique_ptr<T>;
template <class T>
using Shared = std::shared_ptr<T>;

}  // namespace factory_detail

template <class P, class D>
class Factory : public factory_detail::Registry<factory_detail::Unique, P, D> {
public:
  Factory() : factory_detail::Registry<factory_detail::Unique, P, D>("Factory") {}
};

template <class P, class D>
class FactoryShared : public factory_detail::Registry<factory_detail::Shared, P, D> {
public:
  FactoryShared() : factory_detail::Registry<factory_detail::Shared, P, D>("FactoryShared") {}
};

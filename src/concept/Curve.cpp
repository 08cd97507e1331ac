/*
 * Interpolates linearly along a polygon and converts it to and from text, with a JSON writer for
 * two dimensions. insert and extract spell out the same labels separately, so a change to the
 * format has to be made in both.
 */
#include "concept/Curve.h"

#include <istream>
#include <ostream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "helia/expect.h"
#include "helia/loguru.h"

template <std::size_t M>
void Curve<M>::evaluate(DVecM& y, Jacobian&, Hessians&, VecMat::FixedVector<double, 1> const& p,
                        unsigned order) const {
  std::size_t const n = vCurve_.size();
  CHECK_F(n >= 2, "a curve needs two vertices to be evaluated");
  CHECK_F(0.0 <= p[0] && p[0] <= 1.0, "curve parameter outside [0, 1]");
  // With 5 vertices and p = 0.625, t is 2.5, so i = 2 and f = 0.5: the point halfway between
  // vertices 2 and 3.
  double const t = static_cast<double>(n - 1) * p[0];
  auto const i = static_cast<std::size_t>(t);
  double const f = t - static_cast<double>(i);
  // At p = 1, t equals n - 1 and vertex i + 1 does not exist, so the last vertex is taken
  // directly.
  if (i + 1 >= n) {
    y = vCurve_[n - 1];
  } else {
    y = f * vCurve_[i + 1] + (1.0 - f) * vCurve_[i];
  }
  if (order != 0) throw std::logic_error("not implemented");
}

template <std::size_t M>
std::string const& Curve<M>::search_string() const {
  static std::string const name("Curve");
  return name;
}

template <std::size_t M>
void Curve<M>::insert(std::ostream& os) const {
  os << search_string() << '\n' << "Curve Size: " << vCurve_.size() << '\n' << "Curve Points:\n";
  for (DVecM const& v : vCurve_) os << v << '\n';
}

template <std::size_t M>
void Curve<M>::extract(std::istream& is) {
  std::size_t n = 0;
  is >> expect(search_string() + "\n") >> expect("Curve Size: ") >> n >> expect("\n");
  if (!is) return;
  vCurve_.resize(n);
  is >> expect("Curve Points:\n");
  for (DVecM& v : vCurve_) {
    if (!(is >> v >> expect("\n"))) return;
  }
}

void to_json(nlohmann::json& j, Curve<2> const& c) {
  nlohmann::json a = nlohmann::json::array();
  for (auto const& v : c.vCurve_) a.push_back(v);
  j["vCurve_"] = std::move(a);
}

template class Curve<2>;
template class Curve<3>;

/*
 * Converts fixed-size vectors to JSON and back, and holds the compiled copies of the text and JSON
 * forms for a fixed list of element types and sizes. Writing is a template over type and size,
 * while reading is a plain function for two doubles. The instantiations below answer the extern
 * template declarations in the header, so the two lists have to change together.
 */
#include "numerics/basics/FixedVector.h"

#include <nlohmann/json.hpp>

namespace VecMat {

template <class T, std::size_t N>
void to_json(nlohmann::json& j, FixedVector<T, N> const& v) {
  // A null j becomes an object at this assignment, and an object that already has other keys keeps
  // them.
  j["data_"] = v.data_;
}

void from_json(nlohmann::json const& j, FixedVector<double, 2>& v) {
  // at() throws when the key is missing or the array is too short; elements beyond the second are
  // ignored.
  nlohmann::json const& a = j.at("data_");
  // Element by element, so that what was read before a failure stays written.
  for (std::size_t i = 0; i < 2; ++i) v[i] = a.at(i).get<double>();
}

// The streaming templates have their bodies in the header, so a size not listed here is still
// instantiated wherever it is used.
template std::ostream& operator<<(std::ostream&, FixedVector<double, 1> const&);
template std::ostream& operator<<(std::ostream&, FixedVector<double, 2> const&);
template std::ostream& operator<<(std::ostream&, FixedVector<double, 3> const&);
template std::ostream& operator<<(std::ostream&, FixedVector<double, 4> const&);
template std::ostream& operator<<(std::ostream&, FixedVector<double, 5> const&);
template std::ostream& operator<<(std::ostream&, FixedVector<unsigned long, 2> const&);
template std::ostream& operator<<(std::ostream&, FixedVector<unsigned long, 3> const&);
template std::ostream& operator<<(std::ostream&, FixedVector<unsigned long, 4> const&);
template std::istream& operator>>(std::istream&, FixedVector<double, 2>&);
template std::istream& operator>>(std::istream&, FixedVector<double, 3>&);
template std::istream& operator>>(std::istream&, FixedVector<double, 4>&);
template std::istream& operator>>(std::istream&, FixedVector<unsigned long, 2>&);
template std::istream& operator>>(std::istream&, FixedVector<unsigned long, 3>&);
template std::istream& operator>>(std::istream&, FixedVector<unsigned long, 4>&);
template std::ostream& operator<<(std::ostream&, FixedMatrix<double, 2, 2> const&);
template std::ostream& operator<<(std::ostream&, FixedMatrix<double, 2, 4> const&);
template std::ostream& operator<<(std::ostream&, FixedMatrix<double, 3, 8> const&);
template std::ostream& operator<<(std::ostream&, FixedMatrix<double, 4, 16> const&);

// The body of to_json is visible only in this file, so an instance missing from this list compiles
// elsewhere but fails to link.
template void to_json(nlohmann::json&, FixedVector<double, 1> const&);
template void to_json(nlohmann::json&, FixedVector<double, 2> const&);
template void to_json(nlohmann::json&, FixedVector<double, 3> const&);
template void to_json(nlohmann::json&, FixedVector<double, 4> const&);
template void to_json(nlohmann::json&, FixedVector<double, 5> const&);
template void to_json(nlohmann::json&, FixedVector<unsigned long, 2> const&);
template void to_json(nlohmann::json&, FixedVector<unsigned long, 3> const&);
template void to_json(nlohmann::json&, FixedVector<unsigned long, 4> const&);

}  // namespace VecMat

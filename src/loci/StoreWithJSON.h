#pragma once
// Puts a copy of a result into the stored-result table and its JSON form
// into the JSON table, both under the result's name.
#include <memory>

#include <nlohmann/json.hpp>

#include "results/JSONTable.h"
#include "results/Table.h"

template <class T>
void storeWithJSON(T const& result) {
  auto copy = std::make_shared<T>(result);
  nlohmann::json j;
  to_json(j, *copy);
  Table<GeomRepresentable>::store(result.name(), copy);
  JSONTable::store(result.name(), j);
}

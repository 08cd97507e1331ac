#include "rpc/JSONTableHandler.h"

#include <iostream>

#include "Debug.h"
#include "StringUtilities.h"
#include "commands/JSONTable.h"

void JSONTableHandler(std::string name, nlohmann::json const& value) {
  if (Debug::debugging("JSON"))
    std::cerr << "JSONTableHandler(): commandString = '" << name << "', j = '"
              << truncate(value.dump(1, ' ', false, nlohmann::json::error_handler_t::replace),
                          Debug::args("JSON"))
              << "'\n";
  JSONTable::store(std::move(name), value);
}

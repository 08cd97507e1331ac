/*
 * Traces a changed setting to standard error when its debug channel is on, then stores it.
 */
#include "rpc/JSONTableHandler.h"

#include <iostream>

#include "helia/Debug.h"
#include "helia/StringUtilities.h"
#include "results/JSONTable.h"
#include "settings/SettingsChannels.h"

void JSONTableHandler(std::string name, nlohmann::json const& value) {
  if (Debug::debugging(SettingsChannels::json))
    std::cerr << "JSONTableHandler(): commandString = '" << name << "', j = '"
              << truncate(value.dump(1, ' ', false, nlohmann::json::error_handler_t::replace),
                          Debug::args(SettingsChannels::json))
              << "'\n";
  // The name is moved away here, so the trace above must read it first.
  JSONTable::store(std::move(name), value);
}

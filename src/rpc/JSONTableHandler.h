#pragma once
// The settings' JSON hook of the RPC protocol: every settings change is
// stored in the JSON table under the setting's name, so that a request that
// changes a setting is answered with its JSON. GUI thread only.
#include <string>

#include <nlohmann/json.hpp>

void JSONTableHandler(std::string name, nlohmann::json const& value);

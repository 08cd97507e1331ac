#pragma once
// The program's command-line options and configuration file, and the
// listening address of the remote-procedure-call service.
#include <string>

#include "settings/AppEnums.h"

namespace CLI {
class App;
}

// Declares every option of the program (and the toolkit's) on `app`, bound
// to the entry's variables. `programName` is the program's base name, used
// in the version text.
void options(std::string programName, CLI::App& app, std::string& inputName, std::string& outputName,
             Protocol& protocol, bool& readAll);

// Where the service listens: port 50052 for a program named "dodu", 50053
// for "tamsin", 50051 for any other name. The service accepts connections
// from this machine only (the loopback interface): it runs any command line
// it is sent, files included, so it must not be open to the network.
std::string server_address(std::string const& programName);

#pragma once
// Where the RPC server listens. By default on the loopback address
// (127.0.0.1) and the port of the program's name (server_address): the
// service has no transport security and no authentication, and its commands
// read and write files and stop the program, so other machines reach it only
// when the user names a host with the option "--listen" (or the key "listen"
// of the configuration file): HOST, or HOST:PORT ("[v6 address]:PORT" for
// IPv6). "0.0.0.0" opens it on every network interface.
#include <string>

namespace CLI {
class App;
}

// Declares "--listen" on the application, bound to listen.
void listenOption(CLI::App& app, std::string& listen);

// The listening address: the default of the program's name, with the host
// (and, when given, the port) of the listen text in place of its own.
std::string listenAddress(std::string const& programName, std::string const& listen);

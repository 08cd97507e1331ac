/*
 * Declares the listen option and completes its text to a host with a port. What the text leaves
 * out comes from the program's standard address.
 */
#include "rpc/ListenAddress.h"

#include <CLI/CLI.hpp>

#include "app/Options.h"

void listenOption(CLI::App& app, std::string& listen) {
  app.add_option("--listen", listen,
                 "Listen for RPC requests (protocol rpc) on HOST or HOST:PORT;\n"
                 "by default 127.0.0.1, this machine only.")
      ->type_name("HOST[:PORT]");
}

std::string listenAddress(std::string const& programName, std::string const& listen) {
  std::string const standard = server_address(programName);
  if (listen.empty()) return standard;
  std::string const standardPort = standard.substr(standard.rfind(':') + 1);
  // Brackets are handled first because the colons inside them would mislead the colon tests below.
  if (listen.front() == '[') {  // [IPv6] or [IPv6]:PORT
    auto const close = listen.find(']');
    if (close != std::string::npos && close + 1 < listen.size() && listen[close + 1] == ':') return listen;
    return listen.substr(0, close == std::string::npos ? listen.size() : close + 1) + ":" + standardPort;
  }
  auto const colon = listen.find(':');
  if (colon == std::string::npos) return listen + ":" + standardPort;
  // A second colon rules out HOST:PORT: "::1" becomes "[::1]:" and the standard port, while
  // "localhost:80" is returned unchanged.
  if (listen.find(':', colon + 1) != std::string::npos)  // a bare IPv6 address
    return "[" + listen + "]:" + standardPort;
  return listen;
}

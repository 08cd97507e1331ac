#include "commands/Communication.h"

#include <charconv>
#include <fstream>
#include <iostream>

#include "helia/SaveFile.h"
#include "helia/StringUtilities.h"
#include "commands/Parser.h"
#include "helia/ErrorLines.h"

namespace {

std::string const portPrefix = "port_";

}  // namespace

bool Communication::isStandardIO(std::string const& target) { return target == "-"; }

bool Communication::isPortNumber(std::string const& target, unsigned long& port) {
  if (target.rfind(portPrefix, 0) != 0) return false;
  // Only the digits right after the prefix count; no digits give port 0.
  unsigned long number = 0;
  char const* first = target.data() + portPrefix.size();
  std::from_chars(first, target.data() + target.size(), number);
  port = number;
  std::cerr << "Communication::isPortNumber(): portNumber = " << port << "\n";
  return true;
}

void Communication::send(std::string const& target, nlohmann::json const& value) {
  std::string const name = stripSurroundingWhiteSpace(target);
  unsigned long port = 0;
  if (isPortNumber(name, port)) return;
  if (isStandardIO(name)) {
    std::cerr << value.dump() << '\n';
    return;
  }
  // Written out first: a value that cannot be written (text that is not
  // UTF-8 throws) leaves the file that is there as it was.
  std::string const text = value.dump();
  SaveFile file(name);
  if (!file.is_open()) {
    Parser::error("cannot open '" + name + "'");
    return;
  }
  file.stream() << text << '\n';
  if (!file.commit()) Parser::error("failed to send to '" + name + "'");
}

bool Communication::receive(std::string const& target, nlohmann::json& value) {
  std::string const name = stripSurroundingWhiteSpace(target);
  unsigned long port = 0;
  if (isPortNumber(name, port)) {
    // Nothing travels through ports: say so rather than pretend that a
    // value arrived.
    ErrorLines::warning("Communication::receive(): nothing received from '", name,
                        "': there is no transport through ports\n");
    return false;
  }
  nlohmann::json received;
  if (isStandardIO(name)) {
    std::cin >> received;
    // The value follows the command line in the journal as it followed it in
    // the input, so that the journal replays: the receive line of the replay
    // reads it from there.
    std::cout << received.dump() << '\n';
    value = std::move(received);
    return true;
  }
  std::ifstream file(name);
  if (!file.is_open()) {
    Parser::error("cannot open '" + name + "'");
    return false;
  }
  file >> received;
  if (file.bad()) {
    Parser::error("failed to receive from '" + name + "'");
    return false;
  }
  value = std::move(received);
  return true;
}

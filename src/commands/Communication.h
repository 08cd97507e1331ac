#pragma once
// Sending one JSON value to, or receiving one from, a target named by text.
//
// The target text is trimmed of surrounding white space and then read as
//   - a port: it begins with "port_", followed by a port number. No transport
//     through ports exists: nothing is sent, and nothing can be received
//     (receive reports failure with a "WARNING: " line);
//   - the standard streams: exactly "-". Send writes to standard error,
//     receive reads from standard input;
//   - a file name: send creates or truncates the file, receive reads it.
// Values are written in the compact JSON text form followed by a line break.
// Text that is not JSON makes receive throw the JSON library's parse error;
// the value received into is changed only when a value was read.

#include <string>

#include <nlohmann/json.hpp>

class Communication {
public:
  // The target is exactly "-".
  static bool isStandardIO(std::string const& target);
  // The target begins with "port_": the number after the prefix (0 when none
  // follows) goes to `port` and is reported on standard error. Otherwise
  // false, and `port` is left alone.
  static bool isPortNumber(std::string const& target, unsigned long& port);
  static void send(std::string const& target, nlohmann::json const& value);
  // True when a value was received into `value`.
  static bool receive(std::string const& target, nlohmann::json& value);
};

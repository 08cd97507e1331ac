#pragma once
// The command-line check of a floating-point option: its value must read as
// a finite number. The library's range checks compare with < and >, which
// NaN passes, and a bound of the range does not stop the text "inf" from
// reading as an infinity; so every floating-point option and configuration
// value takes this check first, and a refused value ends the start with the
// option parser's error.
namespace CLI {
class Validator;
}

namespace plenar {

CLI::Validator finiteNumber();

}  // namespace plenar

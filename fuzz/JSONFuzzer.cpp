// Fuzz target: the JSON reader of the "Receive" commands: the text is read
// as a received file is (a JSON value from a stream), then as the reference
// state and as the sense. A text that is not JSON of the right shape is
// refused with an exception, which the parser reports as a failed line;
// nothing else may happen. (The locus reader needs the application library,
// which clang 14 cannot build, see CMakeLists.txt.)
#include <cstddef>
#include <cstdint>
#include <exception>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "numerics/basics/FixedVector.h"
#include "settings/EnumIO.h"
#include "settings/NumericsEnums.h"

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size) {
  std::istringstream is(std::string(reinterpret_cast<char const*>(data), size));
  nlohmann::json received;
  try {
    is >> received;
  } catch (std::exception const&) {
    return 0;
  }
  try {
    VecMat::FixedVector<double, 2> state;
    from_json(received, state);
  } catch (std::exception const&) {
  }
  try {
    Sense sense{};
    from_json(received, sense);
  } catch (std::exception const&) {
  }
  return 0;
}

#pragma once
// The one text of a caught exception in messages: "type: what", the type
// being the run-time type's name as the program has always shown it (the
// implementation's name of the type, without a leading '*').
#include <exception>
#include <string>
#include <typeinfo>

// The name of a type as messages show it.
inline std::string typeName(std::type_info const& type) {
  char const* name = type.name();
  return *name == '*' ? std::string(name + 1) : std::string(name);
}

// "type: what" of an exception.
inline std::string describe(std::exception const& e) { return typeName(typeid(e)) + ": " + e.what(); }

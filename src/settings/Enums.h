#pragma once
// The option enumerations of the application and their name tables.
//
// Every enumeration is stored as a 32-bit signed integer with the values
// 0 .. n-1, value i being named by entry i of EnumIO<E>::enum_names(). The
// names are the words that users type after a setting's name, and that the
// journal, the JSON mirror, saved results and messages show; the title names
// the settings of the type (a prefix followed directly by the title).
//
// The enumerators are named after the value names where a name is a valid
// identifier. Names made of punctuation get spelled-out enumerators
// (MatrixEntry::E12 is "(1,2)", SignsChoice::PlusPlus is "++"; in
// ViscSignsType a trailing sign pattern is dropped, and a name that is only a
// pattern is spelled with P, M and C for "+", "-" and ".":
// ViscSignsType::Signs_0PPP is "0+++"). `ChangeType::NoChange` ("None") and
// `SwapStates::AlwaysSwap` ("Always") avoid the X11 macros None and Always.

// The enumerations are declared in one header per subsystem, included
// here; a file includes the one it needs.
#include "settings/AppEnums.h"
#include "settings/LociEnums.h"
#include "settings/NumericsEnums.h"
#include "settings/OrbitEnums.h"

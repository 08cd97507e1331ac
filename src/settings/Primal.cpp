/*
 * Defines the shared Primal instances; when the switch is 0, this unit defines none.
 */
#include "settings/Primal.h"

#if ZUL_SETTING_INSTANCES_IN_LIBRARY
#define ZUL_PRIMAL_INSTANCE(T) template class Primal<T>;
ZUL_FOR_EACH_SETTING_VALUE_TYPE(ZUL_PRIMAL_INSTANCE)
#endif

/*
 * Compiles the Monitor instances that the header declares extern, when enabled.
 */
#include "settings/Monitor.h"

#if ZUL_SETTING_INSTANCES_IN_LIBRARY
#define ZUL_MONITOR_INSTANCE(T) template class Monitor<T>;
ZUL_FOR_EACH_SETTING_VALUE_TYPE(ZUL_MONITOR_INSTANCE)
#endif

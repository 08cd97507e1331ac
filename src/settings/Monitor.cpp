#include "settings/Monitor.h"

#define ZUL_MONITOR_INSTANCE(T) template class Monitor<T>;
ZUL_FOR_EACH_SETTING_VALUE_TYPE(ZUL_MONITOR_INSTANCE)

/*
 * Compiles the info-line echo once for each listed setting value type.
 */
#include "settings/InfoMessageNotifier.h"

#define ZUL_INFO_MESSAGE_NOTIFIER_INSTANCE(T) template class InfoMessageNotifier<T>;
ZUL_FOR_EACH_SETTING_VALUE_TYPE(ZUL_INFO_MESSAGE_NOTIFIER_INSTANCE)

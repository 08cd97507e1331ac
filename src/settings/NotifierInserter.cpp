/*
 * Instantiates once the journal-writer members that the header declares extern.
 */
#include "settings/NotifierInserter.h"

#define ZUL_NOTIFIER_INSERTER_INSTANCE(T) template class NotifierInserter<T>;
ZUL_FOR_EACH_SETTING_VALUE_TYPE(ZUL_NOTIFIER_INSERTER_INSTANCE)

/*
 * Instantiates the command template for the listed setting value types.
 */
#include "commands/NotifierExtractCommand.h"

#define ZUL_NOTIFIER_EXTRACT_COMMAND_INSTANCE(T) template class NotifierExtractCommand<T>;
ZUL_FOR_EACH_SETTING_VALUE_TYPE(ZUL_NOTIFIER_EXTRACT_COMMAND_INSTANCE)

#pragma once
// "ExtWorkArea", the work area of the curve extensions, with "Extension
// WorkArea Resol." and "Extension 1D Parameter Resol.": the layout of the
// work area's widgets with the extension's texts.
#include "gui/WorkAreaWidgets.h"

using ExtensionWorkAreaWidgets = BasicWorkAreaWidgets<extensionWorkAreaTexts>;

/*
 * Adds a heading and four command buttons to the caller's group, in the order in which the header
 * declares them.
 */
#include "gui/HugoniotCommandWidgets.h"

HugoniotCommandWidgets::HugoniotCommandWidgets(plenar::WidgetGroup& group)
    : heading(group, "", "Hugoniot Commands:"), hugoniot(group, "Hugoniot", true, neverQuiet(), true),
      hugoniotClassification(group, "Hugoniot Classification", true, neverQuiet(), true),
      hugoniotSpeeds(group, "Hugoniot Speeds", true, neverQuiet(), true),
      changePointType(group, "Change Point Type", false, neverQuiet(), true) {}

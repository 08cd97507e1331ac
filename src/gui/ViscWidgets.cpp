/*
 * Sets the model's viscosity widgets beside a heading.
 */
#include "gui/ViscWidgets.h"

// The shared_ptr<void> only keeps the widgets alive.
ViscWidgets::ViscWidgets(plenar::WidgetGroup& group, std::string const& headingText,
                         ModelViscWidgetsCreator const& creator)
    : heading(group, "", headingText), model(creator.create(group.no_newline())) {}

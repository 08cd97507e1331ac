/*
 * A press sends the same version string to the stream and to the info line.
 */
#include "gui/DisplayVersionButton.h"

#include "settings/Version.h"
#include "settings/InfoMessage.h"

// The stream is kept by reference and must outlive the button.
DisplayVersionButton::DisplayVersionButton(plenar::WidgetGroup& group, std::ostream& os)
    : plenar::ButtonWidget(group, "Display Version", true), os_(os) {}

void DisplayVersionButton::proc() {
  os_ << "# " << versionString() << std::endl;
  InfoMessage::display_message(versionString());
}

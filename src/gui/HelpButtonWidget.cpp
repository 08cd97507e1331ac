/*
 * Joins a help page to a button: a press shows the page of the topic.
 */
#include "gui/HelpButtonWidget.h"

HelpButtonWidget::HelpButtonWidget(plenar::WidgetGroup& group, std::string topic)
    : HelpWindow(std::move(topic)), plenar::ButtonWidget(group, "Help...", true) {}

void HelpButtonWidget::proc() { HelpWindow::show(); }

/*
 * Gives two enumerations their texts; Movable, Fixed and Tiled follow values 0 to 2.
 */
#include "KestraEnumIO.h"

ZUL_ENUM_TABLE(plenar::GUI::WindowBehavior, "WindowBehavior",
               "Movable", "Fixed", "Tiled")

ZUL_ENUM_TABLE(plenar::Canvas::DoubleBuffering, "Double Buffering",
               "Off", "On", "Push", "Pop")

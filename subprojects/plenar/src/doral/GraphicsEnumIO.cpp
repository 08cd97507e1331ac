/*
 * Gives the three drawing enumerations their printed names, one table each; a new enumerator needs
 * its string at the same position here.
 */
#include "GraphicsEnumIO.h"

ZUL_ENUM_TABLE(plenar::Graphics::LineStyle, "LineStyle",
               "Solid", "Dashed", "DotDashed", "Dotted", "SquareDots", "BigSquares", "FillBelow")

ZUL_ENUM_TABLE(plenar::Graphics::LineWidth, "LineWidth",
               "Thin", "Medium", "Thick", "Fat")

ZUL_ENUM_TABLE(plenar::Graphics::TextPosition, "TextPosition",
               "Right", "Left", "Center", "Above", "Below", "AboveRight", "AboveLeft", "BelowRight", "BelowLeft")

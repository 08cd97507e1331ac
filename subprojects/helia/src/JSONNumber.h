#pragma once
// The text of a finite double exactly as the JSON library's compact dump
// writes it (nlohmann::detail::to_chars: Grisu2 digits, fixed notation for
// decimal exponents from -4 to 15 with ".0" after an integer, otherwise
// d.ddde+XX), only faster. Files of stored results hold thousands of
// numbers; the library's digit loop divides by a power of ten held in a
// variable at every digit, which costs more than all the rest together.
// Here those quotients come from a multiplication by a reciprocal, exact
// for every 32-bit dividend, and every other step is the library's own: the
// text is the same, byte for byte.

// Writes x (finite) at `at` (at least 32 chars free) and returns the end;
// the chars after the end, up to the 32, may be overwritten.
char* jsonNumber(char* at, double x);

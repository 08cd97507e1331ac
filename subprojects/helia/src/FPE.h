#pragma once
// Switches on the trapping of the floating-point exceptions that signal a
// wrong result (invalid operation, division by zero, overflow): the process
// then receives SIGFPE where such an operation happens.
void trapfpe();

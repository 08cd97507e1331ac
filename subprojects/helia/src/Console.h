#pragma once
// Waits at the console until the user lets the program go on. Standard input
// is never read when it is redirected or is not a terminal (a batch run, a
// pipe): then it returns at once.
void ask_to_continue();

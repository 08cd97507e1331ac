// The program zul: the application library run on the model that this
// program is linked with. Its exit status is the run's.
#include "app/ZULmain.h"

int main(int argc, char** argv) { return ZULmain(argc, argv); }

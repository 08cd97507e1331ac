// The program zul: the application library run on the model that this
// program is linked with. Its exit status is the run's.
//
// Idle OpenMP threads sleep instead of spinning on cores other processes
// need, unless the user chose otherwise: libheliastart, which the program
// links first after the OpenMP runtime (zul_link_start), sets the policy
// when it is loaded, before the runtime reads it (see WaitPolicy).
#include "main/ZULmain.h"

int main(int argc, char** argv) { return ZULmain(argc, argv); }

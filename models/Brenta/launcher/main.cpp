// The program zul: the application library run on the model that this
// program is linked with. Its exit status is the run's.
//
// Before anything else the program makes sure that idle OpenMP threads
// sleep instead of spinning on cores other processes need (see WaitPolicy);
// this may execute the program once more with the same arguments.
#include "WaitPolicy.h"
#include "app/ZULmain.h"

int main(int argc, char** argv) {
  WaitPolicy::passiveOrReexec(argv);
  return ZULmain(argc, argv);
}

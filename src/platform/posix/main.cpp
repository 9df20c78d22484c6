#include "cli/vek2c_main.h"

int main(int argc, char* argv[]) {
  return vek2cMain(argc, argv);
}

#include "cli/vekart_main.h"
#include "platform/posix/png_pointer_codec.h"

int main(int argc, char* argv[]) {
  return vekartMain(argc, argv, &kPngPointerCodec);
}

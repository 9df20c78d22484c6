/* Prints each pointer's hot spot and mask words, one pointer a line. */
#include <stdio.h>

#include <TCXLmou.h>

extern MouPtrT cursorARROW;
extern MouPtrT cursorHAND;

static void show(const char* name, const MouPtrT* pointer) {
  int i;
  printf("%s %d %d", name, pointer->hotX, pointer->hotY);
  for (i = 0; i < 32; ++i) {
    printf(" %x", pointer->masks[i]);
  }
  printf("\n");
}

int main(void) {
  show("ARROW", &cursorARROW);
  show("HAND", &cursorHAND);
  return 0;
}

/* The start of a program linked to the libraries vekart links, and nothing
   more: the peer of vekart's start. */
int main(void) {
  return 0;
}

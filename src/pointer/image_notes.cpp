#include "pointer/image_notes.h"

#include "textio/format.h"

void printImageNotes(TextWriter& out, const char* input, std::uint32_t cut, std::uint32_t nearest) {
  if (cut != 0) {
    print(out, "%s: %lu %s outside the 16 x 16 box %s cut.\n", input, cut,
          cut == 1 ? "pixel" : "pixels", cut == 1 ? "was" : "were");
  }
  if (nearest != 0) {
    print(out, "%s: %lu %s of other colours %s taken as black or white (--nearest).\n", input,
          nearest, nearest == 1 ? "pixel" : "pixels", nearest == 1 ? "was" : "were");
  }
}

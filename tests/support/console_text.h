// What a writer prints, as text: runs `write` on a TextWriter over standard
// output of the in-memory platform and returns the bytes it wrote.
#ifndef VEK2C_TESTS_SUPPORT_CONSOLE_TEXT_H
#define VEK2C_TESTS_SUPPORT_CONSOLE_TEXT_H

#include <string>

#include "memory_os.h"
#include "textio/text_writer.h"

template <typename Write>
std::string printed(Write write) {
  memfs::reset();
  char buffer[128];
  TextWriter out(os::kStandardOutput, buffer, sizeof buffer, TextWriter::Flushing::kWhenFull);
  write(out);
  out.flush();
  return memfs::console();
}

#endif  // VEK2C_TESTS_SUPPORT_CONSOLE_TEXT_H

// A front end's writer on standard output or standard error: each print shows
// at once on a terminal; redirected, the text goes out in blocks of 512 bytes.
// Lines end as the platform's console ends them.
#ifndef VEK2C_CLI_CONSOLE_STREAM_H
#define VEK2C_CLI_CONSOLE_STREAM_H

#include <cstdint>

#include "os/os.h"
#include "platform_config.h"
#include "textio/text_writer.h"

class ConsoleStream {
 public:
  static constexpr std::uint16_t kBlockSize = 512;

  explicit ConsoleStream(os::Handle handle)
      : writer_(handle, buffer_, kBlockSize,
                os::isTerminal(handle) ? TextWriter::Flushing::kAfterEachPrint
                                       : TextWriter::Flushing::kWhenFull,
                platform::kConsoleLineEnd) {}

  TextWriter& writer() { return writer_; }

 private:
  char buffer_[kBlockSize];
  TextWriter writer_;
};

#endif  // VEK2C_CLI_CONSOLE_STREAM_H

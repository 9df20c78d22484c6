// Writing a file whole before it takes the place of the file of its name. The
// text goes into a new temporary file in the target's directory; only when all
// of it was written and stored on the disk does it replace the target. A
// failure at any step deletes the temporary file and leaves the target, a link
// of its name, and whatever that link points at exactly as they were.
#ifndef VEK2C_TEXTIO_WHOLE_FILE_WRITER_H
#define VEK2C_TEXTIO_WHOLE_FILE_WRITER_H

#include <cstdint>

#include "filename/file_name_parts.h"
#include "os/os.h"
#include "textio/text_writer.h"

class WholeFileWriter {
 public:
  using Result = os::Replacement;

  // The text is collected in `buffer` and written in blocks of `capacity`.
  WholeFileWriter(char* buffer, std::uint16_t capacity);

  // Deletes a temporary file that was begun and not finished.
  ~WholeFileWriter();

  WholeFileWriter(const WholeFileWriter&) = delete;
  WholeFileWriter& operator=(const WholeFileWriter&) = delete;

  // Creates the temporary file beside `target`. Returns false when it cannot be
  // made; then finish reports kCannotCreate.
  bool begin(const char* target);

  // Where the text goes, between a successful begin and finish.
  TextWriter& out() { return out_; }

  // Writes out the rest and puts the temporary file in place of the target;
  // on any failure deletes it.
  Result finish();

 private:
  void discard();

  char* buffer_;
  std::uint16_t capacity_;
  TextWriter out_;
  os::Handle handle_ = os::kNoHandle;
  PathBuffer target_;
  // The target's directory, then the temporary name.
  char temporary_[kPathStorage + os::kTemporaryNameLimit];
};

#endif  // VEK2C_TEXTIO_WHOLE_FILE_WRITER_H

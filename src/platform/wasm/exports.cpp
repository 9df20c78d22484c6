// The functions the workbench page calls. The page writes a path into the path
// buffer and bytes into the data buffer, calls, and reads results back from
// the same buffers; every call works on the module's file store.
#include <cstdint>

#include "convert/convert_file.h"
#include "convert/cursor_reader.h"
#include "freestanding/copy_bytes.h"
#include "platform/dos_emulation/dos_names.h"
#include "platform/os.h"
#include "platform/wasm/file_store.h"
#include "textio/text_reader.h"
#include "textio/text_writer.h"

#define WORKBENCH_EXPORT(name) extern "C" __attribute__((export_name(#name)))

namespace {

PathBuffer pathBuffer;
unsigned char dataBuffer[filestore::kFileCapacity];
CursorValues cursorValues;

}  // namespace

WORKBENCH_EXPORT(path_buffer) char* pathBufferAddress() {
  return pathBuffer;
}

WORKBENCH_EXPORT(path_capacity) std::uint32_t pathCapacity() {
  return sizeof pathBuffer;
}

WORKBENCH_EXPORT(data_buffer) unsigned char* dataBufferAddress() {
  return dataBuffer;
}

WORKBENCH_EXPORT(data_capacity) std::uint32_t dataCapacity() {
  return sizeof dataBuffer;
}

// The 34 values of the last read_values, in file order, as 16-bit words.
WORKBENCH_EXPORT(cursor_values) CursorValues* cursorValuesAddress() {
  return &cursorValues;
}

// Stores the first `size` bytes of the data buffer as the file the path names.
// Returns 0 when the store is full or the bytes do not fit one file.
WORKBENCH_EXPORT(put_file) int putFile(std::uint32_t size) {
  if (size > filestore::kFileCapacity) {
    return 0;
  }
  filestore::StoredFile* file = filestore::create(pathBuffer);
  if (file == nullptr) {
    return 0;
  }
  copyBytes(file->bytes, dataBuffer, size);
  file->size = static_cast<std::uint16_t>(size);
  return 1;
}

// Copies the file the path names into the data buffer. Returns its size, or
// -1 when there is no such file.
WORKBENCH_EXPORT(take_file) std::int32_t takeFile() {
  const filestore::StoredFile* file = filestore::find(pathBuffer);
  if (file == nullptr) {
    return -1;
  }
  copyBytes(dataBuffer, file->bytes, file->size);
  return file->size;
}

WORKBENCH_EXPORT(remove_file) int removeFile() {
  return filestore::remove(pathBuffer) ? 1 : 0;
}

// Converts the cursor file the path names, exactly as vek2c converts one
// match. Returns 1 when the .C file was written; the report is the console.
WORKBENCH_EXPORT(convert_file) int convertStoredFile() {
  filestore::clearConsole();
  char buffer[filestore::kConsoleCapacity];
  TextWriter console(os::kStandardOutput, buffer, sizeof buffer, TextWriter::Flushing::kWhenFull);
  const bool converted = convertFile(pathBuffer, console);
  console.flush();
  return converted ? 1 : 0;
}

// Copies the console text of the last run into the data buffer; returns its size.
WORKBENCH_EXPORT(take_console) std::int32_t takeConsole() {
  copyBytes(dataBuffer, filestore::consoleText(), filestore::consoleSize());
  return filestore::consoleSize();
}

// Reads the cursor file the path names into cursor_values, under vek2c's
// rules. Returns how many values were read (34 when complete), or -1 when the
// file cannot be read.
WORKBENCH_EXPORT(read_values) std::int32_t readValues() {
  const os::Handle handle = os::openForReading(pathBuffer);
  if (handle == os::kNoHandle) {
    return -1;
  }
  TextReader in(handle);
  cursorValues = {};
  const std::uint16_t stored = readCursorValues(in, cursorValues);
  os::closeFile(handle);
  return in.failed() ? -1 : stored;
}

// Returns 1 when the path buffer holds a valid DOS 8.3 name.
WORKBENCH_EXPORT(is_valid_dos_name) int isValidDosName() {
  return dosnames::isValidShortName(pathBuffer) ? 1 : 0;
}

// The project's core, compiled to WebAssembly and inlined in this page as
// base64. Every reading of a file and every .C comes from it, and so does
// every rule, limit and text the page shows about them: the page puts bytes
// into the module, calls an export, and takes the result out.
//
// Uses from the other scripts: Pointer (pointer.js).
import { Pointer } from './pointer.js';

export const latin1 = new TextDecoder('latin1');
const utf8 = new TextDecoder();
const utf8Encoder = new TextEncoder();

// What read_pointer_file returns for a PNG image that the page is to decode.
const DECODE_IMAGE = 2;
// The flags of read_pointer_file: vekart make's --crop, --nearest and --var.
const READ_CROP = 1;
const READ_NEAREST = 2;
const READ_VARIABLE = 4;

// The lines of a text the core wrote, each the rest of a line after a file's name.
const linesOf = (text) => text.split('\n').filter(Boolean);

// Bytes of a text whose characters are all below 256 (the core's texts are
// bytes); other characters become '?'.
export function bytesOfText(text) {
  const bytes = new Uint8Array(text.length);
  for (let i = 0; i < text.length; i += 1) {
    const code = text.charCodeAt(i);
    bytes[i] = code < 256 ? code : 63;
  }
  return bytes;
}

export class Core {
  constructor(exports) {
    this.exports = exports;
    // The page's side of the module's imports: the opened file's bytes and
    // the decoded image's rows, the module asking for them as it reads.
    this.opened = new Uint8Array(0);
    this.image = null;
    this.pointerSide = exports.pointer_side();
    this.valueCount = exports.cursor_value_count();
    this.largestImageScale = exports.largest_image_scale();
    exports.hot_spot_keyword();
    this.hotSpotKeyword = this.output();
  }

  // Decodes the module in one native call where the browser has one, and
  // compiles it at once (its functions are compiled when first called), so
  // that the page is ready before it is first drawn.
  static load() {
    const base64 = document.getElementById('core-wasm').textContent.trim();
    const bytes = Uint8Array.fromBase64?.(base64) ?? Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
    let core = null;
    const page = {
      read_opened_file: (offset, to, count) => core.giveOpened(offset >>> 0, to >>> 0, count >>> 0),
      image_row: (y, to) => core.giveImageRow(y >>> 0, to >>> 0),
    };
    const instance = new WebAssembly.Instance(new WebAssembly.Module(bytes), { page });
    core = new Core(instance.exports);
    return core;
  }

  giveOpened(offset, to, count) {
    const bytes = this.opened.subarray(offset, offset + count);
    this.memory().set(bytes, to);
    return bytes.length;
  }

  giveImageRow(y, to) {
    const rowSize = this.image.width * 4;
    this.memory().set(this.image.rgba.subarray(y * rowSize, (y + 1) * rowSize), to);
  }

  get fileCapacity() {
    return this.exports.data_capacity();
  }

  memory() {
    return new Uint8Array(this.exports.memory.buffer);
  }

  setPath(path) {
    const bytes = bytesOfText(path);
    if (bytes.length >= this.exports.path_capacity()) {
      throw new RangeError(`the path ${path} is too long`);
    }
    const memory = this.memory();
    const at = this.exports.path_buffer();
    memory.set(bytes, at);
    memory[at + bytes.length] = 0;
  }

  takeData(size) {
    const at = this.exports.data_buffer();
    return this.memory().slice(at, at + size);
  }

  // Returns false when the store is full or the bytes do not fit one file.
  putFile(path, bytes) {
    if (bytes.length > this.fileCapacity) {
      return false;
    }
    this.setPath(path);
    this.memory().set(bytes, this.exports.data_buffer());
    return this.exports.put_file(bytes.length) === 1;
  }

  // The bytes of a stored file, or null.
  takeFile(path) {
    this.setPath(path);
    const size = this.exports.take_file();
    return size < 0 ? null : this.takeData(size);
  }

  removeFile(path) {
    this.setPath(path);
    return this.exports.remove_file() === 1;
  }

  // What the last call wrote to standard output, as text.
  output() {
    return latin1.decode(this.takeData(this.exports.take_output()));
  }

  // What the last call wrote as a message for the page to show: the core's
  // texts are ASCII, the names the page hands it UTF-8.
  message() {
    return utf8.decode(this.takeData(this.exports.take_output()));
  }

  // '' when a check export passed (returned 1), else why not.
  refusal(passed) {
    return passed === 1 ? '' : this.message();
  }

  putData(bytes) {
    const size = Math.min(bytes.length, this.fileCapacity);
    this.memory().set(bytes.subarray(0, size), this.exports.data_buffer());
    return size;
  }

  // The values of a cursor file, shared with the core's readers and writers.
  valuesView() {
    return new Int16Array(this.exports.memory.buffer, this.exports.cursor_values(), this.valueCount);
  }

  // Converts a stored cursor file as vek2c does: { converted, report } with
  // vek2c's own report text.
  convert(path) {
    this.setPath(path);
    const converted = this.exports.convert_file() === 1;
    return { converted, report: this.output() };
  }

  // Why `name` cannot name the page's files, which then keep `keptName`, or
  // '' when it can.
  nameRefusal(name, keptName) {
    this.setPath(keptName);
    return this.refusal(this.exports.check_name(this.putData(utf8Encoder.encode(name))));
  }

  // ---- the pointer model ----

  // The values of a pointer.
  valuesOf(pointer) {
    this.loadPointer(pointer);
    return Array.from(this.valuesView());
  }

  pointerOf(values) {
    this.valuesView().set(values);
    return this.loadedPointer();
  }

  // Why a tool may not make `pointer`, whose hot spot it moved, or '' when it
  // may: its hot spot must lie in the driver's range.
  toolRefusal(pointer) {
    return this.refusal(this.exports.check_tool_hot_spot(pointer.hotX, pointer.hotY));
  }

  // Puts the pointer, whose hot spot lies in the driver's range, into the
  // core's values.
  loadPointer(pointer) {
    for (let y = 0; y < this.pointerSide; y += 1) {
      for (let x = 0; x < this.pointerSide; x += 1) this.exports.set_pixel(x, y, pointer.kindAt(x, y));
    }
    this.exports.set_hot_spot(pointer.hotX, pointer.hotY);
  }

  // The pointer that the core's values hold.
  loadedPointer() {
    const side = this.pointerSide;
    const kinds = new Uint8Array(side * side);
    for (let y = 0; y < side; y += 1) {
      for (let x = 0; x < side; x += 1) kinds[y * side + x] = this.exports.pixel_kind(x, y);
    }
    return new Pointer(side, kinds, this.exports.hot_spot(0), this.exports.hot_spot(1));
  }

  // ---- the pointer's files ----

  // The cursor file (.VEK) of a pointer, as vekart make writes it.
  vekBytes(pointer) {
    this.loadPointer(pointer);
    this.exports.write_cursor_file();
    return this.takeData(this.exports.take_output());
  }

  // The Windows cursor (.CUR) of a pointer, as vekart cur writes it:
  // { bytes } or { problem }, the core's text after the file's name.
  windowsCursorOf(pointer) {
    this.loadPointer(pointer);
    const size = this.exports.write_windows_cursor();
    return size === 0 ? { problem: this.message() } : { bytes: this.takeData(size) };
  }

  // The text art of a pointer: its hot line and its rows, each ended by LF.
  artOf(pointer) {
    this.loadPointer(pointer);
    this.exports.write_art();
    return this.output();
  }

  // The art file of the pointer as the cursor file `cursorFileName`: what
  // vekart show prints for that file.
  artFileOf(pointer, cursorFileName) {
    this.loadPointer(pointer);
    this.setPath(cursorFileName);
    this.exports.write_art_file();
    return this.output();
  }

  // Each reader returns { pointer } or { problem }, the core's text of what is
  // wrong; a PNG image's reader can add a { note }. The problems and notes of
  // an opened file follow its name.

  readArt(text) {
    if (this.exports.read_art(this.putData(bytesOfText(text))) !== 1) return { problem: this.message() };
    return { pointer: this.loadedPointer() };
  }

  // Why the page does not take a file of `size` bytes into its memory to read
  // it, after the file's name, or '' when it does.
  sizeRefusal(size) {
    return this.refusal(this.exports.check_file_size(size));
  }

  // The longest name of a variable that `readFile` takes.
  get variableCapacity() {
    return this.exports.path_capacity() - 1;
  }

  // Reads an opened file's `bytes` as vekart make reads it with its --crop,
  // --nearest, --image N (0 for none) and --var NAME ('' for none); a cursor
  // file, told by its name, under vek2c's rules. Returns { pointer, notes }
  // or { problem }, or { decode } with the bytes of a PNG image (or a
  // cursor's PNG-compressed image) of a size a pointer has, which the page
  // decodes and gives to readImage.
  readFile(bytes, isCursorFile, { crop = false, nearest = false, image = 0, variable = '' } = {}) {
    this.opened = bytes;
    if (variable) this.setPath(variable);
    const flags = (crop ? READ_CROP : 0) | (nearest ? READ_NEAREST : 0) | (variable ? READ_VARIABLE : 0);
    const read = this.exports.read_pointer_file(bytes.length, isCursorFile ? 1 : 0, image, flags);
    if (read === DECODE_IMAGE) {
      const at = this.exports.decode_offset();
      return { decode: bytes.subarray(at, at + this.exports.decode_length()) };
    }
    // vek2c's reason for refusing a cursor file ends its line.
    if (read !== 1) return { problem: this.message().trimEnd() };
    return { pointer: this.loadedPointer(), notes: linesOf(this.message()) };
  }

  // The images of the opened file, when it is a Windows cursor or icon, each
  // as vekart make --list prints it; [] when it is none.
  cursorImages() {
    if (this.exports.list_cursor_images() !== 1) return [];
    return linesOf(this.output()).slice(1).map((line) => line.trim());
  }

  // The pointer that the decoded image { width, height, rgba } of the last
  // file read shows, by the core's rules for a PNG image, its hot spot from
  // `hotSpotChunk`, the data of its Hotspot tEXt chunk, or null when it has
  // none: { pointer, notes } or { problem }.
  readImage(image, hotSpotChunk) {
    const chunkSize = hotSpotChunk === null ? -1 : this.putData(hotSpotChunk);
    this.image = image;
    const read = this.exports.read_decoded_image(image.width, image.height, chunkSize);
    this.image = null;
    if (read !== 1) return { problem: this.message() };
    return { pointer: this.loadedPointer(), notes: linesOf(this.message()) };
  }

  // Why a PNG image that the browser cannot decode is refused.
  undecodableImage() {
    this.exports.image_undecodable();
    return { problem: this.message() };
  }

  // The RGBA colour each kind is drawn in, by the kind's number.
  kindColours() {
    const at = this.exports.kind_colours();
    return [0, 1, 2, 3].map((kind) => this.memory().slice(at + kind * 4, at + kind * 4 + 4));
  }

  // Why no PNG image is saved at `scale`, or '' when one is.
  scaleRefusal(scale) {
    return this.refusal(this.exports.check_image_scale(scale));
  }
}

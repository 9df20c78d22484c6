'use strict';
// The project's core, compiled to WebAssembly and inlined in this page as
// base64. Every reading of a cursor file and every .C comes from it: the page
// puts a file into the module's file store, calls an export, and takes the
// result out.

const latin1 = new TextDecoder('latin1');
const CURSOR_VALUE_COUNT = 34;
// The kinds of file the core tells apart, by the numbers it gives them.
const FILE_KINDS = ['png', 'windows-cursor', 'pointer-source', 'art'];

// Bytes of a text whose characters are all below 256 (the core's texts are
// bytes); other characters become '?'.
function bytesOfText(text) {
  const bytes = new Uint8Array(text.length);
  for (let i = 0; i < text.length; i += 1) {
    const code = text.charCodeAt(i);
    bytes[i] = code < 256 ? code : 63;
  }
  return bytes;
}

class Core {
  constructor(exports) {
    this.exports = exports;
    // The range of each hot-spot coordinate that the driver takes.
    this.hotSpotRange = { min: exports.hot_spot_min(), max: exports.hot_spot_max() };
  }

  static async load() {
    const base64 = document.getElementById('core-wasm').textContent.trim();
    const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
    const { instance } = await WebAssembly.instantiate(bytes, {});
    return new Core(instance.exports);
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

  putData(bytes) {
    const size = Math.min(bytes.length, this.fileCapacity);
    this.memory().set(bytes.subarray(0, size), this.exports.data_buffer());
    return size;
  }

  // The 34 values of a cursor file, shared with the core's readers and writers.
  valuesView() {
    return new Int16Array(this.exports.memory.buffer, this.exports.cursor_values(), CURSOR_VALUE_COUNT);
  }

  // Converts a stored cursor file as vek2c does: { converted, report } with
  // vek2c's own report text.
  convert(path) {
    this.setPath(path);
    const converted = this.exports.convert_file() === 1;
    return { converted, report: this.output() };
  }

  // Reads a stored cursor file under vek2c's rules: { pointer } or { error },
  // vek2c's reason for refusing it.
  readCursorFile(path) {
    this.setPath(path);
    if (this.exports.read_values() !== CURSOR_VALUE_COUNT) return { error: this.output().trimEnd() };
    return { pointer: this.loadedPointer() };
  }

  isValidDosName(name) {
    if (name.length >= this.exports.path_capacity()) return false;  // no path holds it
    this.setPath(name);
    return this.exports.is_valid_dos_name() === 1;
  }

  // ---- the pointer model ----

  // The 34 values of a pointer.
  valuesOf(pointer) {
    this.loadPointer(pointer);
    return Array.from(this.valuesView());
  }

  pointerOf(values) {
    this.valuesView().set(values);
    return this.loadedPointer();
  }

  // Whether both coordinates of the pointer's hot spot lie in the driver's range.
  holdsHotSpot(pointer) {
    const { min, max } = this.hotSpotRange;
    return [pointer.hotX, pointer.hotY].every((value) => value >= min && value <= max);
  }

  // Puts the pointer, whose hot spot lies in the driver's range, into the
  // core's values.
  loadPointer(pointer) {
    for (let y = 0; y < POINTER_SIZE; y += 1) {
      for (let x = 0; x < POINTER_SIZE; x += 1) this.exports.set_pixel(x, y, pointer.kindAt(x, y));
    }
    this.exports.set_hot_spot(pointer.hotX, pointer.hotY);
  }

  // The pointer that the core's values hold; a hot spot beyond the driver's
  // range is brought to its nearest end.
  loadedPointer() {
    const kinds = new Uint8Array(POINTER_SIZE * POINTER_SIZE);
    for (let y = 0; y < POINTER_SIZE; y += 1) {
      for (let x = 0; x < POINTER_SIZE; x += 1) kinds[y * POINTER_SIZE + x] = this.exports.pixel_kind(x, y);
    }
    const { min, max } = this.hotSpotRange;
    const [hotX, hotY] = [0, 1].map((axis) => Math.max(min, Math.min(max, this.exports.hot_spot(axis))));
    return new Pointer(kinds, hotX, hotY);
  }

  // ---- the pointer's files ----

  // The cursor file (.VEK) of a pointer, as vekart make writes it.
  vekBytes(pointer) {
    this.loadPointer(pointer);
    this.exports.write_cursor_file();
    return this.takeData(this.exports.take_output());
  }

  // The text art of a pointer: its hot line and 16 rows, each ended by LF.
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

  // Each reader returns { pointer } or { error }, the core's text of what is wrong.
  read(reader, bytes) {
    if (this.exports[reader](this.putData(bytes)) !== 1) return { error: this.output() };
    return { pointer: this.loadedPointer() };
  }

  readArt(text) {
    return this.read('read_art', bytesOfText(text));
  }

  readPointerSource(bytes) {
    return this.read('read_pointer_source', bytes);
  }

  readWindowsCursor(bytes) {
    return this.read('read_windows_cursor', bytes);
  }

  // One of FILE_KINDS, told by the content.
  recognise(bytes) {
    return FILE_KINDS[this.exports.recognise_file(this.putData(bytes))];
  }

  // Whether an image of width x height pixels can show a pointer, by the
  // core's rules for a PNG image: null when it can, else { error }.
  imageSizeProblem(width, height) {
    return this.exports.begin_image(width, height) === 1 ? null : { error: this.output() };
  }

  // The pointer that an image's pixels { width, height, rgba } show, by the
  // core's rules for a PNG image, a row at a time; the hot spot is 0,0.
  // Returns { pointer } or { error }.
  readImage({ width, height, rgba }) {
    const sizeProblem = this.imageSizeProblem(width, height);
    if (sizeProblem) return sizeProblem;
    const failed = () => ({ error: this.output() });
    const rowSize = width * 4;
    for (let y = 0; y < height; y += 1) {
      this.memory().set(rgba.subarray(y * rowSize, (y + 1) * rowSize), this.exports.data_buffer());
      if (this.exports.add_image_row() !== 1) return failed();
    }
    if (this.exports.finish_image() !== 1) return failed();
    return { pointer: this.loadedPointer() };
  }

  // The RGBA colour each kind is drawn in, by the kind's number.
  kindColours() {
    const at = this.exports.kind_colours();
    return [0, 1, 2, 3].map((kind) => this.memory().slice(at + kind * 4, at + kind * 4 + 4));
  }

  get largestImageScale() {
    return this.exports.largest_image_scale();
  }

  // The hot spot of a PNG image's Hotspot text, { x, y }, or null when it is
  // not X,Y with each from -16 to 16.
  readHotSpotText(text) {
    if (this.exports.read_hot_spot_text(this.putData(bytesOfText(text))) !== 0) return null;
    return { x: this.exports.hot_spot(0), y: this.exports.hot_spot(1) };
  }
}

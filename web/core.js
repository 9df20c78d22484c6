'use strict';
// The project's core, compiled to WebAssembly and inlined in this page as
// base64. Every reading of a cursor file and every .C comes from it: the page
// puts a file into the module's file store, calls an export, and takes the
// result out.

const latin1 = new TextDecoder('latin1');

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

  // Converts a stored cursor file as vek2c does: { converted, report } with
  // vek2c's own report text.
  convert(path) {
    this.setPath(path);
    const converted = this.exports.convert_file() === 1;
    const report = latin1.decode(this.takeData(this.exports.take_console()));
    return { converted, report };
  }

  // Reads a stored cursor file under vek2c's rules: { stored, values }, where
  // stored is 34 for a complete file and -1 for one that cannot be read.
  readValues(path) {
    this.setPath(path);
    const stored = this.exports.read_values();
    const words = new Int16Array(this.exports.memory.buffer, this.exports.cursor_values(), 34);
    return { stored, values: Array.from(words) };
  }

  isValidDosName(name) {
    this.setPath(name);
    return this.exports.is_valid_dos_name() === 1;
  }
}

// Interim: the pointer model and the art format, until the core exports them.
const ART_CHARACTERS = '.#O~';

Core.prototype.valuesOf = function valuesOf(pointer) {
  const values = new Array(34).fill(0);
  for (let y = 0; y < POINTER_SIZE; y += 1) {
    let screen = 0;
    let cursor = 0;
    for (let x = 0; x < POINTER_SIZE; x += 1) {
      const kind = pointer.kindAt(x, y);
      const bit = 1 << (15 - x);
      if (kind === KIND_TRANSPARENT || kind === KIND_INVERTED) screen |= bit;
      if (kind === KIND_WHITE || kind === KIND_INVERTED) cursor |= bit;
    }
    values[y] = (screen << 16) >> 16;
    values[16 + y] = (cursor << 16) >> 16;
  }
  values[32] = pointer.hotX;
  values[33] = pointer.hotY;
  return values;
};

Core.prototype.pointerOf = function pointerOf(values) {
  const kinds = new Uint8Array(256);
  for (let y = 0; y < POINTER_SIZE; y += 1) {
    for (let x = 0; x < POINTER_SIZE; x += 1) {
      const bit = 1 << (15 - x);
      const screen = (values[y] & bit) !== 0;
      const cursor = (values[16 + y] & bit) !== 0;
      kinds[y * 16 + x] = screen ? (cursor ? KIND_INVERTED : KIND_TRANSPARENT)
                                 : (cursor ? KIND_WHITE : KIND_BLACK);
    }
  }
  return new Pointer(kinds, clampHot(values[32]), clampHot(values[33]));
};

Core.prototype.artOf = function artOf(pointer) {
  let text = `hot ${pointer.hotX} ${pointer.hotY}\n`;
  for (let y = 0; y < POINTER_SIZE; y += 1) {
    for (let x = 0; x < POINTER_SIZE; x += 1) text += ART_CHARACTERS[pointer.kindAt(x, y)];
    text += '\n';
  }
  return text;
};

Core.prototype.readArt = function readArt(text) {
  const lines = text.split('\n');
  const kinds = [];
  let hot = null;
  for (let i = 0; i < lines.length; i += 1) {
    const line = lines[i].replace(/[ \r]+$/, '');
    const at = `line ${i + 1}`;
    if (line === '' || line.startsWith(';')) continue;
    const hotMatch = /^hot[ \t]+(-?\d+)[ \t]+(-?\d+)$/.exec(line);
    if (hotMatch) {
      if (hot) return { error: `${at}: a second hot line` };
      hot = [Number(hotMatch[1]), Number(hotMatch[2])];
      if (hot.some((v) => v < -16 || v > 16)) return { error: `${at}: the hot spot is outside -16 to 16` };
      continue;
    }
    if (kinds.length === 256) return { error: `${at}: a 17th row` };
    if (line.length !== 16) return { error: `${at}: a row of ${line.length} cells, not 16` };
    for (const c of line) {
      const kind = ART_CHARACTERS.indexOf(c === 'o' ? 'O' : c);
      if (kind < 0) return { error: `${at}: the character '${c}' is no pixel` };
      kinds.push(kind);
    }
  }
  if (kinds.length !== 256) return { error: `only ${kinds.length / 16} rows, not 16` };
  if (!hot) return { error: 'no hot line' };
  return { pointer: new Pointer(kinds, hot[0], hot[1]) };
};

Core.prototype.vekBytes = function vekBytes(pointer) {
  return bytesOfText(this.valuesOf(pointer).map((v) => `${v}\r\n`).join(''));
};

Core.prototype.pointerOfImage = function pointerOfImage({ width, height, rgba }) {
  const scale = width / 16;
  if (width !== height || !Number.isInteger(scale) || scale < 1) {
    return { error: `the image is ${width}x${height} pixels, not 16x16 or a whole multiple` };
  }
  const kinds = [];
  for (let y = 0; y < 16; y += 1) {
    for (let x = 0; x < 16; x += 1) {
      let kind = -1;
      for (let py = y * scale; py < (y + 1) * scale; py += 1) {
        for (let px = x * scale; px < (x + 1) * scale; px += 1) {
          const at = (py * width + px) * 4;
          const [r, g, b, a] = rgba.subarray(at, at + 4);
          let k = -1;
          if (a < 128) k = KIND_TRANSPARENT;
          else if (r === 0 && g === 0 && b === 0) k = KIND_BLACK;
          else if (r === 255 && g === 255 && b === 255) k = KIND_WHITE;
          else if (r === 255 && g === 0 && b === 255) k = KIND_INVERTED;
          else return { error: `pixel (${px}, ${py}) has the colour ${[r, g, b].map((v) => v.toString(16).padStart(2, '0')).join('')}` };
          if (kind >= 0 && k !== kind) return { error: `pixel (${px}, ${py}) breaks its ${scale}x${scale} block` };
          kind = k;
        }
      }
      kinds.push(kind);
    }
  }
  return { pointer: new Pointer(kinds, 0, 0) };
};

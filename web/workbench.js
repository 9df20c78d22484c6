'use strict';
// The workbench: the pointer and its name, the undo history, opening and
// saving files, and keeping the work across reloads. It ties the editor, the
// preview and the texts to the core.

const STORAGE_KEY = 'vek2c-workbench';

const $ = (selector) => document.querySelector(selector);

function fileStem(fileName) {
  const dot = fileName.lastIndexOf('.');
  return dot > 0 ? fileName.slice(0, dot) : fileName;
}

function extensionOf(fileName) {
  const dot = fileName.lastIndexOf('.');
  return dot > 0 ? fileName.slice(dot + 1).toUpperCase() : '';
}

async function bytesOf(blob) {
  return new Uint8Array(await blob.arrayBuffer());
}

function download(bytes, fileName, type) {
  const url = URL.createObjectURL(new Blob([bytes], { type }));
  const link = document.createElement('a');
  link.href = url;
  link.download = fileName;
  document.body.append(link);
  link.click();
  link.remove();
  // Some browsers fetch the bytes only after the click returns.
  setTimeout(() => URL.revokeObjectURL(url), 60000);
}

class Workbench {
  constructor(core) {
    this.core = core;
    this.pointer = Pointer.empty();
    this.name = 'POINTER';
    this.past = [];
    this.future = [];
    this.strokeBase = null;
    this.editor = new Editor($('#grid'), () => this.tool(), {
      paint: (x, y, kind, continuing) => this.paint(x, y, kind, continuing),
      setHotSpot: (x, y) => this.change(this.pointer.withHotSpot(x, y)),
      endStroke: () => this.endStroke(),
    });
    this.preview = new Preview(document.querySelectorAll('canvas.scene'),
                               document.querySelectorAll('input[name="background"]'));
    this.restore();
    this.connect();
    this.render();
  }

  tool() {
    const value = document.querySelector('input[name="tool"]:checked').value;
    return value === 'hot' ? 'hot' : Number(value);
  }

  say(text) {
    $('#message').textContent = text;
  }

  // ---- the pointer and its history ----

  // Each step of the history holds the pointer before it and, when the step
  // changed the name, the name before it.
  change(pointer, name = this.name) {
    if (pointer.equals(this.pointer) && name === this.name) return;
    this.past.push(this.step(name));
    this.future = [];
    this.pointer = pointer;
    this.showName(name);
    this.render();
  }

  // The step that returns to the present from a change to `name`.
  step(name) {
    return { pointer: this.pointer, name: name === this.name ? undefined : this.name };
  }

  // Refuses a tool whose hot spot would leave the driver's range, so that
  // every shift and flip stays exact and can be undone by its opposite.
  applyTool(tool) {
    const changed = tool(this.pointer);
    if (!this.core.holdsHotSpot(changed)) {
      const { min, max } = this.core.hotSpotRange;
      this.say(`That would take the hot spot to ${changed.hotX}, ${changed.hotY}, outside ${min} to ${max}; the pointer is unchanged.`);
      return;
    }
    this.say('');
    this.change(changed);
  }

  paint(x, y, kind, continuing) {
    if (!continuing) this.strokeBase = this.pointer;
    const painted = this.pointer.withKind(x, y, kind);
    if (painted !== this.pointer) {
      this.pointer = painted;
      this.render();
    }
  }

  endStroke() {
    if (this.strokeBase && !this.strokeBase.equals(this.pointer)) {
      this.past.push({ pointer: this.strokeBase });
      this.future = [];
      this.render();
    }
    this.strokeBase = null;
  }

  undo() {
    this.travel(this.past, this.future);
  }

  redo() {
    this.travel(this.future, this.past);
  }

  // Returns to the last step of `from`, keeping the present in `to`.
  travel(from, to) {
    if (from.length === 0) return;
    const { pointer, name = this.name } = from.pop();
    to.push(this.step(name));
    this.pointer = pointer;
    this.showName(name);
    this.render();
  }

  // ---- the name ----

  // Why `name` cannot name the files, or '' when it can. The core's rule for
  // DOS names allows bytes 128 to 255, but which characters they are depends
  // on the code page, which the page cannot know.
  nameProblem(name) {
    const foreign = [...name].find((c) => c.charCodeAt(0) > 127);
    if (foreign) return `The workbench takes no character beyond ASCII in a name, such as "${foreign}".`;
    if (!this.core.isValidDosName(`${name}.VEK`)) {
      return "A DOS name is 1 to 8 letters, digits or characters of !#$%&'()-@^_`{}~.";
    }
    return '';
  }

  // Why `name` is refused, with the name the files keep.
  nameRefusal(name, problem) {
    return `"${name}" cannot name the files: ${problem} The files keep the name ${this.name}.`;
  }

  setName(name) {
    const problem = this.nameProblem(name);
    if (problem) {
      this.say(this.nameRefusal(name, problem));
      return false;
    }
    this.name = name;
    this.render();
    return true;
  }

  showName(name) {
    this.name = name;
    $('#name').value = name;
  }

  // ---- what the core makes of the pointer ----

  // The .C that vek2c writes for the pointer under its name.
  sourceBytes() {
    const vek = `${this.name}.VEK`;
    const c = `${this.name}.C`;
    this.core.putFile(vek, this.core.vekBytes(this.pointer));
    const { converted, report } = this.core.convert(vek);
    const bytes = this.core.takeFile(c);
    this.core.removeFile(vek);
    this.core.removeFile(c);
    if (!converted || !bytes) throw new Error(`the core did not convert ${vek}: ${report}`);
    return bytes;
  }

  render() {
    this.editor.show(this.pointer);
    this.preview.show(this.pointer);
    const art = $('#art');
    if (document.activeElement !== art || !this.artMatchesPointer(art.value)) {
      art.value = this.core.artOf(this.pointer);
    }
    $('#source').textContent = latin1.decode(this.sourceBytes());
    $('#hot-readout').textContent = `Hot spot: ${this.pointer.hotX}, ${this.pointer.hotY}.`;
    $('#undo').disabled = this.past.length === 0;
    $('#redo').disabled = this.future.length === 0;
    this.store();
  }

  artMatchesPointer(text) {
    const { pointer } = this.core.readArt(text);
    return pointer !== undefined && pointer.equals(this.pointer);
  }

  // ---- typed art ----

  artTyped() {
    const { pointer, error } = this.core.readArt($('#art').value);
    if (error) {
      this.say(`Text art: ${error}`);
      return;
    }
    this.say('');
    this.change(pointer);
  }

  // ---- opening ----

  // Only the file opened last is shown: opening another one aborts the open
  // in progress, however far its reading or decoding has got.
  async open(file) {
    this.opening?.abort();
    const opening = new AbortController();
    this.opening = opening;
    let result;
    try {
      result = await this.read(file, opening.signal);
      opening.signal.throwIfAborted();
    } catch (error) {
      if (opening.signal.aborted) return;
      throw error;
    }
    if (result.error) {
      this.say(result.error);
      return;
    }
    // A name the files cannot take is refused; the pointer opens all the same.
    const stem = fileStem(file.name);
    const problem = this.nameProblem(stem);
    this.say([result.note, problem && this.nameRefusal(stem, problem)].filter(Boolean).join(' '));
    this.change(result.pointer, problem ? this.name : stem);
  }

  // The most bytes of a PNG image the workbench reads: the largest image of a
  // pointer stored uncompressed at 16 bits a channel, twice over for whatever
  // other chunks it carries. A larger file is refused unread.
  get largestPngFile() {
    const side = POINTER_SIZE * this.core.largestImageScale;
    return 2 * side * side * 8;
  }

  // Reads an opened file: { pointer, note } or { error }. A cursor file is
  // told by its extension, as vek2c finds it; every other kind by its first
  // bytes. Only a PNG image is ever larger than the core's buffer, and it is
  // read whole only once its header shows a size a pointer can have.
  async read(file, signal) {
    const capacity = this.core.fileCapacity;
    const isVek = extensionOf(file.name) === 'VEK';
    if (isVek && file.size > capacity) return this.tooLarge(file.name);
    if (file.size > this.largestPngFile) {
      return {
        error: `${file.name} is too large for any pointer: the workbench opens PNG images of up to ${this.largestPngFile} bytes and other files of up to ${capacity} bytes.`,
      };
    }
    const head = await bytesOf(file.slice(0, capacity));
    if (isVek) return this.readVek(file.name, head);
    const kind = this.core.recognise(head);
    if (kind !== 'png' && file.size > capacity) return this.tooLarge(file.name);
    const read = {
      png: () => this.readPng(file, head, signal),
      'windows-cursor': () => this.core.readWindowsCursor(head),
      'pointer-source': () => this.core.readPointerSource(head),
      art: () => this.core.readArt(latin1.decode(head)),
    }[kind];
    const result = await read();
    return result.error ? { error: `${file.name}: ${result.error}` } : result;
  }

  tooLarge(fileName) {
    return { error: `${fileName} is too large: the workbench opens files of up to ${this.core.fileCapacity} bytes.` };
  }

  readVek(fileName, bytes) {
    const path = 'OPENED.VEK';
    if (!this.core.putFile(path, bytes)) return this.tooLarge(fileName);
    const read = this.core.readCursorFile(path);
    this.core.removeFile(path);
    return read.error ? { error: `${fileName}: ${read.error}` } : read;
  }

  // The header's size is checked before anything is decoded, so that an
  // image no pointer has costs neither the time nor the memory of its pixels.
  async readPng(file, head, signal) {
    const undecodable = { error: 'the browser cannot decode this PNG image.' };
    const size = pngImageSize(head);
    if (!size) return undecodable;
    const sizeProblem = this.core.imageSizeProblem(size.width, size.height);
    if (sizeProblem) return sizeProblem;
    const bytes = file.size > head.length ? await bytesOf(file) : head;
    signal.throwIfAborted();
    const image = await decodePng(bytes);
    if (!image) return undecodable;
    const read = this.core.readImage(image);
    if (read.error) return read;
    const hotText = readTextChunk(bytes, PNG_HOTSPOT_KEYWORD);
    if (hotText === null) {
      return { pointer: read.pointer, note: `${file.name}: no Hotspot text; the hot spot is 0,0.` };
    }
    const hot = this.core.readHotSpotText(hotText);
    if (!hot) return { error: 'the Hotspot text must be X,Y, each from -16 to 16' };
    return { pointer: read.pointer.withHotSpot(hot.x, hot.y) };
  }

  // ---- saving ----

  async save(kind) {
    this.say('');
    if (kind === 'vek') download(this.core.vekBytes(this.pointer), `${this.name}.VEK`, 'text/plain');
    if (kind === 'c') download(this.sourceBytes(), `${this.name}.C`, 'text/x-c');
    if (kind === 'art') {
      const text = this.core.artFileOf(this.pointer, `${this.name}.VEK`);
      download(bytesOfText(text), `${this.name}.ART`, 'text/plain');
    }
    if (kind === 'png') {
      const scale = Number($('#scale').value);
      if (!Number.isInteger(scale) || scale < 1 || scale > this.core.largestImageScale) {
        this.say('The PNG scale is a whole number from 1 to 64.');
        return;
      }
      download(await encodePointerPng(this.pointer, scale, this.core.kindColours()), `${this.name}.PNG`, 'image/png');
    }
  }

  // ---- keeping the work ----

  store() {
    try {
      localStorage.setItem(STORAGE_KEY, JSON.stringify({ name: this.name, values: this.core.valuesOf(this.pointer) }));
    } catch {
      // Storage may be off or full; the work then lasts as long as the page.
    }
  }

  restore() {
    let saved = null;
    try {
      saved = JSON.parse(localStorage.getItem(STORAGE_KEY));
    } catch {
      return;
    }
    if (!saved || !Array.isArray(saved.values) || saved.values.length !== 34) return;
    this.pointer = this.core.pointerOf(saved.values.map((v) => Number(v) << 16 >> 16));
    if (typeof saved.name === 'string' && !this.nameProblem(saved.name)) this.name = saved.name;
    $('#name').value = this.name;
  }

  // ---- the controls ----

  connect() {
    const tools = {
      '#clear': (p) => p.cleared(),
      '#invert': (p) => p.inverted(),
      '#flip-h': (p) => p.flippedHorizontally(),
      '#flip-v': (p) => p.flippedVertically(),
      '#shift-left': (p) => p.shifted(-1, 0),
      '#shift-right': (p) => p.shifted(1, 0),
      '#shift-up': (p) => p.shifted(0, -1),
      '#shift-down': (p) => p.shifted(0, 1),
    };
    for (const [selector, tool] of Object.entries(tools)) {
      $(selector).addEventListener('click', () => this.applyTool(tool));
    }
    $('#undo').addEventListener('click', () => this.undo());
    $('#redo').addEventListener('click', () => this.redo());
    for (const kind of ['vek', 'c', 'art', 'png']) {
      $(`#save-${kind}`).addEventListener('click', () => this.save(kind));
    }
    $('#copy-source').addEventListener('click', async () => {
      try {
        await navigator.clipboard.writeText($('#source').textContent);
        this.say('The C source is on the clipboard.');
      } catch {
        this.say('The browser did not allow copying; select the text and copy it.');
      }
    });
    $('#name').addEventListener('input', (event) => {
      if (this.setName(event.target.value)) this.say('');
    });
    $('#art').addEventListener('input', () => this.artTyped());
    $('#art').addEventListener('blur', () => this.render());
    $('#open').addEventListener('change', async (event) => {
      const [file] = event.target.files;
      if (file) await this.open(file);
      event.target.value = '';
    });
    document.addEventListener('dragover', (event) => event.preventDefault());
    document.addEventListener('drop', async (event) => {
      event.preventDefault();
      const [file] = event.dataTransfer.files;
      if (file) await this.open(file);
    });
    document.addEventListener('keydown', (event) => this.shortcut(event));
  }

  shortcut(event) {
    const key = event.key.toLowerCase();
    if (event.ctrlKey || event.metaKey) {
      if (event.target.matches('input[type="text"], input[type="number"]')) return;
      if (key === 'z' && !event.shiftKey) this.undo();
      else if (key === 'y' || (key === 'z' && event.shiftKey)) this.redo();
      else return;
      event.preventDefault();
      return;
    }
    if (event.altKey || event.target.matches('input[type="text"], input[type="number"], textarea')) return;
    const tools = { 1: KIND_TRANSPARENT, 2: KIND_BLACK, 3: KIND_WHITE, 4: KIND_INVERTED, h: 'hot' };
    if (tools[key] !== undefined) {
      document.querySelector(`input[name="tool"][value="${tools[key]}"]`).checked = true;
      event.preventDefault();
    }
  }
}

Core.load().then((core) => {
  new Workbench(core);
  document.body.dataset.ready = 'true';
}, (error) => {
  $('#message').textContent = `The workbench cannot start: ${error.message}`;
});

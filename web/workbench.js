// The workbench: the pointer and its name, the undo history, opening and
// saving files, and keeping the work across reloads. It ties the editor, the
// preview and the texts to the core, whose rules and texts it shows.
//
// Uses from the other scripts: Core, bytesOfText and latin1 (core.js); Pointer
// and the kinds' numbers (pointer.js); the PNG codec (png.js); Preview
// (preview.js); Editor (editor.js).
import { Core, bytesOfText, latin1 } from './core.js';
import { Editor } from './editor.js';
import { KIND_BLACK, KIND_INVERTED, KIND_TRANSPARENT, KIND_WHITE, Pointer } from './pointer.js';
import { decodePng, encodePointerPng, readTextChunk } from './png.js';
import { Preview } from './preview.js';

const STORAGE_KEY = 'vek2c-workbench';
// The example a first visit opens.
const FIRST_EXAMPLE = 'ARROW';
// The zoom's keys change the cell size by this many CSS pixels.
const ZOOM_STEP = 2;
const SAVES = ['vek', 'c', 'art', 'png', 'cur'];
// The work is stored at most this often, and whenever the page is left.
const STORE_INTERVAL_MS = 1000;

const $ = (selector) => document.querySelector(selector);

function fileStem(fileName) {
  const dot = fileName.lastIndexOf('.');
  return dot > 0 ? fileName.slice(0, dot) : fileName;
}

// A name as the DOS files have it: ASCII letters in upper case.
function upperAscii(text) {
  return text.replace(/[a-z]+/g, (letters) => letters.toUpperCase());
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
    this.pointer = Pointer.empty(core.pointerSide);
    this.name = 'POINTER';
    this.past = [];
    this.future = [];
    this.strokeBase = null;
    this.frame = 0;        // the animation frame that will show the present, if one is asked for
    this.shown = {};       // the pointer and the name on show
    this.stored = {};      // the pointer and the name in the storage
    this.storeTimer = undefined;
    this.editor = new Editor($('#grid'), core.pointerSide, () => this.tool(), {
      paint: (x, y, kind, continuing) => this.paint(x, y, kind, continuing),
      fill: (x, y, kind) => this.change(this.pointer.filled(x, y, kind)),
      setHotSpot: (x, y) => this.change(this.pointer.withHotSpot(x, y)),
      endStroke: () => this.endStroke(),
    });
    this.preview = new Preview(document.querySelectorAll('canvas.scene'),
                               document.querySelectorAll('input[name="background"]'));
    $('#scale').max = String(core.largestImageScale);
    if (!this.restore()) this.openFirstExample();
    this.connect();
    this.speakOfTouch();
    this.render();
  }

  tool() {
    return {
      mode: document.querySelector('input[name="mode"]:checked').value,
      kind: Number(document.querySelector('input[name="tool"]:checked').value),
    };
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
    const refusal = this.core.toolRefusal(changed);
    this.say(refusal);
    if (!refusal) this.change(changed);
  }

  // A painted cell is drawn at once; the rest of the page follows once a frame
  // while the stroke goes on, and at its end.
  paint(x, y, kind, continuing) {
    if (!continuing) this.strokeBase = this.pointer;
    const painted = this.pointer.withKind(x, y, kind);
    if (painted !== this.pointer) {
      this.pointer = painted;
      this.editor.show(painted);
      this.frame ||= requestAnimationFrame(() => this.render());
    }
  }

  endStroke() {
    if (this.strokeBase && !this.strokeBase.equals(this.pointer)) {
      this.past.push({ pointer: this.strokeBase });
      this.future = [];
    }
    this.strokeBase = null;
    this.render();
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

  // Why `name` cannot name the files, with the name they keep, or '' when it
  // can.
  nameRefusal(name) {
    return this.core.nameRefusal(name, this.name);
  }

  // The typed name, in upper case as the files have it, names the files when
  // it can; while it cannot, it is marked invalid, the message says why and
  // nothing can be saved.
  nameTyped() {
    const field = $('#name');
    const name = upperAscii(field.value);
    if (name !== field.value) {
      const { selectionStart, selectionEnd } = field;
      field.value = name;
      field.setSelectionRange(selectionStart, selectionEnd);
    }
    const refusal = this.nameRefusal(name);
    this.markName(refusal);
    this.say(refusal);
    if (!refusal) {
      this.name = name;
      this.render();
    }
  }

  markName(refusal) {
    if (refusal) $('#name').setAttribute('aria-invalid', 'true');
    else $('#name').removeAttribute('aria-invalid');
    for (const kind of SAVES) $(`#save-${kind}`).disabled = Boolean(refusal);
  }

  // A name that changes is shown; the same name leaves the field as it is,
  // typed and refused or not.
  showName(name) {
    if (name === this.name) return;
    this.name = name;
    $('#name').value = name;
    this.markName('');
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

  // Shows the present, redrawing only what depends on what changed since the
  // last time.
  render() {
    cancelAnimationFrame(this.frame);
    this.frame = 0;
    const { pointer, name } = this;
    if (pointer !== this.shown.pointer) {
      this.editor.show(pointer);
      this.preview.show(pointer);
      this.showArt();
      // A text set anew is laid out anew, even when it is the same.
      const hotSpot = `Hot spot: ${pointer.hotX}, ${pointer.hotY}.`;
      if ($('#hot-readout').textContent !== hotSpot) $('#hot-readout').textContent = hotSpot;
    }
    if (pointer !== this.shown.pointer || name !== this.shown.name) {
      $('#source').textContent = latin1.decode(this.sourceBytes());
      this.shown = { pointer, name };
      this.storeSoon();
    }
    $('#undo').disabled = this.past.length === 0;
    $('#redo').disabled = this.future.length === 0;
  }

  // The art of the pointer, unless the art being typed shows it already.
  showArt() {
    const art = $('#art');
    if (document.activeElement !== art || !this.artMatchesPointer(art.value)) {
      art.value = this.core.artOf(this.pointer);
    }
  }

  artMatchesPointer(text) {
    const { pointer } = this.core.readArt(text);
    return pointer !== undefined && pointer.equals(this.pointer);
  }

  // ---- typed art ----

  artTyped() {
    const { pointer, problem } = this.core.readArt($('#art').value);
    if (problem) {
      this.say(`Text art: ${problem}`);
      return;
    }
    this.say('');
    this.change(pointer);
  }

  // ---- opening ----

  // Only the file opened last is shown: opening another one aborts the open
  // in progress, however far its reading or decoding has got. `image` is the
  // image of a Windows cursor or icon to read, 0 for the one vekart make
  // chooses; the file is kept, to be read again with other options.
  async open(file, image = 0) {
    this.opening?.abort();
    const opening = new AbortController();
    this.opening = opening;
    const tooLarge = this.core.sizeRefusal(file.size);
    if (tooLarge) {
      this.say(`${file.name}${tooLarge}`);
      return;
    }
    let result;
    let bytes;
    try {
      bytes = await bytesOf(file);
      opening.signal.throwIfAborted();
      result = await this.read(file.name, bytes, image, opening.signal);
      opening.signal.throwIfAborted();
    } catch (error) {
      if (opening.signal.aborted) return;
      throw error;
    }
    // Kept in memory, so that reading it again needs no file that may have gone.
    this.lastOpened = { file: new File([bytes], file.name), image };
    this.showImages(result.images, image);
    if (result.error) {
      this.say(result.error);
      return;
    }
    // A name the files cannot take is refused; the pointer opens all the same.
    const stem = fileStem(file.name);
    const refusal = this.nameRefusal(stem);
    this.say([result.note, refusal].filter(Boolean).join(' '));
    this.change(result.pointer, refusal ? this.name : upperAscii(stem));
    $('#opened').textContent = `Opened: ${file.name}`;
  }

  // Reads the file opened last again, with the options as they are now and
  // `image` of it.
  async openAgain(image = this.lastOpened?.image) {
    if (this.lastOpened) await this.open(this.lastOpened.file, image);
  }

  // The images of the cursor or icon opened last, as the core lists them, the
  // one read chosen; hidden for a file of another kind.
  showImages(images, image) {
    const list = $('#image');
    list.replaceChildren(...images.map((text, i) => new Option(text, String(i + 1))));
    const chosen = image || images.findIndex((text) => text.endsWith('(default)')) + 1;
    if (chosen > 0) list.value = String(chosen);
    $('#image-field').hidden = images.length === 0;
  }

  // The examples are cursor files held by the page, each opened as a file of
  // its name would be.
  exampleBytes(name) {
    return bytesOfText($(`#examples option[value="${name}"]`).dataset.cursorFile);
  }

  async openExample(name) {
    await this.open(new File([this.exampleBytes(name)], `${name}.VEK`));
  }

  // A first visit begins with an example, as if it had been there.
  openFirstExample() {
    const bytes = this.exampleBytes(FIRST_EXAMPLE);
    this.pointer = this.core.readFile(bytes, true).pointer;
    this.name = FIRST_EXAMPLE;
    $('#name').value = FIRST_EXAMPLE;
    $('#opened').textContent = `Opened: ${FIRST_EXAMPLE}.VEK`;
  }

  // How vekart make would be asked to read a file: the check boxes and the
  // variable beside the file chooser.
  readingOptions() {
    return { crop: $('#crop').checked, nearest: $('#nearest').checked, variable: $('#var').value.trim() };
  }

  // Reads the `bytes` of the file `name`, image `image` of a cursor or icon:
  // { pointer, note, images } or { error, images }, each text naming the
  // file, `images` the list of a cursor's or icon's images. A cursor file is
  // told by its extension, as vek2c finds it; every other kind by its bytes,
  // which the core reads as it needs them. The core checks a PNG image's
  // header before the page decodes it.
  async read(name, bytes, image, signal) {
    const named = (text) => `${name}${text}`;
    const read = this.core.readFile(bytes, extensionOf(name) === 'VEK', { ...this.readingOptions(), image });
    const images = this.core.cursorImages();
    const result = read.decode ? await this.readPng(read.decode, signal) : read;
    if (result.problem) return { error: named(result.problem), images };
    return { pointer: result.pointer, note: result.notes.map(named).join(' '), images };
  }

  async readPng(bytes, signal) {
    const image = await decodePng(bytes);
    signal.throwIfAborted();
    if (!image) return this.core.undecodableImage();
    return this.core.readImage(image, readTextChunk(bytes, this.core.hotSpotKeyword));
  }

  // ---- saving ----

  async save(kind) {
    if ($('#name').getAttribute('aria-invalid') === 'true') return;
    this.say('');
    if (kind === 'vek') download(this.core.vekBytes(this.pointer), `${this.name}.VEK`, 'text/plain');
    if (kind === 'c') download(this.sourceBytes(), `${this.name}.C`, 'text/x-c');
    if (kind === 'art') {
      const text = this.core.artFileOf(this.pointer, `${this.name}.VEK`);
      download(bytesOfText(text), `${this.name}.ART`, 'text/plain');
    }
    if (kind === 'png') {
      const scale = Number($('#scale').value);
      const refusal = this.core.scaleRefusal(scale);
      if (refusal) {
        this.say(refusal);
        return;
      }
      const png = await encodePointerPng(this.pointer, scale, this.core.kindColours(), this.core.hotSpotKeyword);
      download(png, `${this.name}.PNG`, 'image/png');
    }
    if (kind === 'cur') {
      const { bytes, problem } = this.core.windowsCursorOf(this.pointer);
      if (problem) this.say(`${this.name}.CUR${problem}`);
      else download(bytes, `${this.name}.CUR`, 'application/octet-stream');
    }
  }

  // ---- keeping the work ----

  storeSoon() {
    this.storeTimer ??= setTimeout(() => this.store(), STORE_INTERVAL_MS);
  }

  store() {
    clearTimeout(this.storeTimer);
    this.storeTimer = undefined;
    const { pointer, name } = this;
    if (pointer === this.stored.pointer && name === this.stored.name) return;
    try {
      localStorage.setItem(STORAGE_KEY, JSON.stringify({ name, values: this.core.valuesOf(pointer) }));
      this.stored = { pointer, name };
    } catch {
      // Storage may be off or full; the work then lasts as long as the page.
    }
  }

  // Returns whether there was work to restore.
  restore() {
    let saved = null;
    try {
      saved = JSON.parse(localStorage.getItem(STORAGE_KEY));
    } catch {
      return false;
    }
    if (!saved || !Array.isArray(saved.values) || saved.values.length !== this.core.valueCount) return false;
    this.pointer = this.core.pointerOf(saved.values.map(Number));
    const name = typeof saved.name === 'string' ? upperAscii(saved.name) : '';
    if (!this.nameRefusal(name)) this.name = name;
    $('#name').value = this.name;
    this.stored = { pointer: this.pointer, name: this.name };
    return true;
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
    for (const kind of SAVES) {
      $(`#save-${kind}`).addEventListener('click', () => this.save(kind));
    }
    $('#examples').addEventListener('change', async (event) => {
      const name = event.target.value;
      event.target.value = '';
      if (name) await this.openExample(name);
    });
    for (const input of document.querySelectorAll('input[name="tool"]')) {
      input.addEventListener('change', () => this.kindChosen());
    }
    $('#zoom').addEventListener('input', () => this.showZoom());
    this.showZoom();
    $('#help').addEventListener('click', () => $('#shortcuts').showModal());
    $('#copy-source').addEventListener('click', async () => {
      try {
        await navigator.clipboard.writeText($('#source').textContent);
        this.say('The C source is on the clipboard.');
      } catch {
        this.say('The browser did not allow copying; select the text and copy it.');
      }
    });
    $('#name').addEventListener('input', () => this.nameTyped());
    $('#art').addEventListener('input', () => this.artTyped());
    $('#art').addEventListener('blur', () => this.showArt());
    for (const option of ['#crop', '#nearest', '#var']) {
      $(option).addEventListener('change', () => this.openAgain());
    }
    $('#var').maxLength = this.core.variableCapacity;
    $('#image').addEventListener('change', () => this.openAgain(Number($('#image').value)));
    $('#open').addEventListener('change', async (event) => {
      const [file] = event.target.files;
      if (file) await this.open(file);
      event.target.value = '';
    });
    // While a file is dragged over the page, the page shows that it takes it.
    // Entering a child fires before leaving its parent, so the page counts.
    let dragDepth = 0;
    const dragEnds = () => {
      dragDepth = 0;
      delete document.body.dataset.drop;
    };
    document.addEventListener('dragenter', (event) => {
      if (!event.dataTransfer.types.includes('Files')) return;
      dragDepth += 1;
      document.body.dataset.drop = 'over';
    });
    document.addEventListener('dragleave', () => {
      if (dragDepth > 0 && --dragDepth === 0) dragEnds();
    });
    document.addEventListener('dragover', (event) => event.preventDefault());
    document.addEventListener('drop', async (event) => {
      event.preventDefault();
      dragEnds();
      const [file] = event.dataTransfer.files;
      if (file) await this.open(file);
    });
    document.addEventListener('keydown', (event) => this.shortcut(event));
    // A reload or a closed tab comes after one of these.
    window.addEventListener('pagehide', () => this.store());
    document.addEventListener('visibilitychange', () => {
      if (document.visibilityState === 'hidden') this.store();
    });
  }

  // A kind chosen with the hot-spot tool in hand takes up the pencil.
  kindChosen() {
    if (this.tool().mode === 'hot') $('#tool-pencil').checked = true;
  }

  // The cell size: the zoom's, as far as the window's width allows (style.css).
  showZoom() {
    document.documentElement.style.setProperty('--zoom', `${$('#zoom').value}px`);
  }

  zoomBy(step) {
    const zoom = $('#zoom');
    zoom.value = String(Number(zoom.value) + step);
    this.showZoom();
  }

  // Where the device has touch, the hints speak of it.
  speakOfTouch() {
    if (!matchMedia('(pointer: coarse)').matches && navigator.maxTouchPoints === 0) return;
    $('#grid-hint').textContent = 'Tap or drag to paint; choose Transparent to erase. With a keyboard, ' +
        'arrow keys move and Space paints.';
    $('#scene-help').textContent = 'Tap or drag on the 1\u00d7 screen, or focus it and use the arrow keys: ' +
        'the hot spot goes there.';
  }

  shortcut(event) {
    if ($('#shortcuts').open) return;
    const key = event.key.toLowerCase();
    if (event.ctrlKey || event.metaKey) {
      if (event.target.matches('input[type="text"], input[type="number"]')) return;
      if (key === 'z' && !event.shiftKey) this.undo();
      else if (key === 'y' || (key === 'z' && event.shiftKey)) this.redo();
      else return;
      event.preventDefault();
      return;
    }
    // A list takes its letters itself, to choose an entry.
    if (event.altKey || event.target.matches('input[type="text"], input[type="number"], textarea, select')) return;
    const kinds = { 1: KIND_TRANSPARENT, 2: KIND_BLACK, 3: KIND_WHITE, 4: KIND_INVERTED };
    const modes = { p: 'pencil', f: 'fill', h: 'hot' };
    const zooms = { '+': ZOOM_STEP, '=': ZOOM_STEP, '-': -ZOOM_STEP };
    if (kinds[key] !== undefined) {
      document.querySelector(`input[name="tool"][value="${kinds[key]}"]`).checked = true;
      this.kindChosen();
    } else if (modes[key]) {
      document.querySelector(`input[name="mode"][value="${modes[key]}"]`).checked = true;
    } else if (zooms[key]) {
      this.zoomBy(zooms[key]);
    } else if (key === '?') {
      $('#shortcuts').showModal();
    } else {
      return;
    }
    event.preventDefault();
  }
}

let core = null;
try {
  core = Core.load();
} catch (error) {
  $('#message').textContent = `The workbench cannot start: ${error.message}`;
}
if (core) {
  new Workbench(core);
  document.body.dataset.ready = 'true';
}

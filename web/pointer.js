'use strict';
// The pointer being edited: 16x16 pixels of four kinds and a hot spot. A
// pointer is never changed in place; every edit returns a new one, so the
// undo history can keep them as they were. Whether its hot spot lies in the
// range the driver takes is the core's to say.

const POINTER_SIZE = 16;

// The kinds by the core's numbers: screen-mask bit, then cursor-mask bit.
const KIND_BLACK = 0;
const KIND_WHITE = 1;
const KIND_TRANSPARENT = 2;
const KIND_INVERTED = 3;
const KIND_NAMES = ['black', 'white', 'transparent', 'inverted'];

class Pointer {
  constructor(kinds, hotX, hotY) {
    this.kinds = Uint8Array.from(kinds);
    this.hotX = hotX;
    this.hotY = hotY;
    Object.freeze(this);
  }

  static empty() {
    return new Pointer(new Uint8Array(POINTER_SIZE * POINTER_SIZE).fill(KIND_TRANSPARENT), 0, 0);
  }

  kindAt(x, y) {
    return this.kinds[y * POINTER_SIZE + x];
  }

  equals(other) {
    return this.hotX === other.hotX && this.hotY === other.hotY &&
        this.kinds.every((kind, i) => kind === other.kinds[i]);
  }

  withKind(x, y, kind) {
    if (this.kindAt(x, y) === kind) {
      return this;
    }
    const kinds = Uint8Array.from(this.kinds);
    kinds[y * POINTER_SIZE + x] = kind;
    return new Pointer(kinds, this.hotX, this.hotY);
  }

  withHotSpot(x, y) {
    return new Pointer(this.kinds, x, y);
  }

  // A pointer of the same hot spot whose pixel at x, y is chosen by `pick`.
  mapped(pick, hotX = this.hotX, hotY = this.hotY) {
    const kinds = new Uint8Array(POINTER_SIZE * POINTER_SIZE);
    for (let y = 0; y < POINTER_SIZE; y += 1) {
      for (let x = 0; x < POINTER_SIZE; x += 1) {
        kinds[y * POINTER_SIZE + x] = pick(x, y);
      }
    }
    return new Pointer(kinds, hotX, hotY);
  }

  cleared() {
    return this.mapped(() => KIND_TRANSPARENT);
  }

  // Black becomes white and white black; transparent and inverted stay.
  inverted() {
    const swapped = { [KIND_BLACK]: KIND_WHITE, [KIND_WHITE]: KIND_BLACK };
    return this.mapped((x, y) => swapped[this.kindAt(x, y)] ?? this.kindAt(x, y));
  }

  // Flips and shifts take the hot spot with the picture, so it stays on the
  // same pixel, even where that leaves the driver's range.
  flippedHorizontally() {
    const last = POINTER_SIZE - 1;
    return this.mapped((x, y) => this.kindAt(last - x, y), last - this.hotX, this.hotY);
  }

  flippedVertically() {
    const last = POINTER_SIZE - 1;
    return this.mapped((x, y) => this.kindAt(x, last - y), this.hotX, last - this.hotY);
  }

  // Moves the picture by dx, dy pixels; what leaves the grid is lost and
  // transparent pixels come in.
  shifted(dx, dy) {
    return this.mapped((x, y) => {
      const fromX = x - dx;
      const fromY = y - dy;
      const inside = fromX >= 0 && fromX < POINTER_SIZE && fromY >= 0 && fromY < POINTER_SIZE;
      return inside ? this.kindAt(fromX, fromY) : KIND_TRANSPARENT;
    }, this.hotX + dx, this.hotY + dy);
  }
}

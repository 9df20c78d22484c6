// The pointer being edited: side x side pixels of four kinds and a hot spot,
// the side the core's. A pointer is never changed in place; every edit returns
// a new one, so the undo history can keep them as they were. Whether its hot
// spot lies in the range the driver takes is the core's to say.
//
// Uses nothing from the other scripts.

// The kinds by the core's numbers: screen-mask bit, then cursor-mask bit.
export const KIND_BLACK = 0;
export const KIND_WHITE = 1;
export const KIND_TRANSPARENT = 2;
export const KIND_INVERTED = 3;
export const KIND_NAMES = ['black', 'white', 'transparent', 'inverted'];

export class Pointer {
  constructor(side, kinds, hotX, hotY) {
    this.side = side;
    this.kinds = Uint8Array.from(kinds);
    this.hotX = hotX;
    this.hotY = hotY;
    Object.freeze(this);
  }

  static empty(side) {
    return new Pointer(side, new Uint8Array(side * side).fill(KIND_TRANSPARENT), 0, 0);
  }

  kindAt(x, y) {
    return this.kinds[y * this.side + x];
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
    kinds[y * this.side + x] = kind;
    return new Pointer(this.side, kinds, this.hotX, this.hotY);
  }

  // The pointer with the 4-connected region of pixels of the kind at x, y,
  // which holds that pixel, all of `kind`.
  filled(x, y, kind) {
    const from = this.kindAt(x, y);
    if (from === kind) return this;
    const kinds = Uint8Array.from(this.kinds);
    const pending = [[x, y]];
    kinds[y * this.side + x] = kind;
    while (pending.length > 0) {
      const [px, py] = pending.pop();
      for (const [nx, ny] of [[px - 1, py], [px + 1, py], [px, py - 1], [px, py + 1]]) {
        const inside = nx >= 0 && nx < this.side && ny >= 0 && ny < this.side;
        if (inside && kinds[ny * this.side + nx] === from) {
          kinds[ny * this.side + nx] = kind;
          pending.push([nx, ny]);
        }
      }
    }
    return new Pointer(this.side, kinds, this.hotX, this.hotY);
  }

  withHotSpot(x, y) {
    return new Pointer(this.side, this.kinds, x, y);
  }

  // A pointer of the same hot spot whose pixel at x, y is chosen by `pick`.
  mapped(pick, hotX = this.hotX, hotY = this.hotY) {
    const kinds = new Uint8Array(this.side * this.side);
    for (let y = 0; y < this.side; y += 1) {
      for (let x = 0; x < this.side; x += 1) {
        kinds[y * this.side + x] = pick(x, y);
      }
    }
    return new Pointer(this.side, kinds, hotX, hotY);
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
    const last = this.side - 1;
    return this.mapped((x, y) => this.kindAt(last - x, y), last - this.hotX, this.hotY);
  }

  flippedVertically() {
    const last = this.side - 1;
    return this.mapped((x, y) => this.kindAt(x, last - y), this.hotX, last - this.hotY);
  }

  // Moves the picture by dx, dy pixels; what leaves the grid is lost and
  // transparent pixels come in.
  shifted(dx, dy) {
    return this.mapped((x, y) => {
      const fromX = x - dx;
      const fromY = y - dy;
      const inside = fromX >= 0 && fromX < this.side && fromY >= 0 && fromY < this.side;
      return inside ? this.kindAt(fromX, fromY) : KIND_TRANSPARENT;
    }, this.hotX + dx, this.hotY + dy);
  }
}

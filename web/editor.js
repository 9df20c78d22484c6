// The editor grid: a cell for each pixel of the pointer, a cell cursor for
// the keyboard, and painting with the mouse, a finger or the keyboard. The
// grid only reports what the user did; the workbench decides what changes.
//
// Uses from the other scripts: KIND_NAMES and KIND_TRANSPARENT (pointer.js).
import { KIND_NAMES, KIND_TRANSPARENT } from './pointer.js';

export class Editor {
  // The grid is side x side cells. `actions` holds paint(x, y, kind, stroke),
  // fill(x, y, kind), setHotSpot(x, y) and endStroke(); `tool()` returns the
  // current tool, { mode, kind }: the mode 'pencil', 'fill' or 'hot', the
  // kind 0 to 3.
  constructor(grid, side, tool, actions) {
    this.grid = grid;
    this.side = side;
    this.tool = tool;
    this.actions = actions;
    this.cursorX = 0;
    this.cursorY = 0;
    this.stroke = null;  // the kind painted while a button is held
    this.shown = null;   // the pointer the cells show
    this.cells = [];
    for (let y = 0; y < this.side; y += 1) {
      const row = document.createElement('div');
      row.className = 'row';
      row.setAttribute('role', 'row');
      for (let x = 0; x < this.side; x += 1) {
        const cell = document.createElement('div');
        cell.className = 'cell';
        cell.id = `cell-${x}-${y}`;
        cell.dataset.cell = `${x},${y}`;
        cell.setAttribute('role', 'gridcell');
        row.append(cell);
        this.cells.push(cell);
      }
      grid.append(row);
    }
    grid.addEventListener('pointerdown', (event) => this.pointerDown(event));
    grid.addEventListener('pointermove', (event) => this.pointerMove(event));
    for (const type of ['pointerup', 'pointercancel', 'lostpointercapture']) {
      grid.addEventListener(type, () => this.endStroke());
    }
    grid.addEventListener('contextmenu', (event) => event.preventDefault());
    grid.addEventListener('keydown', (event) => this.keyDown(event));
    this.moveCursor(0, 0);
  }

  // Draws the cells that differ from the pointer shown last, so that painting
  // a cell costs the page that cell.
  show(pointer) {
    const shown = this.shown;
    const isHot = (p, x, y) => x === p.hotX && y === p.hotY;
    for (let y = 0; y < this.side; y += 1) {
      for (let x = 0; x < this.side; x += 1) {
        const kind = pointer.kindAt(x, y);
        const hot = isHot(pointer, x, y);
        if (shown && kind === shown.kindAt(x, y) && hot === isHot(shown, x, y)) continue;
        const cell = this.cells[y * this.side + x];
        cell.className = `cell kind-${kind}${hot ? ' hot' : ''}${cell === this.cursorCell() ? ' cursor' : ''}`;
        cell.setAttribute('aria-label', `${x}, ${y}: ${KIND_NAMES[kind]}${hot ? ', hot spot' : ''}`);
      }
    }
    this.shown = pointer;
  }

  cursorCell() {
    return this.cells[this.cursorY * this.side + this.cursorX];
  }

  moveCursor(x, y) {
    this.cursorCell().classList.remove('cursor');
    this.cursorX = Math.max(0, Math.min(this.side - 1, x));
    this.cursorY = Math.max(0, Math.min(this.side - 1, y));
    this.cursorCell().classList.add('cursor');
    this.grid.setAttribute('aria-activedescendant', this.cursorCell().id);
  }

  // The cell under a pointer event, as [x, y], or null.
  cellAt(event) {
    const element = document.elementFromPoint(event.clientX, event.clientY);
    const cell = element && element.closest('[data-cell]');
    return cell && this.grid.contains(cell) ? cell.dataset.cell.split(',').map(Number) : null;
  }

  // Right button or Shift paints or fills transparent; the hot-spot tool sets
  // the hot spot. Returns whether a stroke begins: the pencil's.
  use(x, y, erase) {
    this.moveCursor(x, y);
    const { mode, kind } = this.tool();
    const painted = erase ? KIND_TRANSPARENT : kind;
    if (mode === 'fill') {
      this.actions.fill(x, y, painted);
    } else if (mode === 'hot' && !erase) {
      this.actions.setHotSpot(x, y);
    } else {
      this.actions.paint(x, y, painted, this.stroke !== null);
      return true;
    }
    return false;
  }

  pointerDown(event) {
    const at = this.cellAt(event);
    if (!at || (event.button !== 0 && event.button !== 2)) return;
    event.preventDefault();
    this.grid.focus();
    const erase = event.button === 2 || event.shiftKey;
    if (!this.use(at[0], at[1], erase)) return;
    this.stroke = erase;
    this.grid.setPointerCapture(event.pointerId);
  }

  pointerMove(event) {
    if (this.stroke === null) return;
    const at = this.cellAt(event);
    if (at) this.use(at[0], at[1], this.stroke);
  }

  endStroke() {
    if (this.stroke === null) return;
    this.stroke = null;
    this.actions.endStroke();
  }

  keyDown(event) {
    const moves = { ArrowLeft: [-1, 0], ArrowRight: [1, 0], ArrowUp: [0, -1], ArrowDown: [0, 1] };
    if (moves[event.key] && !event.ctrlKey && !event.altKey && !event.metaKey) {
      event.preventDefault();
      this.moveCursor(this.cursorX + moves[event.key][0], this.cursorY + moves[event.key][1]);
    } else if (event.key === ' ') {
      event.preventDefault();
      if (this.use(this.cursorX, this.cursorY, event.shiftKey)) this.actions.endStroke();
    }
  }
}

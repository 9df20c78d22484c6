// The preview: the pointer over a screen, drawn as the mouse driver
// draws it. Each screen pixel under the pointer becomes
// (screen AND screen mask) XOR cursor mask, on every colour channel, so an
// inverted pixel inverts whatever lies under it.
//
// Uses from the other scripts: the kinds' numbers (pointer.js).
import { KIND_BLACK, KIND_INVERTED, KIND_TRANSPARENT, KIND_WHITE } from './pointer.js';

// A DOS graphics screen: the scene at 1x is the pointer at its real size.
const SCENE_WIDTH = 320;
const SCENE_HEIGHT = 200;
// How far an arrow key moves the hot spot over the scene, without and with Shift.
const STEP = 1;
const SHIFT_STEP = 8;

// What the driver ANDs and XORs into each channel under a pixel of each kind:
// its screen-mask and cursor-mask bits spread over a byte.
const DRIVER_OPERANDS = {
  [KIND_BLACK]: { and: 0x00, xor: 0x00 },
  [KIND_WHITE]: { and: 0x00, xor: 0xff },
  [KIND_TRANSPARENT]: { and: 0xff, xor: 0x00 },
  [KIND_INVERTED]: { and: 0xff, xor: 0xff },
};

// The backgrounds, each drawn at 1x on a SCENE_WIDTH x SCENE_HEIGHT canvas.
const BACKGROUNDS = {
  light(context) {
    context.fillStyle = '#9fc6d6';
    context.fillRect(0, 0, SCENE_WIDTH, SCENE_HEIGHT);
    drawWindow(context, 24, 20, 170, 110, '#ffffff', '#1f4e9c');
    drawWindow(context, 204, 112, 100, 70, '#f4f1e8', '#7a3e9d');
  },
  dark(context) {
    context.fillStyle = '#1b2230';
    context.fillRect(0, 0, SCENE_WIDTH, SCENE_HEIGHT);
    drawWindow(context, 50, 36, 210, 120, '#2f3a4d', '#5b6b86');
  },
  busy(context) {
    const colours = ['#e63946', '#f1c40f', '#2a9d8f', '#264653', '#ffffff', '#8e44ad'];
    for (let y = 0; y < SCENE_HEIGHT; y += 2) {
      for (let x = 0; x < SCENE_WIDTH; x += 2) {
        context.fillStyle = colours[((x * 7) ^ (y * 5) ^ (x * y)) % colours.length];
        context.fillRect(x, y, 2, 2);
      }
    }
  },
  // 40 columns of 25 lines of 8 x 8 characters.
  text(context) {
    context.fillStyle = '#0000aa';
    context.fillRect(0, 0, SCENE_WIDTH, SCENE_HEIGHT);
    context.fillStyle = '#aaaaaa';
    context.font = '8px monospace';
    context.textBaseline = 'top';
    const lines = ['C:\\PTR>VEK2C *', '', 'CROSS.VEK => CROSS.C completed.', '',
                   'HAND.VEK => HAND.C completed.', '', 'ARROW.VEK => ARROW.C completed.', '',
                   'C:\\PTR>VEKART CUR ARROW', '', 'C:\\PTR>_'];
    lines.forEach((line, row) => context.fillText(line, 0, row * 8));
  },
};

function drawWindow(context, x, y, width, height, body, title) {
  context.fillStyle = '#00000040';
  context.fillRect(x + 2, y + 2, width, height);
  context.fillStyle = body;
  context.fillRect(x, y, width, height);
  context.fillStyle = title;
  context.fillRect(x, y, width, 6);
  context.fillStyle = '#888888';
  for (let line = y + 10; line < y + height - 3; line += 4) {
    context.fillRect(x + 4, line, width - 12 - ((line * 3) % 10), 1);
  }
}

// Draws the screen with the pointer's hot spot at x, y (in 1x pixels) into
// `target` (ImageData of SCENE_WIDTH x SCENE_HEIGHT).
function composeScene(screen, pointer, x, y, target) {
  target.data.set(screen.data);
  const left = x - pointer.hotX;
  const top = y - pointer.hotY;
  for (let row = 0; row < pointer.side; row += 1) {
    const sy = top + row;
    if (sy < 0 || sy >= SCENE_HEIGHT) continue;
    for (let column = 0; column < pointer.side; column += 1) {
      const sx = left + column;
      if (sx < 0 || sx >= SCENE_WIDTH) continue;
      const { and, xor } = DRIVER_OPERANDS[pointer.kindAt(column, row)];
      const at = (sy * SCENE_WIDTH + sx) * 4;
      for (let channel = 0; channel < 3; channel += 1) {
        target.data[at + channel] = (target.data[at + channel] & and) ^ xor;
      }
    }
  }
}

// Copies the window of `frame` (SCENE_WIDTH x SCENE_HEIGHT, one 32-bit word
// each) whose top-left pixel is left, top into `target`, each pixel as
// `scale` x `scale` pixels.
function scaleFrame(frame, left, top, width, height, scale, target) {
  const targetWidth = width * scale;
  for (let y = 0; y < height * scale; y += 1) {
    const row = (top + Math.floor(y / scale)) * SCENE_WIDTH + left;
    for (let x = 0; x < targetWidth; x += 1) target[y * targetWidth + x] = frame[row + Math.floor(x / scale)];
  }
}

const clamp = (value, low, high) => Math.max(low, Math.min(high, value));

// Each canvas shows the scene at its data-scale: whole, or, with data-window,
// a window of that many pixels across (and 5/8 of it down) around the pointer.
// The hot spot follows the mouse over the whole scene, goes where it is
// clicked or tapped, and moves with the arrow keys while the scene has the
// focus.
export class Preview {
  constructor(canvases, backgroundInputs) {
    this.canvases = [...canvases];
    this.pointer = null;
    this.x = SCENE_WIDTH / 2;
    this.y = SCENE_HEIGHT / 2;
    this.scene = document.createElement('canvas');
    this.scene.width = SCENE_WIDTH;
    this.scene.height = SCENE_HEIGHT;
    this.sceneContext = this.scene.getContext('2d', { willReadFrequently: true });
    this.frame = this.sceneContext.createImageData(SCENE_WIDTH, SCENE_HEIGHT);
    // Each canvas is drawn by putting its pixels: drawing the scene on it
    // scaled would first bring the whole page's style up to date.
    this.views = this.canvases.map((canvas) => {
      const scale = Number(canvas.dataset.scale);
      const width = Number(canvas.dataset.window) || SCENE_WIDTH;
      const height = canvas.dataset.window ? Math.round(width * 5 / 8) : SCENE_HEIGHT;
      canvas.width = width * scale;
      canvas.height = height * scale;
      canvas.setAttribute('role', 'img');
      if (!canvas.dataset.window) this.takeInput(canvas);
      return { canvas, scale, width, height, image: canvas.getContext('2d').createImageData(canvas.width, canvas.height) };
    });
    for (const input of backgroundInputs) {
      input.addEventListener('change', () => this.setBackground(input.value));
      if (input.checked) this.setBackground(input.value, false);
    }
  }

  takeInput(canvas) {
    canvas.addEventListener('pointermove', (event) => this.follow(canvas, event));
    canvas.addEventListener('pointerdown', (event) => this.follow(canvas, event));
    canvas.addEventListener('keydown', (event) => {
      const moves = { ArrowLeft: [-1, 0], ArrowRight: [1, 0], ArrowUp: [0, -1], ArrowDown: [0, 1] };
      const move = moves[event.key];
      if (!move || event.ctrlKey || event.altKey || event.metaKey) return;
      event.preventDefault();
      const step = event.shiftKey ? SHIFT_STEP : STEP;
      this.moveTo(this.x + move[0] * step, this.y + move[1] * step);
    });
  }

  setBackground(name, redraw = true) {
    this.sceneContext.clearRect(0, 0, SCENE_WIDTH, SCENE_HEIGHT);
    BACKGROUNDS[name](this.sceneContext);
    this.screen = this.sceneContext.getImageData(0, 0, SCENE_WIDTH, SCENE_HEIGHT);
    this.backgroundName = name;
    if (redraw) this.draw();
  }

  // Puts the hot spot on the mouse or finger position, in 1x pixels of the scene.
  follow(canvas, event) {
    const box = canvas.getBoundingClientRect();
    const x = event.clientX - box.left - canvas.clientLeft;
    const y = event.clientY - box.top - canvas.clientTop;
    this.moveTo(Math.floor(x / canvas.clientWidth * SCENE_WIDTH), Math.floor(y / canvas.clientHeight * SCENE_HEIGHT));
  }

  moveTo(x, y) {
    this.x = clamp(x, 0, SCENE_WIDTH - 1);
    this.y = clamp(y, 0, SCENE_HEIGHT - 1);
    this.draw();
  }

  show(pointer) {
    this.pointer = pointer;
    this.draw();
  }

  draw() {
    if (!this.pointer) return;
    composeScene(this.screen, this.pointer, this.x, this.y, this.frame);
    const frame = new Uint32Array(this.frame.data.buffer);
    // A window is centred on the pointer's middle, so that it shows the whole pointer.
    const middleX = this.x - this.pointer.hotX + this.pointer.side / 2;
    const middleY = this.y - this.pointer.hotY + this.pointer.side / 2;
    for (const { canvas, scale, width, height, image } of this.views) {
      const left = clamp(middleX - Math.floor(width / 2), 0, SCENE_WIDTH - width);
      const top = clamp(middleY - Math.floor(height / 2), 0, SCENE_HEIGHT - height);
      scaleFrame(frame, left, top, width, height, scale, new Uint32Array(image.data.buffer));
      canvas.getContext('2d').putImageData(image, 0, 0);
      canvas.setAttribute('aria-label', `The pointer at ${this.x}, ${this.y} over the ${this.backgroundName} ` +
          `background at ${scale}x`);
    }
  }
}

// The preview: the pointer over a small screen, drawn as the mouse driver
// draws it. Each screen pixel under the pointer becomes
// (screen AND screen mask) XOR cursor mask, on every colour channel, so an
// inverted pixel inverts whatever lies under it.
//
// Uses from the other scripts: the kinds' numbers (pointer.js).
import { KIND_BLACK, KIND_INVERTED, KIND_TRANSPARENT, KIND_WHITE } from './pointer.js';

const SCENE_WIDTH = 64;
const SCENE_HEIGHT = 48;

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
    drawWindow(context, 6, 5, 40, 30, '#ffffff', '#1f4e9c');
  },
  dark(context) {
    context.fillStyle = '#1b2230';
    context.fillRect(0, 0, SCENE_WIDTH, SCENE_HEIGHT);
    drawWindow(context, 14, 10, 44, 32, '#2f3a4d', '#5b6b86');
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
  text(context) {
    context.fillStyle = '#0000aa';
    context.fillRect(0, 0, SCENE_WIDTH, SCENE_HEIGHT);
    context.fillStyle = '#aaaaaa';
    context.font = '8px monospace';
    context.textBaseline = 'top';
    ['C:\\>VEK2C *', 'ARROW.VEK =>', ' ARROW.C', 'completed.', 'C:\\>_'].forEach((line, row) => {
      context.fillText(line, 1, 1 + row * 9);
    });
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

// Copies the pixels of `frame` (SCENE_WIDTH x SCENE_HEIGHT, one 32-bit word
// each) into `target`, each as `scale` x `scale` pixels.
function scaleFrame(frame, scale, target) {
  const width = SCENE_WIDTH * scale;
  for (let y = 0; y < SCENE_HEIGHT * scale; y += 1) {
    const row = Math.floor(y / scale) * SCENE_WIDTH;
    for (let x = 0; x < width; x += 1) target[y * width + x] = frame[row + Math.floor(x / scale)];
  }
}

export class Preview {
  constructor(canvases, backgroundInputs) {
    this.canvases = canvases;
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
    this.images = [];
    for (const canvas of canvases) {
      const scale = Number(canvas.dataset.scale);
      canvas.width = SCENE_WIDTH * scale;
      canvas.height = SCENE_HEIGHT * scale;
      this.images.push(canvas.getContext('2d').createImageData(canvas.width, canvas.height));
      canvas.setAttribute('role', 'img');
      canvas.addEventListener('pointermove', (event) => this.follow(canvas, event));
      canvas.addEventListener('pointerdown', (event) => this.follow(canvas, event));
    }
    for (const input of backgroundInputs) {
      input.addEventListener('change', () => this.setBackground(input.value));
      if (input.checked) this.setBackground(input.value, false);
    }
  }

  setBackground(name, redraw = true) {
    this.sceneContext.clearRect(0, 0, SCENE_WIDTH, SCENE_HEIGHT);
    BACKGROUNDS[name](this.sceneContext);
    this.screen = this.sceneContext.getImageData(0, 0, SCENE_WIDTH, SCENE_HEIGHT);
    this.backgroundName = name;
    if (redraw) this.draw();
  }

  // Puts the hot spot on the mouse position, in 1x pixels of the scene.
  follow(canvas, event) {
    const box = canvas.getBoundingClientRect();
    this.x = Math.floor((event.clientX - box.left) / box.width * SCENE_WIDTH);
    this.y = Math.floor((event.clientY - box.top) / box.height * SCENE_HEIGHT);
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
    this.canvases.forEach((canvas, i) => {
      const image = this.images[i];
      scaleFrame(frame, Number(canvas.dataset.scale), new Uint32Array(image.data.buffer));
      canvas.getContext('2d').putImageData(image, 0, 0);
      canvas.setAttribute('aria-label',
          `The pointer over the ${this.backgroundName} background at ${canvas.dataset.scale}x`);
    });
  }
}

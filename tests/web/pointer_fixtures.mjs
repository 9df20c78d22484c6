// Pointer files of the real world, built for the tests as the core's unit
// tests build them: Windows cursors of many images, PNG images drawn 1:1 on a
// larger canvas, and a large C source. Images are rows of art cells: '.'
// transparent, '#' black, 'O' white, '~' inverted (magenta), and 'g' dark grey
// and 'l' light grey, colours of no kind.
import { crc32, deflateSync } from 'node:zlib';

const COLOURS = {
  '#': [0, 0, 0, 255], O: [255, 255, 255, 255], '~': [255, 0, 255, 255], g: [100, 100, 100, 255],
  l: [200, 200, 200, 255], '.': [0, 0, 0, 0],
};

// A side x side canvas with `rows` drawn at x, y.
export function drawn(side, x, y, rows) {
  const image = Array.from({ length: side }, () => '.'.repeat(side));
  rows.forEach((row, r) => {
    image[y + r] = image[y + r].slice(0, x) + row + image[y + r].slice(x + row.length);
  });
  return image;
}

// A 32 x 32 Windows arrow's shape, 11 x 18 pixels with its tip at the top left.
export const ARROW = [
  '#..........', '##.........', '#O#........', '#OO#.......', '#OOO#......', '#OOOO#.....',
  '#OOOOO#....', '#OOOOOO#...', '#OOOOOOO#..', '#OOOOOOOO#.', '#OOOOO#####', '#OO#OO#....',
  '#O#.#OO#...', '##..#OO#...', '#....#OO#..', '.....#OO#..', '......#OO#.', '......####.',
];

// A PNG chunk of `type` and `data`.
export function pngChunk(type, data) {
  const typed = Buffer.concat([Buffer.from(type, 'latin1'), data]);
  const frame = Buffer.alloc(4);
  frame.writeUInt32BE(data.length);
  const crc = Buffer.alloc(4);
  crc.writeUInt32BE(crc32(typed));
  return Buffer.concat([frame, typed, crc]);
}

// An RGBA PNG image of `rows`, with a Hotspot text when `hotSpot` is "X,Y".
export function pngOf(rows, hotSpot = null) {
  const header = Buffer.alloc(13);
  header.writeUInt32BE(rows[0].length, 0);
  header.writeUInt32BE(rows.length, 4);
  header[8] = 8;
  header[9] = 6;
  const pixels = Buffer.concat(rows.map((row) => Buffer.from([0, ...[...row].flatMap((cell) => COLOURS[cell])])));
  const text = hotSpot === null ? [] : [pngChunk('tEXt', Buffer.from(`Hotspot\0${hotSpot}`, 'latin1'))];
  return Buffer.concat([Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]), pngChunk('IHDR', header),
                        ...text, pngChunk('IDAT', deflateSync(pixels)), pngChunk('IEND', Buffer.alloc(0))]);
}

// An image as a cursor's bitmap of 1 or 32 bits per pixel: its header, the
// colour table of a 1-bit one, the XOR rows and the AND mask, from the bottom.
function bitmapOf(rows, bits) {
  const width = rows[0].length;
  const height = rows.length;
  const header = Buffer.alloc(40);
  header.writeUInt32LE(40, 0);
  header.writeUInt32LE(width, 4);
  header.writeUInt32LE(height * 2, 8);
  header.writeUInt16LE(1, 12);
  header.writeUInt16LE(bits, 14);
  const palette = bits === 1 ? Buffer.from([0, 0, 0, 0, 255, 255, 255, 0]) : Buffer.alloc(0);
  const maskStride = Math.ceil(width / 32) * 4;
  const xorRows = [];
  const andRows = [];
  for (const row of rows.toReversed()) {
    const mask = Buffer.alloc(maskStride);
    const xor = Buffer.alloc(bits === 1 ? maskStride : width * 4);
    [...row].forEach((cell, x) => {
      const bit = 0x80 >> (x % 8);
      if (cell === '.' || (bits === 1 && cell === '~')) mask[x >> 3] |= bit;
      if (bits === 1) {
        if (cell === 'O' || cell === '~') xor[x >> 3] |= bit;
      } else {
        const [red, green, blue, alpha] = COLOURS[cell];
        xor.set([blue, green, red, alpha], x * 4);
      }
    });
    xorRows.push(xor);
    andRows.push(mask);
  }
  return Buffer.concat([header, palette, ...xorRows, ...andRows]);
}

// A .CUR file of `images`, each { rows, hotX, hotY, bits } (1 or 32) or
// { png, side, hotX, hotY }.
export function cursorFile(images) {
  const header = Buffer.alloc(6 + 16 * images.length);
  header.writeUInt16LE(2, 2);
  header.writeUInt16LE(images.length, 4);
  const data = images.map((image) => image.png ?? bitmapOf(image.rows, image.bits));
  let offset = header.length;
  images.forEach((image, i) => {
    const entry = 6 + 16 * i;
    const side = image.side ?? image.rows.length;
    header[entry] = side & 0xff;
    header[entry + 1] = side & 0xff;
    header.writeUInt16LE(image.hotX ?? 0, entry + 4);
    header.writeUInt16LE(image.hotY ?? 0, entry + 6);
    header.writeUInt32LE(data[i].length, entry + 8);
    header.writeUInt32LE(offset, entry + 12);
    offset += data[i].length;
  });
  return Buffer.concat([header, ...data]);
}

// A real cursor's six images: 32-bit, then 1-bit, at 64, 48 and 32 pixels,
// the 32 x 32 ones of the arrow; about 33 KB.
export function sixImageArrow() {
  const mark = (side, bits) => ({ rows: drawn(side, 0, 0, ['#O', 'O#']), bits });
  return cursorFile([32, 1].flatMap((bits) => [mark(64, bits), mark(48, bits), { rows: drawn(32, 0, 0, ARROW), bits }]));
}

// A C source of about 40 KB, a program's, that holds three MouPtrT
// initialisers: each of `names` with a hot spot of its number.
export function largeSource(names) {
  const filler = (i) => `/* part ${i} of the program */\nstatic int counter${i} = ${i};\n`;
  const parts = [];
  names.forEach((name, n) => {
    for (let i = 0; i < 225; i += 1) parts.push(filler(n * 225 + i));
    const words = Array.from({ length: 32 }, (_, w) => `0x${((w * 2654435761 + n) & 0xffff).toString(16)}`);
    parts.push(`MouPtrT ${name} = {\n  ${n + 1}, ${n + 2},\n  {${words.join(', ')}}\n};\n`);
  });
  return Buffer.from(parts.join(''), 'latin1');
}

// PNG images of a pointer, the page's PNG codec. The browser encodes and
// decodes the pixels; this file adds and reads the tEXt chunk that holds the
// hot spot as "X,Y", which the browser's encoder knows nothing of, under the
// keyword the core gives.
//
// Uses from the other scripts: bytesOfText (core.js).
import { bytesOfText } from './core.js';

const PNG_SIGNATURE_SIZE = 8;
const crcTable = (() => {
  const table = new Uint32Array(256);
  for (let n = 0; n < 256; n += 1) {
    let c = n;
    for (let k = 0; k < 8; k += 1) c = (c & 1) ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    table[n] = c >>> 0;
  }
  return table;
})();

function crc32(bytes) {
  let crc = 0xffffffff;
  for (const byte of bytes) crc = crcTable[(crc ^ byte) & 0xff] ^ (crc >>> 8);
  return (crc ^ 0xffffffff) >>> 0;
}

// A chunk is the length of its data (4 bytes, big-endian), its type (4
// letters), the data, and the CRC of the type and the data (4 bytes).
const PNG_CHUNK_FRAME_SIZE = 12;
const PNG_TEXT_TYPE = bytesOfText('tEXt');

// Whether `bytes` hold `expected` from offset `at` on.
function holdsAt(bytes, at, expected) {
  return at + expected.length <= bytes.length && expected.every((byte, i) => bytes[at + i] === byte);
}

// The PNG with a tEXt chunk of `keyword` and `text` right after its header.
function withTextChunk(png, keyword, text) {
  const data = bytesOfText(`${keyword}\0${text}`);
  const chunk = new Uint8Array(PNG_CHUNK_FRAME_SIZE + data.length);
  const view = new DataView(chunk.buffer);
  view.setUint32(0, data.length);
  chunk.set(PNG_TEXT_TYPE, 4);
  chunk.set(data, 8);
  view.setUint32(8 + data.length, crc32(chunk.subarray(4, 8 + data.length)));
  const headerSize = new DataView(png.buffer, png.byteOffset).getUint32(PNG_SIGNATURE_SIZE);
  const headerEnd = PNG_SIGNATURE_SIZE + PNG_CHUNK_FRAME_SIZE + headerSize;
  const result = new Uint8Array(png.length + chunk.length);
  result.set(png.subarray(0, headerEnd));
  result.set(chunk, headerEnd);
  result.set(png.subarray(headerEnd), headerEnd + chunk.length);
  return result;
}

// The data of the first tEXt chunk of `keyword`, the keyword and its text, or
// null; the search ends at a chunk that runs past the file. It copies
// nothing, so that a file of a great many chunks costs little time.
export function readTextChunk(png, keyword) {
  const view = new DataView(png.buffer, png.byteOffset, png.byteLength);
  const prefix = bytesOfText(`${keyword}\0`);
  const textType = new DataView(PNG_TEXT_TYPE.buffer).getUint32(0);
  for (let at = PNG_SIGNATURE_SIZE; at + PNG_CHUNK_FRAME_SIZE <= png.length;) {
    const data = at + 8;
    const end = data + view.getUint32(at);
    if (end + 4 > png.length) break;
    if (view.getUint32(at + 4) === textType && end - data >= prefix.length && holdsAt(png, data, prefix)) {
      return png.subarray(data, end);
    }
    at = end + 4;
  }
  return null;
}

// The PNG image of a pointer at `scale`, each kind drawn in its colour of
// `colours` (RGBA by kind number, the core's kind colours), its hot spot in
// the tEXt chunk of `keyword`.
export async function encodePointerPng(pointer, scale, colours, keyword) {
  const size = pointer.side * scale;
  const canvas = document.createElement('canvas');
  canvas.width = size;
  canvas.height = size;
  const context = canvas.getContext('2d');
  const image = context.createImageData(size, size);
  for (let y = 0; y < size; y += 1) {
    for (let x = 0; x < size; x += 1) {
      const colour = colours[pointer.kindAt(Math.floor(x / scale), Math.floor(y / scale))];
      image.data.set(colour, (y * size + x) * 4);
    }
  }
  context.putImageData(image, 0, 0);
  const blob = await new Promise((resolve) => canvas.toBlob(resolve, 'image/png'));
  const png = new Uint8Array(await blob.arrayBuffer());
  return withTextChunk(png, keyword, `${pointer.hotX},${pointer.hotY}`);
}

// The pixels of a PNG file as { width, height, rgba }, decoded by the browser
// without colour conversion; null when the browser cannot decode it.
export async function decodePng(bytes) {
  let bitmap;
  try {
    bitmap = await createImageBitmap(new Blob([bytes], { type: 'image/png' }),
                                     { premultiplyAlpha: 'none', colorSpaceConversion: 'none' });
  } catch {
    return null;
  }
  const canvas = document.createElement('canvas');
  canvas.width = bitmap.width;
  canvas.height = bitmap.height;
  const context = canvas.getContext('2d', { willReadFrequently: true });
  context.drawImage(bitmap, 0, 0);
  const rgba = context.getImageData(0, 0, bitmap.width, bitmap.height).data;
  return { width: bitmap.width, height: bitmap.height, rgba };
}

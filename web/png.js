'use strict';
// PNG images of a pointer. The browser encodes and decodes the pixels; this
// file adds and reads the tEXt chunk "Hotspot" that holds the hot spot as
// "X,Y", which the browser's encoder knows nothing of.

const PNG_SIGNATURE_SIZE = 8;
const PNG_HOTSPOT_KEYWORD = 'Hotspot';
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

// The chunks of a PNG file: { type, data, end } in file order, end being the
// offset after the chunk's CRC. Stops at a chunk that runs past the file.
function pngChunks(bytes) {
  const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
  const chunks = [];
  let at = PNG_SIGNATURE_SIZE;
  while (at + 12 <= bytes.length) {
    const length = view.getUint32(at);
    const end = at + 12 + length;
    if (end > bytes.length) break;
    const type = String.fromCharCode(...bytes.subarray(at + 4, at + 8));
    chunks.push({ type, data: bytes.subarray(at + 8, at + 8 + length), end });
    at = end;
  }
  return chunks;
}

// The PNG with a tEXt chunk of `keyword` and `text` right after its header.
function withTextChunk(png, keyword, text) {
  const data = bytesOfText(`${keyword}\0${text}`);
  const chunk = new Uint8Array(12 + data.length);
  const view = new DataView(chunk.buffer);
  view.setUint32(0, data.length);
  chunk.set(bytesOfText('tEXt'), 4);
  chunk.set(data, 8);
  view.setUint32(8 + data.length, crc32(chunk.subarray(4, 8 + data.length)));
  const headerEnd = pngChunks(png)[0].end;
  const result = new Uint8Array(png.length + chunk.length);
  result.set(png.subarray(0, headerEnd));
  result.set(chunk, headerEnd);
  result.set(png.subarray(headerEnd), headerEnd + chunk.length);
  return result;
}

// The text of the first tEXt chunk of `keyword`, or null.
function readTextChunk(png, keyword) {
  for (const chunk of pngChunks(png)) {
    if (chunk.type !== 'tEXt') continue;
    const text = latin1.decode(chunk.data);
    const zero = text.indexOf('\0');
    if (zero >= 0 && text.slice(0, zero) === keyword) return text.slice(zero + 1);
  }
  return null;
}

// The PNG image of a pointer at `scale`, each kind drawn in its colour of
// `colours` (RGBA by kind number, the core's kind colours).
async function encodePointerPng(pointer, scale, colours) {
  const size = POINTER_SIZE * scale;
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
  return withTextChunk(png, PNG_HOTSPOT_KEYWORD, `${pointer.hotX},${pointer.hotY}`);
}

// The pixels of a PNG file as { width, height, rgba }, decoded by the browser
// without colour conversion; null when the browser cannot decode it.
async function decodePng(bytes) {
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

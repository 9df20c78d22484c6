// Opening files that must not cost the page its time or its memory: images
// too large for a pointer, files too large for anything, and a file opened
// while another is still being read.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, truncateSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { deflateSync } from 'node:zlib';
import { pngChunk } from './pointer_fixtures.mjs';
import { art, closeWorkbench, examples, message, openFile, openText, openWorkbench } from './workbench_page.mjs';

const scratch = mkdtempSync(join(tmpdir(), 'workbench-opening-'));
const SIGNATURE = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);

// A PNG image of width x height pixels of one bit each, black but for the
// first `white` pixels of the top row, with the chunks `after` after its
// pixels: small however large the image, and decodable.
function greyPng(width, height, { white = 0, after = [] } = {}) {
  const header = Buffer.alloc(13);
  header.writeUInt32BE(width, 0);
  header.writeUInt32BE(height, 4);
  header[8] = 1;  // bit depth; colour type 0, grey
  const row = Buffer.alloc(1 + Math.ceil(width / 8));  // filter 0, then the bits
  const top = Buffer.from(row);
  for (let x = 0; x < white; x += 1) top[1 + (x >> 3)] |= 0x80 >> (x & 7);
  const pixels = deflateSync(Buffer.concat([top, ...Array(height - 1).fill(row)]));
  return Buffer.concat([SIGNATURE, pngChunk('IHDR', header), pngChunk('IDAT', pixels), ...after,
                        pngChunk('IEND', Buffer.alloc(0))]);
}

// Counts the page's image decodes in window.decodes. With window.holdNextDecode
// set, the next decode waits for window.releaseDecode(); window.heldDecode is
// that decode.
function watchDecodes(page) {
  return page.evaluate(() => {
    const decode = window.createImageBitmap;
    window.decodes = 0;
    window.createImageBitmap = (...args) => {
      window.decodes += 1;
      if (!window.holdNextDecode) return decode(...args);
      window.holdNextDecode = false;
      window.heldDecode = new Promise((resolve) => { window.releaseDecode = resolve; }).then(() => decode(...args));
      return window.heldDecode;
    };
  });
}

test('an image no pointer has is refused from its header, before any decode', async () => {
  const page = await openWorkbench();
  await openFile(page, join(examples, 'ARROW.VEK'));
  const before = await art(page);
  await watchDecodes(page);
  const sizeRule = "a pointer's image is at most 1024 x 1024";
  for (const [name, bytes, reason] of [
    ['BIG.PNG', greyPng(16384, 16384), `the image is 16384 x 16384 pixels; ${sizeRule}`],
    ['OVER.PNG', greyPng(1040, 1040), `the image is 1040 x 1040 pixels; ${sizeRule}`],
    ['WIDE.PNG', greyPng(1025, 16), `the image is 1025 x 16 pixels; ${sizeRule}`],
    ['HEADLESS.PNG', Buffer.concat([SIGNATURE, pngChunk('IEND', Buffer.alloc(0))]),
     'the browser cannot decode this PNG image.'],
  ]) {
    const path = join(scratch, name);
    writeFileSync(path, bytes);
    await openFile(page, path);
    assert.equal(await message(page), `${name}: ${reason}`);
    assert.equal(await page.evaluate(() => window.decodes), 0, `${name} was decoded`);
    assert.equal(await art(page), before);
    assert.equal(await page.inputValue('#name'), 'ARROW');
  }
  // The largest image a pointer has is decoded and opens, its hot spot from
  // a chunk well past the first bytes.
  const largest = join(scratch, 'LARGEST.PNG');
  const text = (keyword, value) => pngChunk('tEXt', Buffer.from(`${keyword}\0${value}`, 'latin1'));
  writeFileSync(largest, greyPng(1024, 1024, { after: [text('Comment', 'x'.repeat(20000)), text('Hotspot', '3,-2')] }));
  await openFile(page, largest);
  assert.equal(await message(page), '');
  assert.equal(await art(page), `hot 3 -2\n${'################\n'.repeat(16)}`);
  assert.equal(await page.evaluate(() => window.decodes), 1);
  await closeWorkbench(page);
});

test('a file larger than any pointer file is refused from its size, unread', async () => {
  const page = await openWorkbench();
  await openFile(page, join(examples, 'ARROW.VEK'));
  const before = await art(page);
  // 8 GiB, a PNG header in front and holes after it: no page could read it.
  const path = join(scratch, 'HUGE.PNG');
  writeFileSync(path, greyPng(16, 16));
  truncateSync(path, 8 * 1024 ** 3);
  await openFile(page, path);
  assert.equal(await message(page), 'HUGE.PNG is too large for any pointer: the workbench opens files of up to 16777216 bytes.');
  assert.equal(await art(page), before);
  await closeWorkbench(page);
});

test('of two files opened in quick succession, the second is shown, though the first finishes last', async () => {
  const page = await openWorkbench();
  await watchDecodes(page);
  const slow = { name: 'SLOW.PNG', mimeType: 'image/png', buffer: greyPng(16, 16) };
  const fast = { name: 'FAST.PNG', mimeType: 'image/png', buffer: greyPng(16, 16, { white: 1 }) };
  const hand = readFileSync(join(examples, 'HAND.VEK')).toString('latin1');
  const seconds = [
    // Dropped on the page.
    ['HAND', '', () => page.evaluate((text) => {
      const data = new DataTransfer();
      data.items.add(new File([text], 'HAND.VEK'));
      document.querySelector('#grid').dispatchEvent(new DragEvent('drop', { dataTransfer: data, bubbles: true }));
    }, hand)],
    // Decoded while the first waits for its decode.
    ['FAST', 'FAST.PNG: no Hotspot text; the hot spot is 0,0.', () => page.setInputFiles('#open', fast)],
    // Refused: the pointer and the name stay as they were before either.
    ['ARROW', 'WORD.VEK: value 3 of 34 is missing or not a number.', () => openText(page, 'WORD.VEK', '1 2 three')],
  ];
  for (const [stem, note, openSecond] of seconds) {
    await openFile(page, join(examples, 'ARROW.VEK'));
    const arrow = await art(page);
    await page.evaluate(() => { window.holdNextDecode = true; });
    await page.setInputFiles('#open', slow);
    await page.waitForFunction(() => Boolean(window.heldDecode));
    await openSecond();
    await page.waitForFunction(([text, name]) => document.querySelector('#message').textContent === text
                                                 && document.querySelector('#name').value === name, [note, stem]);
    const shown = { art: await art(page), name: await page.inputValue('#name') };
    // The first decode ends now, and all the page does after it.
    await page.evaluate(async () => {
      window.releaseDecode();
      await window.heldDecode;
      window.heldDecode = null;
      await new Promise((resolve) => setTimeout(resolve, 0));
    });
    assert.equal(await message(page), note, `after opening ${stem}`);
    assert.deepEqual({ art: await art(page), name: await page.inputValue('#name') }, shown, `after opening ${stem}`);
    if (stem === 'ARROW') {
      assert.equal(shown.art, arrow);
    } else {
      assert.notEqual(shown.art, arrow);
      // The first file left no step in the history either.
      await page.click('#undo');
      assert.equal(await art(page), arrow);
    }
  }
  await closeWorkbench(page);
});

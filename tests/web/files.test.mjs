// PNG images, pointer sources and text art in and out of the page, and the
// work kept across a reload.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { writeFileSync, mkdtempSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import {
  art, closeWorkbench, dragOver, examples, message, openFile, openText, openWorkbench, saveFile, vek2cSource,
  vekartMakes, vekartShow,
} from './workbench_page.mjs';

const scratch = mkdtempSync(join(tmpdir(), 'workbench-files-'));

// A pointer with every kind of pixel and a hot spot away from 0,0.
const SAMPLE_ART = ['hot 5 -3', ...['#O~.', '~~##', 'OO..', '.#O~'].map((cells) => cells.repeat(4)),
                    ...Array(12).fill('.'.repeat(16))].join('\n') + '\n';

// Decodes a PNG in the page: its size, its RGBA bytes, and its tEXt chunks.
async function decodeInPage(page, png) {
  return page.evaluate(async (bytes) => {
    const data = Uint8Array.from(bytes);
    const bitmap = await createImageBitmap(new Blob([data], { type: 'image/png' }),
                                           { premultiplyAlpha: 'none', colorSpaceConversion: 'none' });
    const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
    const context = canvas.getContext('2d');
    context.drawImage(bitmap, 0, 0);
    const rgba = Array.from(context.getImageData(0, 0, bitmap.width, bitmap.height).data);
    return { width: bitmap.width, height: bitmap.height, rgba };
  }, Array.from(png));
}

function textChunks(png) {
  const chunks = [];
  for (let at = 8; at + 12 <= png.length;) {
    const length = png.readUInt32BE(at);
    const type = png.toString('latin1', at + 4, at + 8);
    if (type === 'tEXt') chunks.push(png.toString('latin1', at + 8, at + 8 + length));
    at += 12 + length;
  }
  return chunks;
}

test('a saved PNG has the pixels and the Hotspot chunk of vekart png, and opens again', async () => {
  const page = await openWorkbench();
  await page.fill('#art', SAMPLE_ART);
  const expected = await art(page);
  for (const scale of [1, 3, 8]) {
    await page.fill('#name', 'SAMPLE');
    await page.fill('#scale', String(scale));
    const png = await saveFile(page, '#save-png');
    assert.equal(png.name, 'SAMPLE.PNG');
    assert.deepEqual(textChunks(png.bytes), ['Hotspot\u00005,-3']);
    const image = await decodeInPage(page, png.bytes);

    const dir = mkdtempSync(join(tmpdir(), 'png-'));
    writeFileSync(join(dir, 'SAMPLE.VEK'), (await saveFile(page, '#save-vek')).bytes);
    const made = vekartMakes(dir, ['png', 'SAMPLE.VEK', '--scale', String(scale)], 'SAMPLE.PNG');
    assert.deepEqual(textChunks(made), textChunks(png.bytes));
    assert.deepEqual(await decodeInPage(page, made), image);

    assert.equal(image.width, 16 * scale);
    const colours = { '#': [0, 0, 0, 255], O: [255, 255, 255, 255], '~': [255, 0, 255, 255], '.': [0, 0, 0, 0] };
    const rows = expected.split('\n').slice(1, 17);
    for (const [x, y] of [[0, 0], [1, 0], [2, 0], [3, 0], [15, 3], [8, 15]]) {
      for (const [dx, dy] of [[0, 0], [scale - 1, scale - 1]]) {
        const at = ((y * scale + dy) * image.width + x * scale + dx) * 4;
        assert.deepEqual(image.rgba.slice(at, at + 4), colours[rows[y][x]], `pixel ${x},${y} at ${scale}x`);
      }
    }
    const path = join(scratch, `SAMPLE${scale}.PNG`);
    writeFileSync(path, png.bytes);
    await page.click('#clear');
    await openFile(page, path);
    assert.equal(await message(page), '');
    assert.equal(await art(page), expected);
    assert.equal(await page.inputValue('#name'), `SAMPLE${scale}`);

    // vekart's own image opens as well.
    const madePath = join(scratch, `MADE${scale}.PNG`);
    writeFileSync(madePath, made);
    await page.click('#clear');
    await openFile(page, madePath);
    assert.equal(await message(page), '');
    assert.equal(await art(page), expected);
  }
  assert.equal(await page.getAttribute('#scale', 'max'), '64');
  await page.fill('#scale', '65');
  await page.click('#save-png');
  assert.equal(await message(page), 'The PNG scale is a whole number from 1 to 64.');
  await closeWorkbench(page);
});

test('a PNG without a Hotspot chunk opens with 0,0 and a note; a PNG of other colours is refused', async () => {
  const page = await openWorkbench();
  const pngOf = (draw) => page.evaluate(async (source) => {
    const canvas = new OffscreenCanvas(32, 32);
    new Function('context', source)(canvas.getContext('2d'));
    return Array.from(new Uint8Array(await (await canvas.convertToBlob()).arrayBuffer()));
  }, draw);

  const plain = join(scratch, 'PLAIN.PNG');
  writeFileSync(plain, Buffer.from(await pngOf("context.fillStyle = '#000'; context.fillRect(2, 0, 2, 2);")));
  await openFile(page, plain);
  assert.equal(await message(page), 'PLAIN.PNG: no Hotspot text; the hot spot is 0,0.');
  assert.equal((await art(page)).split('\n').slice(0, 2).join('\n'), 'hot 0 0\n.#..............');

  const before = await art(page);
  const red = join(scratch, 'RED.PNG');
  writeFileSync(red, Buffer.from(await pngOf("context.fillStyle = '#f00'; context.fillRect(4, 6, 1, 1);")));
  await openFile(page, red);
  assert.equal(await message(page), 'RED.PNG: pixel (4, 6) has the colour #ff0000, none of black, white, magenta (#ff00ff) or transparent');
  assert.equal(await art(page), before);
  // Not of 2 x 2 blocks: read 1:1, as drawn on a larger canvas.
  const torn = join(scratch, 'TORN.PNG');
  writeFileSync(torn, Buffer.from(await pngOf("context.fillStyle = '#000'; context.fillRect(4, 6, 1, 1);")));
  await openFile(page, torn);
  assert.equal(await message(page), 'TORN.PNG: no Hotspot text; the hot spot is 0,0.');
  assert.equal((await art(page)).split('\n')[7], '....#...........');
  await closeWorkbench(page);
});

test('a .C that vek2c wrote opens to the same pointer; a broken one is refused', async () => {
  const page = await openWorkbench();
  await openFile(page, join(examples, 'HAND.VEK'));
  const hand = await art(page);
  const source = join(scratch, 'HAND.C');
  writeFileSync(source, vek2cSource(join(examples, 'HAND.VEK'), 'HAND'));
  await page.click('#clear');
  await openFile(page, source);
  assert.equal(await message(page), '');
  assert.equal(await art(page), hand);

  await openText(page, 'SHORT.C', 'MouPtrT cursorSHORT = {\n 0, 0,\n {1,2,3}\n};\n');
  assert.equal(await message(page), 'SHORT.C: line 3: the MouPtrT initialiser holds 3 mask words, not 32');
  assert.equal(await art(page), hand);
  await closeWorkbench(page);
});

test('saved text art is what vekart show prints, and opens again', async () => {
  const page = await openWorkbench();
  await page.fill('#art', SAMPLE_ART);
  await page.fill('#name', 'Mixed');
  const saved = await saveFile(page, '#save-art');
  assert.equal(saved.name, 'MIXED.ART');
  assert.equal(saved.bytes.toString('latin1'), `; MIXED.VEK\n${SAMPLE_ART}`);
  const vekPath = join(mkdtempSync(join(tmpdir(), 'art-')), 'MIXED.VEK');
  writeFileSync(vekPath, (await saveFile(page, '#save-vek')).bytes);
  assert.equal(saved.bytes.toString('latin1'), vekartShow(vekPath));
  const path = join(scratch, 'COPY.ART');
  writeFileSync(path, saved.bytes);
  await page.click('#clear');
  await openFile(page, path);
  assert.equal(await art(page), SAMPLE_ART);
  assert.equal(await page.inputValue('#name'), 'COPY');
  await closeWorkbench(page);
});

test('a reload keeps the pointer and the name', async () => {
  const page = await openWorkbench();
  await page.fill('#art', SAMPLE_ART);
  await page.fill('#name', 'Kept');
  const kept = await art(page);
  await page.reload();
  await page.waitForSelector('body[data-ready="true"]');
  assert.equal(await art(page), kept);
  assert.equal(await page.inputValue('#name'), 'KEPT');
  assert.match(await page.textContent('#source'), /MouPtrT cursorKEPT = /);
  await closeWorkbench(page);
});

test('a reload right after a stroke keeps the stroke', async () => {
  const page = await openWorkbench();
  await dragOver(page, Array.from({ length: 16 }, (_, x) => [x, 7]));
  const drawn = await art(page);
  assert.equal(drawn.split('\n')[8], '#'.repeat(16));
  await page.reload();
  await page.waitForSelector('body[data-ready="true"]');
  assert.equal(await art(page), drawn);
  await closeWorkbench(page);
});

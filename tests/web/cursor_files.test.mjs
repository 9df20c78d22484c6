// Cursor files in and out of the page, against the command-line programs.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, readdirSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import {
  art, closeWorkbench, examples, message, nextFrame, openFile, openText, openWorkbench, saveFile, vek2cReport,
  vek2cSource, vekartMakes, vekartShow,
} from './workbench_page.mjs';

const exampleNames = readdirSync(examples).filter((f) => f.endsWith('.VEK')).map((f) => f.slice(0, -4));

test('each example opens as vekart shows it and saves what vek2c and vekart write, through the core', async () => {
  // A page for each, as Chromium holds back a quick run of many downloads.
  for (const name of exampleNames) {
    const page = await openWorkbench({ observeCore: true });
    assert.deepEqual(await page.evaluate(() => window.coreModules), ['bytes']);
    const dir = mkdtempSync(join(tmpdir(), 'example-'));
    await page.evaluate(() => { window.coreCalls = []; });
    await openFile(page, join(examples, `${name}.VEK`));
    assert.equal(await message(page), '');
    assert.equal(await page.inputValue('#name'), name);
    const reads = (await page.evaluate(() => window.coreCalls)).filter((call) => call === 'read_pointer_file');
    assert.equal(reads.length, 1, 'read by the core in one call');
    const shown = vekartShow(join(examples, `${name}.VEK`));
    assert.equal(`; ${name}.VEK\n${await art(page)}`, shown);

    const artFile = await saveFile(page, '#save-art');
    assert.equal(artFile.name, `${name}.ART`);
    assert.equal(artFile.bytes.toString('latin1'), shown);

    await page.evaluate(() => { window.coreCalls = []; });
    const c = await saveFile(page, '#save-c');
    assert.ok((await page.evaluate(() => window.coreCalls)).includes('convert_file'), 'written by the core');
    assert.equal(c.name, `${name}.C`);
    assert.ok(c.bytes.equals(vek2cSource(join(examples, `${name}.VEK`), name)), `${name}.C differs`);
    assert.equal(await page.textContent('#source'), c.bytes.toString('latin1'));

    // The saved cursor file is the one vekart makes from the art, and
    // converts to the same source again.
    const vek = await saveFile(page, '#save-vek');
    assert.equal(vek.name, `${name}.VEK`);
    writeFileSync(join(dir, 'SHOWN.ART'), shown);
    assert.ok(vek.bytes.equals(vekartMakes(dir, ['make', 'SHOWN.ART', '-o', 'MADE.VEK'], 'MADE.VEK')));
    assert.ok(vek2cSource(join(dir, 'MADE.VEK'), name).equals(c.bytes));
    await closeWorkbench(page);
  }
});

test('the examples at hand open as vekart shows them, each an undoable step; a first visit opens ARROW', async () => {
  const first = await openWorkbench({ firstVisit: true });
  assert.equal(`; ARROW.VEK\n${await art(first)}`, vekartShow(join(examples, 'ARROW.VEK')));
  assert.equal(await first.inputValue('#name'), 'ARROW');
  assert.equal(await first.textContent('#opened'), 'Opened: ARROW.VEK');
  assert.ok(await first.isDisabled('#undo'));
  await closeWorkbench(first);

  const page = await openWorkbench();
  assert.deepEqual(await page.$$eval('#examples option[value]:not([value=""])', (options) => options.map((o) => o.value)),
                   exampleNames.toSorted());
  for (const name of exampleNames) {
    const before = await art(page);
    await page.selectOption('#examples', name);
    await page.waitForFunction((opened) => document.querySelector('#opened').textContent === opened,
                               `Opened: ${name}.VEK`);
    assert.equal(`; ${name}.VEK\n${await art(page)}`, vekartShow(join(examples, `${name}.VEK`)));
    assert.equal(await page.inputValue('#name'), name);
    assert.equal(await message(page), '');
    await page.click('#undo');
    assert.equal(await art(page), before);
    await page.click('#redo');
  }
  await closeWorkbench(page);
});

// The Windows cursor that vekart cur writes for the cursor file at `vekPath`.
function vekartCur(vekPath, name) {
  const dir = mkdtempSync(join(tmpdir(), 'cur-'));
  writeFileSync(join(dir, `${name}.VEK`), readFileSync(vekPath));
  return vekartMakes(dir, ['cur', name], `${name}.CUR`);
}

test('a saved .CUR is what vekart cur writes, and vekart make reads it back, for every example', async () => {
  for (const name of exampleNames) {
    const page = await openWorkbench();
    await openFile(page, join(examples, `${name}.VEK`));
    const cur = await saveFile(page, '#save-cur');
    assert.equal(cur.name, `${name}.CUR`);
    assert.ok(cur.bytes.equals(vekartCur(join(examples, `${name}.VEK`), name)), `${name}.CUR differs`);
    const dir = mkdtempSync(join(tmpdir(), 'cur-make-'));
    writeFileSync(join(dir, `${name}.CUR`), cur.bytes);
    assert.ok(vekartMakes(dir, ['make', `${name}.CUR`], `${name}.VEK`).equals(readFileSync(join(examples, `${name}.VEK`))),
              `${name}.CUR reads back to other values`);
    await closeWorkbench(page);
  }
  // A hot spot that a Windows cursor cannot hold is refused, with the text of vekart cur.
  const page = await openWorkbench();
  await page.fill('#name', 'OFF');
  for (const [x, y] of [[-1, 0], [3, 16]]) {
    await page.fill('#art', `hot ${x} ${y}\n${'#'.repeat(16)}\n${'................\n'.repeat(15)}`);
    const downloads = [];
    page.on('download', (download) => downloads.push(download));
    await page.click('#save-cur');
    await nextFrame(page);
    assert.deepEqual(downloads, []);
    assert.equal(await message(page),
                 `OFF.CUR: a Windows cursor needs a hot spot from 0,0 to 15,15 on the pointer, not ${x},${y}.`);
  }
  await closeWorkbench(page);
});

test('a cursor file vek2c would not convert shows its reason and changes nothing', async () => {
  const page = await openWorkbench();
  await openFile(page, join(examples, 'ARROW.VEK'));
  const before = await art(page);
  const cases = [
    ['SHORT.VEK', '1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20\r\n',
     'SHORT.VEK: value 21 of 34 is missing or not a number.'],
    ['EMPTY.VEK', '', 'EMPTY.VEK: value 1 of 34 is missing or not a number.'],
    ['WORD.VEK', '1 2 three', 'WORD.VEK: value 3 of 34 is missing or not a number.'],
    ['HUGE.VEK', `${'0 '.repeat(34)}${' '.repeat(16384)}`,
     'HUGE.VEK: the file is larger than 16384 bytes, too large for a pointer.'],
    ['HUGE.C', `/* ${'x'.repeat(16384)} */`,
     'HUGE.C: the file is larger than 16384 bytes, too large for a pointer.'],
  ];
  for (const [name, text, reason] of cases) {
    await openText(page, name, text);
    assert.equal(await message(page), reason);
    if (!name.startsWith('HUGE')) {
      const stem = name.slice(0, -4);
      assert.ok(vek2cReport(stem, text).includes(`${stem}.C not written: ${reason.slice(name.length + 2)}\n`),
                `vek2c gives the reason for ${name}`);
    }
    assert.equal(await art(page), before);
    assert.equal(await page.inputValue('#name'), 'ARROW');
  }
  // The next open that has nothing to report empties the message; a file
  // dropped on the page opens as a chosen one does.
  const hand = readFileSync(join(examples, 'HAND.VEK')).toString('latin1');
  await page.evaluate((text) => {
    const data = new DataTransfer();
    data.items.add(new File([text], 'HAND.VEK'));
    document.querySelector('#grid').dispatchEvent(new DragEvent('drop', { dataTransfer: data, bubbles: true }));
  }, hand);
  await page.waitForFunction(() => document.querySelector('#name').value === 'HAND');
  assert.equal(await message(page), '');
  assert.equal(await art(page), vekartShow(join(examples, 'HAND.VEK')).split('\n').slice(1).join('\n'));
  await closeWorkbench(page);
});

test('a hot spot beyond the driver\'s range, which vek2c converts as it is, opens at its nearest end', async () => {
  const page = await openWorkbench();
  await openText(page, 'FAR.VEK', `${'0 '.repeat(32)}40 -99\r\n`);
  assert.equal(await message(page), '');
  assert.equal((await art(page)).split('\n')[0], 'hot 16 -16');
  assert.match(await page.textContent('#source'), /MouPtrT cursorFAR = \{\r\n {3}16, -16,/);
  await closeWorkbench(page);
});

const SAVES = ['#save-vek', '#save-c', '#save-art', '#save-png', '#save-cur'];

// Whether the name field is marked invalid and every save button disabled.
const nameState = (page) => page.evaluate((saves) => ({
  invalid: document.querySelector('#name').getAttribute('aria-invalid'),
  disabled: saves.filter((save) => document.querySelector(save).disabled).length,
}), SAVES);

test('the name: in upper case as the files have it; while it is none, nothing is saved', async () => {
  const page = await openWorkbench();
  await openText(page, 'tiny.vek', `${'0 '.repeat(32)}3 4\r\n`);
  assert.equal(await page.inputValue('#name'), 'TINY');
  assert.match(await page.textContent('#source'), /MouPtrT cursorTINY = \{\r\n {3}3, 4,/);
  assert.equal((await saveFile(page, '#save-c')).name, 'TINY.C');
  const downloads = [];
  page.on('download', (download) => downloads.push(download.suggestedFilename()));

  const notDos = "A DOS name is 1 to 8 letters, digits or characters of !#$%&'()-@^_`{}~.";
  for (const [typed, shown, reason] of [
    ['', '', notDos],
    ['POINTERS1', 'POINTERS1', notDos],
    ['my ptr', 'MY PTR', notDos],
    ['A.B', 'A.B', notDos],
    ['A.', 'A.', notDos],
    ['A+B', 'A+B', notDos],
    ['Ärger', 'ÄRGER', 'The workbench takes no character beyond ASCII in a name, such as "Ä".'],
    ['P€', 'P€', 'The workbench takes no character beyond ASCII in a name, such as "€".'],
  ]) {
    await page.fill('#name', typed);
    assert.equal(await page.inputValue('#name'), shown);
    assert.equal(await message(page), `"${shown}" cannot name the files: ${reason} The files keep the name TINY.`);
    assert.deepEqual(await nameState(page), { invalid: 'true', disabled: SAVES.length }, typed);
    await page.evaluate((saves) => saves.forEach((save) => document.querySelector(save).click()), SAVES);
  }
  // Typed a key at a time, as a person types, then every save tried.
  await page.fill('#name', '');
  await page.type('#name', 'my pointer');
  assert.equal(await page.inputValue('#name'), 'MY POINTER');
  assert.match(await message(page), /^"MY POINTER" cannot name the files: .* The files keep the name MY\.$/);
  assert.equal((await nameState(page)).disabled, SAVES.length);
  await page.evaluate((saves) => saves.forEach((save) => document.querySelector(save).click()), SAVES);
  await nextFrame(page);
  assert.deepEqual(downloads, []);

  // An opened file whose name is none leaves the field as it is.
  await openText(page, 'two words.vek', `${'0 '.repeat(32)}1 1\r\n`);
  assert.equal(await page.inputValue('#name'), 'MY POINTER');
  assert.match(await message(page), /^"two words" cannot name the files: .* The files keep the name MY\.$/);
  assert.equal((await nameState(page)).disabled, SAVES.length);

  await page.fill('#name', "p_$!{}~'");
  assert.equal(await message(page), '');
  assert.deepEqual(await nameState(page), { invalid: null, disabled: 0 });
  assert.match(await page.textContent('#source'), /MouPtrT cursorP_\$!\{\}~' = /);
  assert.equal((await saveFile(page, '#save-vek')).name, "P_$!{}~'.VEK");
  await closeWorkbench(page);
});

test('a file whose name no DOS directory can hold opens under the name in use, with both notes', async () => {
  const page = await openWorkbench();
  await openFile(page, join(examples, 'ARROW.VEK'));
  const hand = readFileSync(join(examples, 'HAND.VEK')).toString('latin1');
  const handArt = vekartShow(join(examples, 'HAND.VEK')).split('\n').slice(1).join('\n');
  const notDos = "cannot name the files: A DOS name is 1 to 8 letters, digits or characters of !#$%&'()-@^_`{}~. The files keep the name ARROW.";
  for (const fileName of ['LONGNAME12.VEK', 'my ptr.vek', 'a.b.vek']) {
    await page.click('#clear');
    await openText(page, fileName, hand);
    assert.equal(await art(page), handArt);
    assert.equal(await page.inputValue('#name'), 'ARROW');
    assert.equal(await message(page), `"${fileName.slice(0, fileName.lastIndexOf('.'))}" ${notDos}`);
    assert.equal((await saveFile(page, '#save-vek')).name, 'ARROW.VEK');
  }
  // The note of the open stays beside the refusal.
  const png = await page.evaluate(async () => {
    const canvas = new OffscreenCanvas(16, 16);
    canvas.getContext('2d').fillRect(0, 0, 1, 1);
    return Array.from(new Uint8Array(await (await canvas.convertToBlob()).arrayBuffer()));
  });
  await page.setInputFiles('#open', { name: 'LONGNAME12.PNG', mimeType: 'image/png', buffer: Buffer.from(png) });
  await page.waitForFunction(() => document.querySelector('#open').value === '');
  assert.equal(await message(page), `LONGNAME12.PNG: no Hotspot text; the hot spot is 0,0. "LONGNAME12" ${notDos}`);
  assert.equal(await page.inputValue('#name'), 'ARROW');
  await closeWorkbench(page);
});

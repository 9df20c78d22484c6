// Pointers of the real world opened in the page as vekart make reads them:
// Windows cursors of many images and PNG-compressed ones, PNG images drawn
// 1:1 on a larger canvas and from image editors, a program's large C source;
// the page's --crop, --nearest, --var and --image; byte for byte against the
// POSIX vekart.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { art, closeWorkbench, message, openFile, openWorkbench, saveFile, vekart } from './workbench_page.mjs';
import { ARROW, cursorFile, drawn, largeSource, pngOf, sixImageArrow } from './pointer_fixtures.mjs';

const scratch = mkdtempSync(join(tmpdir(), 'workbench-imports-'));

// What `vekart make FILE ARGS... -o OUT.VEK` makes of `bytes` named `name`:
// { vek } with the cursor file's bytes, or null when it refused, and what it
// said.
function vekartMake(name, bytes, args) {
  const dir = mkdtempSync(join(scratch, 'make-'));
  writeFileSync(join(dir, name), bytes);
  const made = spawnSync(vekart, ['make', name, ...args, '-o', 'OUT.VEK'], { cwd: dir });
  const vek = existsSync(join(dir, 'OUT.VEK')) ? readFileSync(join(dir, 'OUT.VEK')) : null;
  return { vek, said: made.stderr.toString('latin1').trim().split('\n').filter(Boolean) };
}

// The page's reading options, set as vekart make's `args` ask.
async function setOptions(page, args) {
  await page.setChecked('#crop', args.includes('--crop'));
  await page.setChecked('#nearest', args.includes('--nearest'));
  const variable = args.indexOf('--var');
  await page.fill('#var', variable < 0 ? '' : args[variable + 1]);
}

// Waits for the page to say `text` after a change that reads the file again.
const saying = (page, text) => page.waitForFunction((said) => document.querySelector('#message').textContent === said,
                                                   text, { timeout: 5000 });

// Opens `bytes` as the file `name` with the options of `args`; for --image N,
// then chooses image N in the list and waits for the page to say `said`.
async function openAs(page, name, bytes, args, said = '') {
  const path = join(scratch, name);
  writeFileSync(path, bytes);
  await setOptions(page, args);
  await openFile(page, path);
  const image = args.indexOf('--image');
  if (image >= 0) {
    await page.selectOption('#image', args[image + 1]);
    await saying(page, said);
  }
}

// What the page says of a file is what vekart make says, the notes as they
// are, a refusal without its full stop.
const pageText = (said, refused) => (refused ? said.map((line) => line.replace(/\.$/, '')) : said).join(' ');

const CASES = [
  ['ARROW.CUR', sixImageArrow(), ['--crop']],
  ['ARROW.CUR', sixImageArrow(), []],
  ['ONLY32.CUR', cursorFile([64, 32, 48].map((side, i) => ({ rows: drawn(side, i, 0, side === 32 ? ARROW : ['#']),
                                                             hotX: i, bits: 32 }))), ['--crop']],
  ['ENTRY.CUR', cursorFile([{ rows: drawn(16, 0, 0, ['#']), bits: 1 },
                            { png: pngOf(drawn(32, 0, 0, ARROW)), side: 32, hotX: 1, hotY: 2 }]),
   ['--crop', '--image', '2']],
  ['CANVAS.PNG', pngOf(drawn(32, 20, 18, ['#O~', 'O#.', '.O#']), '22,19'), []],
  ['SMOOTH.PNG', pngOf(drawn(32, 0, 0, ['#gl#', 'lOOg', '#OO#']), '1,1'), ['--nearest']],
  ['SMOOTH.PNG', pngOf(drawn(32, 0, 0, ['#gl#', 'lOOg', '#OO#']), '1,1'), []],
  ['MOUSE.C', largeSource(['cursorArrow', 'cursorHand', 'cursorWait']), ['--var', 'cursorHand']],
  ['MOUSE.C', largeSource(['cursorArrow', 'cursorHand', 'cursorWait']), []],
];

test('each pointer of the real world opens as vekart make reads it, its notes and refusals its too', async () => {
  const page = await openWorkbench();
  for (const [name, bytes, args] of CASES) {
    const label = `${name} ${args.join(' ')}`;
    const made = vekartMake(name, bytes, args);
    const said = pageText(made.said, made.vek === null);
    await page.click('#clear');
    const before = await art(page);
    await openAs(page, name, bytes, args, said);
    assert.equal(await message(page), said, label);
    if (made.vek === null) {
      assert.equal(await art(page), before, label);
    } else {
      assert.ok((await saveFile(page, '#save-vek')).bytes.equals(made.vek), `${label}: the .VEK differs`);
    }
  }
  await closeWorkbench(page);
});

test('the check boxes and the variable are off by default and read the file opened last again', async () => {
  const page = await openWorkbench();
  for (const [box, label] of [['#crop', 'Crop'], ['#nearest', 'Nearest colour']]) {
    assert.equal(await page.isChecked(box), false, box);
    assert.equal(await page.getByLabel(label, { exact: true }).getAttribute('id'), box.slice(1));
  }
  assert.equal(await page.inputValue('#var'), '');
  const cursor = sixImageArrow();
  assert.ok(cursor.length > 32 * 1024, 'a real cursor is larger than the page once took');
  await openAs(page, 'ARROW.CUR', cursor, []);
  const refusal = pageText(vekartMake('ARROW.CUR', cursor, []).said, true);
  assert.equal(await message(page), refusal);
  const before = await art(page);
  await page.check('#crop');
  await saying(page, 'ARROW.CUR: 8 pixels outside the 16 x 16 box were cut.');
  const cropped = vekartMake('ARROW.CUR', cursor, ['--crop']).vek;
  assert.ok((await saveFile(page, '#save-vek')).bytes.equals(cropped));
  await page.uncheck('#crop');
  await saying(page, refusal);
  assert.notEqual(await art(page), before, 'a refusal keeps the pointer read before');

  const source = largeSource(['cursorArrow', 'cursorHand', 'cursorWait']);
  await openAs(page, 'MOUSE.C', source, []);
  assert.match(await message(page), /^MOUSE\.C: the file holds 3 MouPtrT initialisers/);
  await page.fill('#var', 'cursorWait');
  await page.press('#var', 'Tab');
  await saying(page, '');
  assert.ok((await saveFile(page, '#save-vek')).bytes.equals(vekartMake('MOUSE.C', source, ['--var', 'cursorWait']).vek));
  await closeWorkbench(page);
});

test("a cursor's images are listed as vekart make --list lists them, and the one chosen is read", async () => {
  const page = await openWorkbench();
  const cursor = sixImageArrow();
  await openAs(page, 'ARROW.CUR', cursor, ['--crop']);
  assert.equal(await message(page), 'ARROW.CUR: 8 pixels outside the 16 x 16 box were cut.');
  const dir = mkdtempSync(join(scratch, 'list-'));
  writeFileSync(join(dir, 'ARROW.CUR'), cursor);
  const listed = spawnSync(vekart, ['make', '--list', 'ARROW.CUR'], { cwd: dir }).stdout.toString('latin1');
  assert.deepEqual(await page.$$eval('#image option', (options) => options.map((o) => o.textContent)),
                   listed.split('\n').slice(1, -1).map((line) => line.trim()));
  assert.equal(await page.inputValue('#image'), '6');
  assert.ok(await page.isVisible('#image'));
  for (const image of ['1', '3']) {
    const made = vekartMake('ARROW.CUR', cursor, ['--crop', '--image', image]);
    await page.selectOption('#image', image);
    await saying(page, pageText(made.said, false));
    assert.ok((await saveFile(page, '#save-vek')).bytes.equals(made.vek), `image ${image}`);
    assert.equal(await page.inputValue('#image'), image);
  }
  // An icon of many sizes has every one of its images listed.
  const many = cursorFile(Array.from({ length: 60 }, (_, i) => ({ rows: drawn(16 + i, 0, 0, ['#']), bits: 1 })));
  await openAs(page, 'MANY.ICO', many, []);
  await page.waitForFunction(() => document.querySelectorAll('#image option').length === 60);
  // A file of another kind has no images to choose.
  await openAs(page, 'CANVAS.PNG', pngOf(drawn(32, 2, 2, ['#']), '2,2'), []);
  assert.equal(await page.isVisible('#image'), false);
  await closeWorkbench(page);
});

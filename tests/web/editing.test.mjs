// Drawing on the grid with the mouse and the keyboard, the tools, typed art,
// and undo and redo of every change.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { mkdtempSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import {
  art, cellOf, closeWorkbench, dragOver, examples, message, moveOver, nextFrame, openFile, openWorkbench,
  vek2cSource, vekartMakes,
} from './workbench_page.mjs';

const EMPTY_ROW = '.'.repeat(16);

// Art of an otherwise transparent pointer: `rows` maps a row number to its text.
function artOf(hotX, hotY, rows = {}) {
  const lines = [`hot ${hotX} ${hotY}`];
  for (let y = 0; y < 16; y += 1) lines.push(rows[y] ?? EMPTY_ROW);
  return `${lines.join('\n')}\n`;
}

test('the mouse paints cells, drags, erases with the right button and sets the hot spot', async () => {
  const page = await openWorkbench();
  assert.equal(await page.locator('#grid [data-cell]').count(), 256);
  assert.equal(await art(page), artOf(0, 0));

  await cellOf(page, 0, 0).click();                       // black is the first tool
  await page.keyboard.press('3');
  await dragOver(page, [[1, 1], [4, 1]]);                 // a white stroke along row 1
  await page.keyboard.press('4');
  await cellOf(page, 15, 15).click();
  await dragOver(page, [[2, 1], [3, 1]], 'right');        // right button: transparent
  await cellOf(page, 1, 1).click({ modifiers: ['Shift'] }); // Shift: transparent
  await page.keyboard.press('h');
  await cellOf(page, 7, 9).click();
  assert.equal(await art(page), artOf(7, 9, { 0: '#...............', 1: '....O...........', 15: '...............~' }));
  assert.match(await cellOf(page, 7, 9).getAttribute('class'), /\bhot\b/);
  await closeWorkbench(page);
});

// Checks that the page shows the pointer of `expected` art everywhere besides
// the grid: in the art, in the .C (as vek2c writes it for that pointer) and in
// the previews. The 1x preview is the whole scene, with the hot spot in its
// middle, over the white of a window, where it shows the first eight pixels
// of the pointer's first row; each other shows a window of it around the
// pointer at its scale.
async function assertShown(page, expected) {
  assert.equal(await art(page), expected);
  const dir = mkdtempSync(join(tmpdir(), 'shown-'));
  writeFileSync(join(dir, 'SHOWN.ART'), expected);
  vekartMakes(dir, ['make', 'SHOWN.ART', '-o', 'SHOWN.VEK'], 'SHOWN.VEK');
  assert.equal(await page.textContent('#source'), vek2cSource(join(dir, 'SHOWN.VEK'), 'POINTER').toString('latin1'));
  const { unscaled, row } = await page.evaluate(() => {
    const scenes = [...document.querySelectorAll('canvas.scene')].map((canvas) => ({
      scale: Number(canvas.dataset.scale),
      width: canvas.width,
      height: canvas.height,
      pixels: new Uint32Array(canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data.buffer),
    }));
    const one = scenes.find(({ scale }) => scale === 1);
    const differing = ({ scale, width, height, pixels }) => {
      // A window is centred on the middle of the pointer, whose hot spot is at 0,0.
      const whole = width === one.width * scale;
      const left = whole ? 0 : 168 - width / scale / 2;
      const top = whole ? 0 : 108 - height / scale / 2;
      return pixels.filter((pixel, i) => {
        const x = left + Math.floor((i % width) / scale);
        const y = top + Math.floor(Math.floor(i / width) / scale);
        return pixel !== one.pixels[y * one.width + x];
      }).length;
    };
    return {
      unscaled: scenes.map((scene) => [scene.scale, differing(scene)]),
      row: Array.from(one.pixels.subarray(100 * one.width + 160, 100 * one.width + 168)),
    };
  });
  assert.deepEqual(unscaled, [[2, 0], [1, 0], [2, 0], [4, 0]], 'pixels of each preview unlike the 1x one');
  const [black, white] = [0xff000000, 0xffffffff];
  assert.deepEqual(row, [...expected.split('\n')[1].slice(0, 8)].map((cell) => (cell === '#' ? black : white)));
}

test('a stroke shows in the art, the .C and every preview while it goes on and once it ends', async () => {
  const page = await openWorkbench();
  await moveOver(page, [[0, 0]]);
  await page.mouse.down();
  await moveOver(page, [[1, 0], [2, 0]]);
  await nextFrame(page);
  await assertShown(page, artOf(0, 0, { 0: '###.............' }));
  await moveOver(page, [[3, 0], [4, 0]]);
  await page.mouse.up();
  await assertShown(page, artOf(0, 0, { 0: '#####...........' }));
  await page.click('#undo');
  await assertShown(page, artOf(0, 0));
  await closeWorkbench(page);
});

test('the keyboard alone draws: arrows stop at the edges, Space paints or sets the hot spot', async () => {
  const page = await openWorkbench();
  await page.focus('#grid');
  await page.keyboard.press('ArrowLeft');                 // already at 0,0: stays
  await page.keyboard.press('ArrowUp');
  await page.keyboard.press('Space');                     // black at 0,0
  for (let i = 0; i < 20; i += 1) await page.keyboard.press('ArrowRight');
  await page.keyboard.press('2');
  await page.keyboard.press('Space');                     // black at 15,0
  await page.keyboard.press('ArrowDown');
  await page.keyboard.press('3');
  await page.keyboard.press('Space');                     // white at 15,1
  await page.keyboard.press('Shift+Space');               // and transparent again
  await page.keyboard.press('ArrowDown');
  await page.keyboard.press('4');
  await page.keyboard.press('Space');                     // inverted at 15,2
  await page.keyboard.press('ArrowLeft');
  await page.keyboard.press('h');
  await page.keyboard.press('Space');                     // hot spot at 14,2
  assert.equal(await art(page), artOf(14, 2, { 0: '#..............#', 2: '...............~' }));
  assert.equal(await page.getAttribute('#grid', 'aria-activedescendant'), 'cell-14-2');
  await closeWorkbench(page);
});

test('the tools change the whole pointer and move the hot spot with it', async () => {
  const page = await openWorkbench();
  await page.fill('#art', artOf(1, 2, { 0: '#O~.............', 2: '.#..............' }));
  const steps = [
    ['#flip-h', artOf(14, 2, { 0: '.............~O#', 2: '..............#.' })],
    ['#flip-v', artOf(14, 13, { 13: '..............#.', 15: '.............~O#' })],
    ['#invert', artOf(14, 13, { 13: '..............O.', 15: '.............~#O' })],
    ['#shift-left', artOf(13, 13, { 13: '.............O..', 15: '............~#O.' })],
    ['#shift-up', artOf(13, 12, { 12: '.............O..', 14: '............~#O.' })],
    ['#shift-right', artOf(14, 12, { 12: '..............O.', 14: '.............~#O' })],
    ['#shift-right', artOf(15, 12, { 12: '...............O', 14: '..............~#' })],
    ['#shift-down', artOf(15, 13, { 13: '...............O', 15: '..............~#' })],
    ['#shift-down', artOf(15, 14, { 14: '...............O' })],
    ['#clear', artOf(15, 14)],
  ];
  for (const [button, expected] of steps) {
    await page.click(button);
    assert.equal(await art(page), expected, `after ${button}`);
  }
  await closeWorkbench(page);
});

test('a tool that would take the hot spot beyond -16..16 is refused, so shifts stay exact', async () => {
  const page = await openWorkbench();
  const start = artOf(15, -15, { 5: '#...............' });
  await page.fill('#art', start);
  await page.click('#shift-right');
  const shifted = artOf(16, -15, { 5: '.#..............' });
  assert.equal(await art(page), shifted);
  for (const [button, hot] of [['#shift-right', '17, -15'], ['#flip-v', '16, 30']]) {
    await page.click(button);
    assert.equal(await message(page), `That would take the hot spot to ${hot}, outside -16 to 16; the pointer is unchanged.`);
    assert.equal(await art(page), shifted, `after ${button}`);
  }
  await page.click('#shift-left');
  assert.equal(await art(page), start);
  assert.equal(await message(page), '');
  await closeWorkbench(page);
});

test('typed art changes the pointer; invalid art changes nothing and names the line', async () => {
  const page = await openWorkbench();
  const valid = artOf(3, -16, { 5: '##OO~~..........' });
  await page.fill('#art', valid);
  assert.equal(await message(page), '');
  assert.match(await cellOf(page, 4, 5).getAttribute('class'), /kind-3/);
  const source = await page.textContent('#source');
  assert.match(source, /\r\n {3}3, -16,\r\n/);

  await page.fill('#art', valid.replace('##OO~~', '##OO~X'));
  assert.match(await message(page), /line 7/);
  assert.equal(await page.textContent('#source'), source);
  // The digit for the letter: the core's own words, as vekart says them.
  await page.fill('#art', valid.replace('##OO~~', '##O0~~'));
  assert.equal(await message(page), 'Text art: line 7, column 4: 0 (zero) is not a cell; white is O, the letter');
  // and the two look unlike in the art's font.
  const glyphs = await page.evaluate(() => ['O', '0'].map((glyph) => {
    const context = new OffscreenCanvas(40, 40).getContext('2d');
    context.font = `32px ${getComputedStyle(document.querySelector('#art')).fontFamily}`;
    context.fillText(glyph, 4, 34);
    return Array.from(context.getImageData(0, 0, 40, 40).data).join();
  }));
  assert.notEqual(glyphs[0], glyphs[1]);
  await page.click('#undo');
  assert.equal(await art(page), artOf(0, 0));
  await closeWorkbench(page);
});

test('the fill tool fills the 4-connected cells of the clicked kind, by mouse or key, one undo step each', async () => {
  const page = await openWorkbench();
  // A black ring open only at a corner, which a 4-connected fill does not pass.
  const ring = { 2: '..#####.........', 3: '..#...#.........', 4: '..#...#.........', 5: '..####..........',
                 6: '......#.........' };
  await page.fill('#art', artOf(0, 0, ring));
  await page.keyboard.press('Escape');
  await page.focus('#grid');
  await page.keyboard.press('f');
  await page.keyboard.press('3');
  assert.ok(await page.isChecked('#tool-fill'));
  await cellOf(page, 4, 3).click();
  const inside = { ...ring, 3: '..#OOO#.........', 4: '..#OOO#.........' };
  assert.equal(await art(page), artOf(0, 0, inside));
  // Filling the ring itself with black changes nothing; with inverted it turns the ring, all of it.
  await page.keyboard.press('2');
  await cellOf(page, 2, 2).click();
  assert.equal(await art(page), artOf(0, 0, inside));
  await page.keyboard.press('4');
  await cellOf(page, 2, 5).click();
  const inverted = Object.fromEntries(Object.entries(inside).map(([row, cells]) => [row, cells.replaceAll('#', '~')]));
  // The lone cell of row 6 touches the ring only at a corner: it stays black.
  inverted[6] = ring[6];
  assert.equal(await art(page), artOf(0, 0, inverted));
  // The keyboard: Space fills at the cell cursor, taken to 0,0, the transparent outside.
  for (const key of ['ArrowLeft', 'ArrowLeft', ...Array(5).fill('ArrowUp'), '2', 'Space']) await page.keyboard.press(key);
  const outside = Object.fromEntries([...Array(16).keys()].map((y) =>
    [y, (inverted[y] ?? EMPTY_ROW).replaceAll('.', '#')]));
  assert.equal(await art(page), artOf(0, 0, outside));
  await page.click('#undo');
  assert.equal(await art(page), artOf(0, 0, inverted));
  await page.click('#undo');
  assert.equal(await art(page), artOf(0, 0, inside));
  await page.click('#undo');
  assert.equal(await art(page), artOf(0, 0, ring));
  await closeWorkbench(page);
});

test('the list of keys opens by ? and by its button, names every key, and Escape closes it', async () => {
  const page = await openWorkbench();
  const open = () => page.evaluate(() => document.querySelector('#shortcuts').open);
  await page.focus('#grid');
  await page.keyboard.press('?');
  assert.ok(await open());
  const listed = await page.textContent('#shortcuts');
  for (const key of ['P', 'F', 'H', '1', '2', '3', '4', 'Arrow keys', 'Space', 'Shift', '+', '\u2212', 'Ctrl', 'Z', 'Y',
                     '?', 'Esc']) {
    assert.ok(listed.includes(key), `${key} is not listed`);
  }
  // Keys meant for the page do nothing behind it.
  await page.keyboard.press('f');
  assert.ok(!(await page.isChecked('#tool-fill')));
  await page.keyboard.press('Escape');
  assert.ok(!(await open()));
  await page.click('#help');
  assert.ok(await open());
  await page.click('#shortcuts-close');
  assert.ok(!(await open()));
  assert.equal(await page.getAttribute('#undo', 'title'), 'Ctrl+Z');
  await closeWorkbench(page);
});

test('a file dragged over the page marks it until it is dropped or the drag leaves', async () => {
  const page = await openWorkbench();
  const drop = () => page.evaluate(() => [document.body.dataset.drop ?? null,
                                          getComputedStyle(document.body).outlineStyle]);
  const drag = (type, target = 'body') => page.evaluate(([type, target, text]) => {
    const data = new DataTransfer();
    data.items.add(new File([text], 'DROPPED.ART'));
    document.querySelector(target).dispatchEvent(new DragEvent(type, { bubbles: true, cancelable: true, dataTransfer: data }));
  }, [type, target, artOf(2, 3, { 0: '#O~' + '.'.repeat(13) })]);
  assert.deepEqual(await drop(), [null, 'none']);
  await drag('dragenter');
  await drag('dragenter', '#grid');  // into a child: still over the page
  await drag('dragleave');
  assert.deepEqual(await drop(), ['over', 'dashed']);
  await drag('dragleave', '#grid');
  assert.deepEqual(await drop(), [null, 'none']);
  await drag('dragenter', '#art');
  await drag('drop', '#art');
  assert.deepEqual(await drop(), [null, 'none']);
  await page.waitForFunction(() => document.querySelector('#name').value === 'DROPPED');
  assert.equal(await art(page), artOf(2, 3, { 0: '#O~' + '.'.repeat(13) }));
  await closeWorkbench(page);
});

test('undo and redo cover strokes, tools, typed art and opened files', async () => {
  const page = await openWorkbench();
  const history = [await art(page)];
  await dragOver(page, [[0, 0], [3, 0]]);                  // one stroke, one step
  history.push(await art(page));
  await page.click('#flip-v');
  history.push(await art(page));
  await page.fill('#art', artOf(2, 2, { 8: '~'.repeat(16) }));
  history.push(await art(page));
  await openFile(page, join(examples, 'HAND.VEK'));
  history.push(await art(page));
  assert.equal(new Set(history).size, history.length);

  const names = ['POINTER', 'POINTER', 'POINTER', 'POINTER', 'HAND'];
  assert.equal(await page.inputValue('#name'), 'HAND');
  for (let i = history.length - 2; i >= 0; i -= 1) {
    await page.keyboard.press('Control+z');
    assert.equal(await art(page), history[i], `undo to step ${i}`);
    assert.equal(await page.inputValue('#name'), names[i], `the name at step ${i}`);
  }
  assert.match(await page.textContent('#source'), /MouPtrT cursorPOINTER = /);
  assert.ok(await page.isDisabled('#undo'));
  await page.keyboard.press('Control+y');
  assert.equal(await art(page), history[1]);
  await page.keyboard.press('Control+Shift+z');
  assert.equal(await art(page), history[2]);
  await page.click('#redo');
  await page.click('#redo');
  assert.equal(await art(page), history[4]);
  assert.equal(await page.inputValue('#name'), 'HAND');
  assert.match(await page.textContent('#source'), /MouPtrT cursorHAND = /);
  assert.ok(await page.isDisabled('#redo'));

  // A new change after an undo drops what could have been redone.
  await page.click('#undo');
  await page.click('#clear');
  assert.ok(await page.isDisabled('#redo'));
  await closeWorkbench(page);
});

test('the preview draws as the driver does; the hot spot goes where the mouse, a tap or a key puts it', async () => {
  const page = await openWorkbench();
  // Black, white, inverted and transparent in a row, the hot spot on the last.
  await page.fill('#art', artOf(3, 0, { 0: '#O~.............' }));
  const scene = page.locator('canvas.scene[data-scale="1"]');
  const box = await scene.boundingBox();
  assert.ok(box.width >= 320 && box.height >= 200, `the 1x scene is ${box.width}x${box.height}`);
  // Of the pointer's first row at x, y of the scene: the 5 pixels from 3 left of it.
  const rowAt = ([x, y]) => scene.evaluate((canvas, [x, y]) => Array.from(
    canvas.getContext('2d').getImageData(x - 3, y, 5, 1).data), [x, y]);
  const hovered = [310, 190];  // on the plain desktop, below and right of the windows
  // The scene's pixels are CSS pixels, inside a border of 1.
  await page.mouse.move(box.x + 1 + hovered[0] + 0.5, box.y + 1 + hovered[1] + 0.5);
  const pixels = await rowAt(hovered);
  const desktop = pixels.slice(16, 19);  // right of the pointer, nothing drawn over it
  const rgb = (i) => pixels.slice(i * 4, i * 4 + 3);
  assert.deepEqual(rgb(0), [0, 0, 0]);
  assert.deepEqual(rgb(1), [255, 255, 255]);
  assert.deepEqual(rgb(2), desktop.map((channel) => 255 - channel));
  assert.deepEqual(rgb(3), desktop);
  assert.deepEqual(desktop, [0x9f, 0xc6, 0xd6]);

  // A tap, then the keys: the pointer stays where they put it, whatever the mouse does after.
  await page.mouse.move(0, 0);
  await scene.click({ position: { x: 10.5, y: 190.5 } });
  await page.mouse.move(0, 0);
  assert.deepEqual((await rowAt([10, 190])).slice(0, 4), [0, 0, 0, 255]);
  await page.keyboard.press('ArrowRight');
  await page.keyboard.press('Shift+ArrowRight');
  await page.keyboard.press('ArrowUp');
  assert.deepEqual((await rowAt([19, 189])).slice(0, 4), [0, 0, 0, 255]);
  assert.match(await scene.getAttribute('aria-label'), /^The pointer at 19, 189 /);
  await closeWorkbench(page);
});

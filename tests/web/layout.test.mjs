// The page at a desktop and a phone size: no sideways scrolling at any zoom,
// every hook reachable, every control labelled and reached by Tab with a
// visible focus, the automated accessibility check, the pointer in view while
// drawing on a phone; and the screenshot for the README.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import { createRequire } from 'node:module';
import { join } from 'node:path';
import { sixImageArrow } from './pointer_fixtures.mjs';
import { cellOf, closeWorkbench, examples, nextFrame, openFile, openWorkbench } from './workbench_page.mjs';

const HOOKS = ['#open', '#name', '#message', '#source', '#save-vek', '#save-c', '#save-art',
               '#save-png', '#save-cur', '#scale', '#art', '#grid', '#undo', '#redo', '#examples', '#zoom',
               '#tool-fill', '#help', '#crop', '#nearest', '#var'];
const VIEWPORTS = [{ width: 1280, height: 800 }, { width: 390, height: 844 }];
const axeSource = createRequire(import.meta.url)('axe-core').source;

const cellWidth = (page) => cellOf(page, 0, 0).evaluate((cell) => cell.getBoundingClientRect().width);
async function assertNoSidewaysScroll(page) {
  const [document, grid] = await page.evaluate(() => [
    window.document.documentElement.scrollWidth - innerWidth,
    window.document.querySelector('#grid').getBoundingClientRect().right - innerWidth,
  ]);
  assert.ok(document <= 0 && grid <= 0, `the page is ${document} and the grid ${grid} pixels too wide`);
}

for (const viewport of VIEWPORTS) {
  test(`at ${viewport.width}x${viewport.height} nothing scrolls sideways and every hook is reachable`, async () => {
    const page = await openWorkbench({ viewport });
    await openFile(page, join(examples, 'HOURGLAS.VEK'));
    const widths = await page.evaluate(() => [document.documentElement.scrollWidth, window.innerWidth]);
    assert.ok(widths[0] <= widths[1], `the document is ${widths[0]} pixels wide in ${widths[1]}`);
    for (const hook of [...HOOKS, '#grid [data-cell="15,15"]']) {
      const element = page.locator(hook);
      await element.scrollIntoViewIfNeeded();
      const box = await element.boundingBox();
      assert.ok(box && box.width > 0 && box.height > 0, `${hook} is not shown`);
      assert.ok(box.x >= 0 && box.x + box.width <= viewport.width, `${hook} leaves the window`);
    }
    // The far corner of the grid can be painted at this size.
    await page.click('#grid [data-cell="15,15"]');
    assert.match(await cellOf(page, 15, 15).getAttribute('class'), /kind-0/);
    await closeWorkbench(page);
  });

  test(`at ${viewport.width}x${viewport.height} the zoom and its keys size the cells, never past the width`, async () => {
    const page = await openWorkbench({ viewport });
    const widest = Math.min(48, (viewport.width - (viewport.width > 760 ? 480 : 64)) / 16);
    assert.equal(await cellWidth(page), Math.min(22, widest));
    await page.focus('#grid');
    for (let i = 0; i < 30; i += 1) await page.keyboard.press('-');
    assert.equal(await page.inputValue('#zoom'), '8');
    assert.equal(await cellWidth(page), 8);
    await assertNoSidewaysScroll(page);
    for (let i = 0; i < 30; i += 1) await page.keyboard.press('+');
    assert.equal(await page.inputValue('#zoom'), '48');
    assert.ok(Math.abs(await cellWidth(page) - widest) < 0.5, `cells of ${await cellWidth(page)} pixels`);
    await assertNoSidewaysScroll(page);
    // The slider sets it too.
    await page.locator('#zoom').fill('16');
    assert.equal(await cellWidth(page), Math.min(16, widest));
    await closeWorkbench(page);
  });

  test(`at ${viewport.width}x${viewport.height} the page passes the WCAG 2.1 AA check, the list of keys open too, and a cursor's images`, async () => {
    const page = await openWorkbench({ viewport, firstVisit: true });
    const check = () => page.evaluate(async (source) => {
      if (!window.axe) (0, eval)(source);
      const { violations } = await window.axe.run(document, {
        runOnly: { type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa'] },
      });
      return violations.map(({ id, nodes }) => `${id}: ${nodes.map((node) => node.target.join(' ')).join(', ')}`);
    }, axeSource);
    assert.deepEqual(await check(), []);
    await page.click('#help');
    assert.deepEqual(await check(), []);
    // A cursor's list of images shown too.
    await page.keyboard.press('Escape');
    await page.setInputFiles('#open', { name: 'ARROW.CUR', mimeType: 'image/x-icon', buffer: sixImageArrow() });
    await page.waitForSelector('#image', { state: 'visible' });
    assert.deepEqual(await check(), []);
    await page.context().close();
  });
}

test('every new control is reached by Tab and shows its focus', async () => {
  const page = await openWorkbench();
  const reached = new Map();
  for (let i = 0; i < 60 && reached.size < 6; i += 1) {
    await page.keyboard.press('Tab');
    const focus = await page.evaluate(() => {
      const element = document.activeElement;
      // The file field is out of sight; its label shows its focus.
      const shown = element.id === 'open' ? element.labels[0] : element;
      return { id: element.id, outline: getComputedStyle(shown).outlineStyle };
    });
    if (['open', 'examples', 'save-cur', 'help', 'tool-fill', 'zoom'].includes(focus.id)) {
      reached.set(focus.id, focus.outline);
    } else if (focus.id === 'tool-pencil') {
      await page.keyboard.press('ArrowDown');  // the fill tool is in the pencil's group of radio buttons
      reached.set('tool-fill', await page.evaluate(() => document.activeElement.id === 'tool-fill' &&
                                                      getComputedStyle(document.activeElement).outlineStyle));
      await page.keyboard.press('ArrowUp');
    }
  }
  assert.deepEqual(Object.fromEntries(reached), {
    open: 'solid', examples: 'solid', 'save-cur': 'solid', help: 'solid', 'tool-fill': 'solid', zoom: 'solid',
  });
  await closeWorkbench(page);
});

test('on a phone the pointer stays in view beside the grid while drawing, and the hints speak of touch', async () => {
  const page = await openWorkbench({ viewport: { width: 390, height: 844 }, hasTouch: true });
  assert.match(await page.textContent('#grid-help'), /^Tap /);
  assert.match(await page.textContent('#scene-help'), /^Tap /);
  const pocket = page.locator('.pocket canvas');
  // The pointer's top-left pixel, its hot spot, lies 8 pixels up and left of
  // the middle of the pocket's window, at 2x.
  const middle = () => pocket.evaluate((canvas) =>
    Array.from(canvas.getContext('2d').getImageData(canvas.width / 2 - 16, canvas.height / 2 - 16, 1, 1).data));
  const before = await middle();
  for (const [x, y] of [[15, 15], [0, 0]]) {
    await cellOf(page, x, y).scrollIntoViewIfNeeded();
    await cellOf(page, x, y).tap();
    await nextFrame(page);
    const box = await pocket.boundingBox();
    assert.ok(box.y >= 0 && box.y + box.height <= 844 && box.width >= 96, `the pointer is out of view at ${box.y}`);
    const scale = box.width / (await pocket.evaluate((canvas) => canvas.width));
    assert.ok(scale >= 0.99 && Number(await pocket.getAttribute('data-scale')) >= 2);
  }
  assert.notDeepEqual(before, await middle());
  assert.deepEqual(await middle(), [0, 0, 0, 255]);
  await closeWorkbench(page);
});

test('every control has a label and the grid takes the keyboard focus', async () => {
  const page = await openWorkbench();
  const unlabelled = await page.evaluate(() => [...document.querySelectorAll('input, textarea, button, [role="grid"]')]
    .filter((control) => !(control.labels?.length || control.getAttribute('aria-label') ||
                           control.getAttribute('aria-labelledby') || control.textContent.trim()))
    .map((control) => control.id || control.outerHTML));
  assert.deepEqual(unlabelled, []);
  await page.focus('#grid');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'grid');
  assert.equal(await page.getAttribute('#grid', 'aria-activedescendant'), 'cell-0-0');
  await closeWorkbench(page);
});

test('a screenshot of the page at work, for the README', async () => {
  const page = await openWorkbench();
  await openFile(page, join(examples, 'HAND.VEK'));
  const scene = page.locator('canvas.scene[data-scale="1"]');
  const box = await scene.boundingBox();
  await page.mouse.move(box.x + box.width * 0.4, box.y + box.height * 0.45);
  const dir = process.env.VEK2C_SCREENSHOT_DIR;
  if (dir) {
    mkdirSync(dir, { recursive: true });
    await page.screenshot({ path: join(dir, 'workbench.png') });
  }
  await closeWorkbench(page);
});

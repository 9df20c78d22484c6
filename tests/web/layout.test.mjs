// The page at a desktop and a phone size: no sideways scrolling, every hook
// reachable, every control labelled; and the screenshot for the README.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { cellOf, closeWorkbench, examples, openFile, openWorkbench } from './workbench_page.mjs';

const HOOKS = ['#open', '#name', '#message', '#source', '#save-vek', '#save-c', '#save-art',
               '#save-png', '#scale', '#art', '#grid', '#undo', '#redo'];

for (const viewport of [{ width: 1280, height: 800 }, { width: 390, height: 844 }]) {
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
}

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
  const scene = page.locator('canvas.scene[data-scale="4"]');
  const box = await scene.boundingBox();
  await page.mouse.move(box.x + box.width * 0.55, box.y + box.height * 0.5);
  const dir = process.env.VEK2C_SCREENSHOT_DIR;
  if (dir) {
    mkdirSync(dir, { recursive: true });
    await page.screenshot({ path: join(dir, 'workbench.png') });
  }
  await closeWorkbench(page);
});

// The page's scripts: one module script in the one file, which adds no name
// to the page's global ones, whatever the scripts declare.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { closeWorkbench, openWorkbench, workbench } from './workbench_page.mjs';

// Every name the scripts declare at the start of a line, as the page holds
// them: each script's own names and those bound to what it exports.
function declaredNames() {
  const html = readFileSync(workbench, 'latin1');
  const script = html.slice(html.indexOf('<script type="module"'));
  const names = new Set();
  for (const [, kind, rest] of script.matchAll(/^(const|let|var|class|function|async function) ([^=(]+)/gm)) {
    const list = kind === 'const' && rest.startsWith('{') ? rest.replace(/[{}]/g, '').split(',') : [rest];
    for (const name of list) names.add(name.trim().split(/\s/)[0]);
  }
  return [...names];
}

test('the scripts are one module that adds no global name', async () => {
  const names = declaredNames();
  for (const name of ['Core', 'Pointer', 'Editor', 'Preview', 'Workbench', 'bytesOfText', 'crc32']) {
    assert.ok(names.includes(name), `${name} is declared in the page`);
  }
  const page = await openWorkbench();
  assert.deepEqual(await page.evaluate(() => [...document.scripts].map((script) => [script.type, script.src])),
                   [['module', ''], ['application/octet-stream', '']]);
  const globals = [];
  for (const name of names) {
    if (await page.evaluate(`typeof ${name}`) !== 'undefined') globals.push(name);
  }
  assert.deepEqual(globals, []);
  // Nor does any script set a property of the window.
  const added = await page.evaluate(() => {
    const frame = document.createElement('iframe');
    document.body.append(frame);
    const blank = new Set(Object.getOwnPropertyNames(frame.contentWindow));
    frame.remove();
    return Object.getOwnPropertyNames(window).filter((name) => !blank.has(name));
  });
  assert.deepEqual(added, []);
  await closeWorkbench(page);
});

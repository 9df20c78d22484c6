// The wasm platform on its own, in the browser: a fresh instance of the module
// inlined in the page, driven through its exports.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { closeWorkbench, examples, openWorkbench, vek2cSource } from './workbench_page.mjs';

// Runs `steps` (names of operations on the store, see `run`) in a new
// instance and returns what each gave.
function runInModule(page, steps) {
  return page.evaluate(async (steps) => {
    const base64 = document.getElementById('core-wasm').textContent.trim();
    const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
    // The page's imports unused: no file is opened, no image decoded.
    const page = { read_opened_file: () => 0, image_row: () => {} };
    const { instance: { exports: core } } = await WebAssembly.instantiate(bytes, { page });
    const memory = () => new Uint8Array(core.memory.buffer);
    const text = (at, size) => String.fromCharCode(...memory().subarray(at, at + size));
    const setPath = (path) => memory().set([...path, '\0'].map((c) => c.charCodeAt(0)), core.path_buffer());
    const run = {
      put: (path, data) => {
        setPath(path);
        memory().set(data, core.data_buffer());
        return core.put_file(data.length);
      },
      take: (path) => {
        setPath(path);
        const size = core.take_file();
        return size < 0 ? null : text(core.data_buffer(), size);
      },
      convert: (path) => {
        setPath(path);
        const converted = core.convert_file();
        return [converted, text(core.data_buffer(), core.take_output())];
      },
    };
    return steps.map(([operation, ...args]) => run[operation](...args));
  }, steps);
}

const arrow = Array.from(readFileSync(join(examples, 'ARROW.VEK')));
const arrowSource = vek2cSource(join(examples, 'ARROW.VEK'), 'ARROW').toString('latin1');
const completed = '\r\nARROW.VEK => ARROW.C completed.\r\n';

test('the same file converts twice to the same source, in place of the first', async () => {
  const page = await openWorkbench();
  const results = await runInModule(page, [
    ['put', 'ARROW.VEK', arrow],
    ['convert', 'ARROW.VEK'], ['take', 'ARROW.C'],
    ['convert', 'ARROW.VEK'], ['take', 'ARROW.C'],
    ['convert', '.\\ARROW.VEK'], ['take', 'ARROW.C'],
    ['convert', 'SUB\\ARROW.VEK'],
    ['convert', 'A:ARROW.VEK'],
  ]);
  assert.deepEqual(results, [
    1,
    [1, completed], arrowSource,
    [1, completed], arrowSource,
    [1, completed], arrowSource,
    [0, '\r\nARROW.VEK => ARROW.C not written: the cursor file cannot be read.\r\n'],
    [0, '\r\nARROW.VEK => ARROW.C not written: the cursor file cannot be read.\r\n'],
  ]);
  await closeWorkbench(page);
});

test('a full store refuses the next file and reports "cannot be created", keeping the old .C', async () => {
  const page = await openWorkbench();
  const fillers = Array.from({ length: 8 }, (_, i) => ['put', `FILL${i}.TXT`, [65]]);
  const results = await runInModule(page, [
    ['put', 'ARROW.VEK', arrow],
    ['convert', 'ARROW.VEK'],
    ...fillers,
    ['convert', 'ARROW.VEK'],
    ['take', 'ARROW.C'],
    ['put', 'HUGE.VEK', Array(16385).fill(32)],
  ]);
  const puts = results.slice(2, 2 + fillers.length);
  assert.deepEqual(puts, [1, 1, 1, 1, 1, 1, 0, 0]);  // eight slots: ARROW.VEK, ARROW.C and six more
  assert.deepEqual(results.slice(2 + fillers.length), [
    [0, '\r\nARROW.VEK => ARROW.C not written: the file cannot be created.\r\n'],
    arrowSource,
    0,
  ]);
  await closeWorkbench(page);
});

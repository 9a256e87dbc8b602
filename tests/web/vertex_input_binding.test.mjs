// SPDX-License-Identifier: MIT
// The rule by which every input sets vertices, as the page reaches it: through the
// model's WebAssembly binding, over the table the C++ rule is tested on.
//
// usage: node vertex_input_binding.test.mjs BINDING.cjs TABLE.tsv
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { test } from 'node:test';

const [bindingPath, tablePath] = process.argv.slice(2);
const model = await createRequire(import.meta.url)(bindingPath)();

const kKeys = { left: 'Left', right: 'Right', up: 'Up', down: 'Down', 1: 'Vertex1', 2: 'Vertex2', 3: 'Vertex3', next: 'NextVertex' };
const kModifiers = { shift: model.kShift, ctrl: model.kControl, alt: model.kAlt, meta: model.kMeta };
const Known = (table, name, what) => {
    if (!Object.hasOwn(table, name))
        throw new Error(`unknown ${what} '${name}'`);
    return table[name];
};

// The vertices a row's steps set, "VERTEX x,y; ...", or "-"; a step the runner cannot
// read throws, so that a misspelt row fails rather than acting as another.
function Run(input, steps) {
    const sets = [];
    for (const step of steps.split('; ')) {
        const [kind, ...words] = step.split(' ');
        const numbers = words.map(Number);
        let set = { vertex: 0 };
        if (kind === 'mouse')
            set = input.MousePress(...numbers);
        else if (kind === 'contact')
            set = input.Contact(...numbers);
        else if (kind === 'key')
            set = input.KeyPress(model.VertexKey[Known(kKeys, words[0], 'key')],
                words.slice(1).reduce((held, name) => held | Known(kModifiers, name, 'modifier'), 0));
        else if (kind === 'point')
            input.PointAt(...numbers);
        else
            throw new Error(`unknown step '${step}'`);
        if (set.vertex) {
            assert.equal(set.announcement, `Вершина ${set.vertex}: ${set.x},${set.y}`);
            sets.push(`${set.vertex} ${set.x},${set.y}`);
        }
    }
    return sets.length ? sets.join('; ') : '-';
}

const rows = readFileSync(tablePath, 'utf8').split('\n')
    .filter((line) => line.trim() !== '' && !line.startsWith('#'))
    .map((line) => line.split('\t'));

test('the table has its cases', () => assert.ok(rows.length > 10));

for (const [name, steps, sets, cursor] of rows) {
    test(name, () => {
        const input = new model.VertexInput();
        try {
            assert.equal(Run(input, steps), sets);
            assert.equal(input.cursorText(), cursor);
        } finally {
            input.delete();
        }
    });
}

test('the runner refuses a name it does not know', () => {
    const input = new model.VertexInput();
    for (const steps of ['key lefft', 'key 1 shfit', 'press 1 2'])
        assert.throws(() => Run(input, steps), /unknown/);
    input.delete();
});

test('the surface is 369 pixels, and keys with Ctrl, Alt or Meta are not its own', () => {
    assert.equal(model.kSurfaceSize, 369);
    assert.ok(model.TakesKey(0) && model.TakesKey(model.kShift));
    for (const modifier of [model.kControl, model.kAlt, model.kMeta])
        assert.ok(!model.TakesKey(modifier | model.kShift));
});

// SPDX-License-Identifier: MIT
// The page's rule by which every input sets vertices, run under node over the table
// that the desktop's rule is tested against too.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { test } from 'node:test';
import { VertexInput } from '../../web/vertex_input.js';

const kKeys = { left: 'Left', right: 'Right', up: 'Up', down: 'Down', 1: 'Vertex1', 2: 'Vertex2', 3: 'Vertex3', next: 'NextVertex' };
const table = readFileSync(new URL('../data/vertex_input.tsv', import.meta.url), 'utf8')
    .split('\n')
    .filter((line) => line.trim() !== '' && !line.startsWith('#'))
    .map((line) => line.split('\t'));

test('the table has its cases', () => assert.ok(table.length > 10));

for (const [name, steps, sets, cursor] of table) {
    test(name, () => {
        const input = new VertexInput();
        const got = [];
        for (const step of steps.split('; ')) {
            const [kind, ...words] = step.split(' ');
            let set = null;
            if (kind === 'mouse')
                set = input.MousePress(Number(words[0]), Number(words[1]), Number(words[2]));
            else if (kind === 'contact')
                set = input.Contact(Number(words[0]), Number(words[1]));
            else if (kind === 'key')
                set = input.KeyPress(kKeys[words[0]], words[1] === 'shift');
            else if (kind === 'point')
                input.PointAt(Number(words[0]), Number(words[1]));
            else
                assert.fail(`unknown step ${step}`);
            if (set)
                got.push(`${set.vertex} ${set.x},${set.y}`);
        }
        assert.equal(got.length ? got.join('; ') : '-', sets);
        assert.equal(`${input.cursor.x},${input.cursor.y}`, cursor);
    });
}

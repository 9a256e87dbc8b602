// SPDX-License-Identifier: MIT
// The rule by which every input sets vertices, as the page reaches it through the
// model's WebAssembly binding: each of its calls carries the C++ rule (whose own table
// the model's tests run), with "nothing set" as vertex 0.
//
// usage: node vertex_input_binding.test.mjs BINDING.cjs
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import { test } from 'node:test';

const [bindingPath] = process.argv.slice(2);
const model = await createRequire(import.meta.url)(bindingPath)();

test('every call of the binding carries the rule', () => {
    const input = new model.VertexInput();
    try {
        const Set = (set) => (set.vertex ? `${set.vertex} ${set.x},${set.y} ${set.announcement}` : '-');
        assert.equal(input.cursorText(), '184,184');
        assert.equal(Set(input.MousePress(1, 40.9, 300.2)), '2 40,300 Вершина 2: 40,300');
        assert.equal(Set(input.MousePress(3, 10, 10)), '-');
        assert.equal(Set(input.MousePress(0, 369, 5)), '-');
        assert.equal(input.nextInTurn(), 3);
        assert.equal(Set(input.Contact(170, 60)), '3 170,60 Вершина 3: 170,60');
        input.PointAt(20.5, 30.5);
        assert.deepEqual(input.cursor(), { x: 20, y: 30 });
        assert.equal(Set(input.KeyPress(model.VertexKey.Right, model.kShift)), '-');
        assert.equal(input.cursorText(), '30,30');
        assert.equal(Set(input.KeyPress(model.VertexKey.Up, model.kControl)), '-');
        assert.equal(input.cursorText(), '30,30');
        assert.equal(Set(input.KeyPress(model.VertexKey.Vertex1, 0)), '1 30,30 Вершина 1: 30,30');
        assert.equal(Set(input.KeyPress(model.VertexKey.NextVertex, 0)), '2 30,30 Вершина 2: 30,30');
    } finally {
        input.delete();
    }
});

test('the surface is 369 pixels, and keys with Ctrl, Alt or Meta are not its own', () => {
    assert.equal(model.kSurfaceSize, 369);
    assert.ok(model.TakesKey(0) && model.TakesKey(model.kShift));
    for (const modifier of [model.kControl, model.kAlt, model.kMeta])
        assert.ok(!model.TakesKey(modifier | model.kShift));
});

// SPDX-License-Identifier: MIT
// How every input on the drawing surface becomes a vertex: one rule for the mouse,
// touch, a pen and the keyboard, kept beside the surface, which only translates the
// browser's events into these calls (the desktop's surface keeps the same rule).
// - A mouse button names its vertex: left 1, right 2, middle 3; other buttons set none.
// - A touch or pen contact, Enter and Space set the next vertex in turn: the one after
//   the vertex last set by any input, vertex 1 while none has been set.
// - The keys 1, 2 and 3 set that vertex, at the keyboard's cursor.
// - The arrows move the cursor 1 pixel, 10 with Shift; the pointer moves it where it
//   points. The cursor starts at 184,184 and stays on the surface.
// Positions are floored to whole surface pixels; one off the surface sets nothing. A
// vertex comes back as { button, x, y, vertex }, button being the mouse button code
// that sets it in the model (vertex - 1).
export const mbLeft = 0;
export const mbRight = 1;
export const mbMiddle = 2;

export const kSize = 369;

export class VertexInput {
    cursor = { x: 184, y: 184 };
    last = 0;  // the vertex last set, 0 while none

    // The surface pixel under a position, or null off the surface.
    static PixelAt(x, y) {
        const px = Math.floor(x);
        const py = Math.floor(y);
        return px >= 0 && py >= 0 && px < kSize && py < kSize ? { x: px, y: py } : null;
    }

    // The vertex a contact or Enter would set now, 1 to 3.
    get nextInTurn() {
        return this.last % 3 + 1;
    }

    Record(button, at) {
        this.last = button + 1;
        return { button, x: at.x, y: at.y, vertex: button + 1 };
    }

    // button: mbLeft, mbRight or mbMiddle; any other code sets nothing.
    MousePress(button, x, y) {
        const at = VertexInput.PixelAt(x, y);
        return [mbLeft, mbRight, mbMiddle].includes(button) && at ? this.Record(button, at) : null;
    }

    // A touch or pen contact coming down.
    Contact(x, y) {
        const at = VertexInput.PixelAt(x, y);
        return at ? this.Record(this.nextInTurn - 1, at) : null;
    }

    // key: 'Left', 'Right', 'Up', 'Down', 'Vertex1', 'Vertex2', 'Vertex3', 'NextVertex'.
    KeyPress(key, shift) {
        const step = shift ? 10 : 1;
        const moves = { Left: [-step, 0], Right: [step, 0], Up: [0, -step], Down: [0, step] };
        if (key in moves) {
            const [dx, dy] = moves[key];
            const Clamp = (v) => Math.min(Math.max(v, 0), kSize - 1);
            this.cursor = { x: Clamp(this.cursor.x + dx), y: Clamp(this.cursor.y + dy) };
            return null;
        }
        const buttons = { Vertex1: mbLeft, Vertex2: mbRight, Vertex3: mbMiddle, NextVertex: this.nextInTurn - 1 };
        return key in buttons ? this.Record(buttons[key], this.cursor) : null;
    }

    // The pointer over the surface while the keyboard's cursor is shown.
    PointAt(x, y) {
        this.cursor = VertexInput.PixelAt(x, y) ?? this.cursor;
    }
}

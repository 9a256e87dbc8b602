// SPDX-License-Identifier: MIT
// The drawing surface: a fixed 369 x 369 canvas shown one to one at the device pixel
// ratio (times the form's scale on a screen narrower than the form), following the
// ratio when the page is zoomed, resized or moved to another screen. It reports every
// input that sets a vertex (mouse presses, touch and pen contacts, keys at its cursor,
// by the rule of VertexInput) as the vertex's button code with a whole surface-pixel
// position. The browser's own reactions to presses on it (context menu, auto-scroll,
// paste, text selection, dragging, scrolling and zooming by touch) are suppressed.
// While it has focus it shows its cursor, a cross-hair through one pixel, over the
// bitmap, never in it; each vertex set is told through a polite live region.
import { Canvas } from './canvas.js';
import { kSize, mbLeft, mbMiddle, mbRight, VertexInput } from './vertex_input.js';

export { mbLeft, mbMiddle, mbRight };

// The page numbers buttons 0 left, 1 middle, 2 right; buttons beyond set nothing.
const kVertexButtons = new Map([[0, mbLeft], [2, mbRight], [1, mbMiddle]]);
// The bit of each button in PointerEvent.buttons.
const kButtonBits = new Map([[0, 1], [1, 4], [2, 2]]);
// Keys by KeyboardEvent.key; the main row's digits and the keypad's give the same.
const kKeys = new Map([
    ['ArrowLeft', 'Left'], ['ArrowRight', 'Right'], ['ArrowUp', 'Up'], ['ArrowDown', 'Down'],
    ['1', 'Vertex1'], ['2', 'Vertex2'], ['3', 'Vertex3'], ['Enter', 'NextVertex'], [' ', 'NextVertex'],
]);

export class Surface {
    static kSize = kSize;

    // element: the canvas; parts: { cursor, announcer }, the cross-hair shown over it and
    // the live region that tells each vertex set.
    constructor(element, parts = {}, view = element.ownerDocument.defaultView) {
        this.element = element;
        this.cursorElement = parts.cursor ?? null;
        this.announcer = parts.announcer ?? null;
        this.view = view;
        this.input = new VertexInput();
        this.canvas = new Canvas(element, Surface.kSize, Surface.kSize, this.DeviceRatio());
        // (button, x, y), button one of mbLeft, mbRight, mbMiddle.
        this.onMouseDown = null;
        // The text "x,y" of vertex 1, 2 or 3, as the labels write it.
        this.VertexLabel = null;
        element.addEventListener('pointerdown', (event) => this.PointerDown(event));
        element.addEventListener('pointermove', (event) => this.PointerMove(event));
        element.addEventListener('keydown', (event) => this.KeyDown(event));
        // The browser's own reactions; a prevented mousedown also keeps focus where it is.
        for (const type of ['mousedown', 'mouseup', 'auxclick', 'contextmenu', 'dragstart', 'selectstart'])
            element.addEventListener(type, (event) => event.preventDefault());
        this.ShowCursor();
        this.WatchDevicePixelRatio();
        view.addEventListener('resize', () => this.canvas.SetDevicePixelRatio(this.DeviceRatio()));
    }

    // The form's scale: below 1 where the screen is narrower than the form.
    Scale() {
        const client = this.element.parentElement;
        return client ? client.getBoundingClientRect().width / client.offsetWidth || 1 : 1;
    }

    DeviceRatio() {
        return this.view.devicePixelRatio * this.Scale();
    }

    // The position of an event in surface pixels, fractions kept.
    Position(event) {
        const box = this.element.getBoundingClientRect();
        const scale = this.Scale();
        return [(event.clientX - box.left) / scale, (event.clientY - box.top) / scale];
    }

    PointerDown(event) {
        const [x, y] = this.Position(event);
        if (event.pointerType === 'touch' || event.pointerType === 'pen') {
            // Each finger, the pen's tip, eraser or barrel button: the next vertex in turn.
            this.Report(this.input.Contact(x, y));
            return;
        }
        const button = kVertexButtons.get(event.button);
        if (button !== undefined)
            this.Report(this.input.MousePress(button, x, y));
    }

    PointerMove(event) {
        const mouse = event.pointerType !== 'touch' && event.pointerType !== 'pen';
        // A mouse button pressed while another is held comes as a move, not as a
        // pointerdown; a touch or pen moving sets nothing more.
        if (mouse && event.button >= 0 && (event.buttons & kButtonBits.get(event.button))) {
            this.PointerDown(event);
            return;
        }
        // While focused, pointing moves the keyboard's cursor, so that a trackpad
        // without a middle button can point, then press 3.
        if (this.element.ownerDocument.activeElement === this.element && event.pointerType !== 'touch') {
            const [x, y] = this.Position(event);
            this.input.PointAt(x, y);
            this.ShowCursor();
        }
    }

    KeyDown(event) {
        const key = kKeys.get(event.key);
        if (key === undefined || event.altKey || event.ctrlKey || event.metaKey)
            return;
        event.preventDefault();
        this.Report(this.input.KeyPress(key, event.shiftKey));
        this.ShowCursor();
    }

    Report(set) {
        if (!set || !this.onMouseDown)
            return;
        this.onMouseDown(set.button, set.x, set.y);
        if (this.announcer && this.VertexLabel) {
            const text = `Вершина ${set.vertex}: ${this.VertexLabel(set.vertex)}`;
            // The same words again are a new announcement: a screen reader skips a
            // region whose text did not change.
            this.announcer.textContent = this.announcer.textContent === text ? `${text}\u00a0` : text;
        }
    }

    // The cross-hair where the cursor is, and the cursor as the surface's value.
    ShowCursor() {
        const { x, y } = this.input.cursor;
        this.cursorElement?.style.setProperty('--x', x);
        this.cursorElement?.style.setProperty('--y', y);
        this.element.setAttribute('aria-valuenow', x);
        this.element.setAttribute('aria-valuetext', `${x},${y}`);
    }

    // Zoom and a move to another screen change the ratio; a media query on the current
    // one says when, in every browser.
    WatchDevicePixelRatio() {
        const query = this.view.matchMedia(`(resolution: ${this.view.devicePixelRatio}dppx)`);
        query.addEventListener('change', () => {
            this.canvas.SetDevicePixelRatio(this.DeviceRatio());
            this.WatchDevicePixelRatio();
        }, { once: true });
    }
}

// SPDX-License-Identifier: MIT
//# allFunctionsCalledOnLoad
// The drawing surface: a fixed 369 x 369 canvas shown one to one at the device pixel
// ratio (times the form's scale on a screen narrower than the form), following the
// ratio when the page is zoomed, resized or moved to another screen. It reports every
// input that sets a vertex (mouse presses, touch and pen contacts, keys at its cursor,
// by the model's rule, VertexInput) as the vertex's button code with a whole
// surface-pixel position. The browser's own reactions to presses on it (context menu,
// auto-scroll, paste, text selection, dragging, scrolling and zooming by touch) are
// suppressed. While it has focus it shows its cursor, a cross-hair through one pixel,
// over the bitmap, never in it; each vertex set is told, in order, through a polite
// live region.
import { Canvas } from './canvas.js';

// The page numbers buttons 0 left, 1 middle, 2 right; the model 0 left, 1 right,
// 2 middle. Buttons beyond set nothing.
const kVertexButtons = new Map([[0, 0], [2, 1], [1, 2]]);
// The bit of each button in PointerEvent.buttons.
const kButtonBits = new Map([[0, 1], [1, 4], [2, 2]]);
// Keys by KeyboardEvent.key, to the model's VertexKey names; the main row's digits and
// the keypad's give the same.
const kKeys = new Map([
    ['ArrowLeft', 'Left'], ['ArrowRight', 'Right'], ['ArrowUp', 'Up'], ['ArrowDown', 'Down'],
    ['1', 'Vertex1'], ['2', 'Vertex2'], ['3', 'Vertex3'], ['Enter', 'NextVertex'], [' ', 'NextVertex'],
]);
// The live region keeps this many announcements; older ones have been read.
const kAnnouncementsKept = 6;

export class Surface {
    // element: the canvas; model: the loaded model, whose VertexInput is the rule; parts:
    // { cursor, announcer }, the cross-hair shown over it and the live region that tells
    // each vertex set.
    constructor(element, model, parts = {}, view = element.ownerDocument.defaultView) {
        this.element = element;
        this.model = model;
        this.cursorElement = parts.cursor ?? null;
        this.announcer = parts.announcer ?? null;
        this.view = view;
        this.input = new model.VertexInput();
        this.size = model.kSurfaceSize;
        // The buttons of the mouse held as of its last event, to tell a press that comes
        // as a move from a move that merely carries a button held before.
        this.buttonsHeld = 0;
        // The bitmap at the screen's full resolution, shown at the form's scale.
        // The form's scale read before the canvas changes anything, while the page's
        // layout is still the one it painted: read after, it would be laid out again.
        this.canvas = new Canvas(element, this.size, this.size, view.devicePixelRatio, this.DeviceRatio());
        // (button, x, y), button one of mbLeft, mbRight, mbMiddle.
        this.onMouseDown = null;
        element.addEventListener('pointerdown', (event) => this.PointerDown(event));
        element.addEventListener('pointermove', (event) => this.PointerMove(event));
        element.addEventListener('pointerup', (event) => this.TrackButtons(event));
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

    static IsMouse(event) {
        return event.pointerType !== 'touch' && event.pointerType !== 'pen';
    }

    TrackButtons(event) {
        if (Surface.IsMouse(event))
            this.buttonsHeld = event.buttons;
    }

    PointerDown(event) {
        const [x, y] = this.Position(event);
        this.TrackButtons(event);
        if (!Surface.IsMouse(event)) {
            // Each finger, the pen's tip, eraser or barrel button: the next vertex in turn.
            this.Report(this.input.Contact(x, y));
            return;
        }
        const button = kVertexButtons.get(event.button);
        if (button !== undefined)
            this.Report(this.input.MousePress(button, x, y));
    }

    PointerMove(event) {
        // A mouse button pressed while another is held comes as a move, not as a
        // pointerdown: a press only where the button's bit is new to the held ones. A
        // touch or pen moving sets nothing more.
        const bit = kButtonBits.get(event.button) ?? 0;
        const pressed = Surface.IsMouse(event) && (event.buttons & bit) !== 0 && (this.buttonsHeld & bit) === 0;
        this.TrackButtons(event);
        if (pressed) {
            const [x, y] = this.Position(event);
            this.Report(this.input.MousePress(kVertexButtons.get(event.button), x, y));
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
        if (key === undefined)
            return;
        const m = this.model;
        const modifiers = (event.shiftKey ? m.kShift : 0) | (event.ctrlKey ? m.kControl : 0)
            | (event.altKey ? m.kAlt : 0) | (event.metaKey ? m.kMeta : 0);
        if (!m.TakesKey(modifiers))
            return;
        event.preventDefault();
        this.Report(this.input.KeyPress(m.VertexKey[key], modifiers));
        this.ShowCursor();
    }

    Report(set) {
        if (!set.vertex || !this.onMouseDown)
            return;
        this.onMouseDown(set.button, set.x, set.y);
        this.Announce(set.announcement);
    }

    // Each announcement a node of its own, added to the polite region: a screen reader
    // reads every addition in order. The same words again end in a no-break space, as
    // a reader takes the very same text inserted again for a duplicate event.
    Announce(text) {
        if (!this.announcer)
            return;
        const line = this.announcer.ownerDocument.createElement('p');
        line.textContent = this.announcer.lastElementChild?.textContent === text ? `${text}\u00a0` : text;
        this.announcer.append(line);
        while (this.announcer.childElementCount > kAnnouncementsKept)
            this.announcer.firstElementChild.remove();
    }

    // The cross-hair where the cursor is, and the cursor as the surface's value.
    ShowCursor() {
        const { x, y } = this.input.cursor();
        this.cursorElement?.style.setProperty('--x', x);
        this.cursorElement?.style.setProperty('--y', y);
        this.element.setAttribute('aria-valuenow', y * this.size + x);
        this.element.setAttribute('aria-valuetext', this.input.cursorText());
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

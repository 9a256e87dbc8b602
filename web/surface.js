// SPDX-License-Identifier: MIT
// The drawing surface: a fixed 369 x 369 canvas shown one to one at the device pixel
// ratio, following the ratio when the page is zoomed or moved to another screen. It
// reports mouse presses as vertex button codes with whole-pixel positions: a press is
// the surface's exactly when its floored position is on it. The browser's own reactions
// to presses on it (context menu, auto-scroll, paste, text selection, dragging, going
// back) are suppressed.
import { Canvas } from './canvas.js';

export const mbLeft = 0;
export const mbRight = 1;
export const mbMiddle = 2;

// The page numbers buttons 0 left, 1 middle, 2 right; buttons beyond set nothing.
const kVertexButtons = new Map([[0, mbLeft], [2, mbRight], [1, mbMiddle]]);
// The bit of each button in PointerEvent.buttons.
const kButtonBits = new Map([[0, 1], [1, 4], [2, 2]]);

export class Surface {
    static kSize = 369;

    constructor(element, view = element.ownerDocument.defaultView) {
        this.element = element;
        this.view = view;
        this.canvas = new Canvas(element, Surface.kSize, Surface.kSize, view.devicePixelRatio);
        // (button, x, y), button one of mbLeft, mbRight, mbMiddle.
        this.onMouseDown = null;
        element.addEventListener('pointerdown', (event) => this.Press(event));
        // A button pressed while another is held comes as a move, not as a pointerdown.
        element.addEventListener('pointermove', (event) => {
            if (event.button >= 0 && (event.buttons & kButtonBits.get(event.button)))
                this.Press(event);
        });
        for (const type of ['mousedown', 'mouseup', 'auxclick', 'contextmenu', 'dragstart', 'selectstart'])
            element.addEventListener(type, (event) => event.preventDefault());
        this.WatchDevicePixelRatio();
    }

    Press(event) {
        const button = kVertexButtons.get(event.button);
        if (button === undefined || !this.onMouseDown)
            return;
        const box = this.element.getBoundingClientRect();
        const x = Math.floor(event.clientX - box.left);
        const y = Math.floor(event.clientY - box.top);
        if (x < 0 || y < 0 || x >= Surface.kSize || y >= Surface.kSize)
            return;
        this.onMouseDown(button, x, y);
    }

    // Zoom and a move to another screen change the ratio; a media query on the current
    // one says when, in every browser.
    WatchDevicePixelRatio() {
        const query = this.view.matchMedia(`(resolution: ${this.view.devicePixelRatio}dppx)`);
        query.addEventListener('change', () => {
            this.canvas.SetDevicePixelRatio(this.view.devicePixelRatio);
            this.WatchDevicePixelRatio();
        }, { once: true });
    }
}

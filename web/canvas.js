// SPDX-License-Identifier: MIT
// A bitmap and the drawing settings that outlive each command: pen, brush, font and
// pen position. Lines are rasterised here, aliased, straight into the backing store:
// the canvas's own strokes are anti-aliased, and every pixel of a line must be either
// the pen's or what was there.
//
// Coordinates, sizes and the pen width are logical pixels; the backing store is kept
// at the device pixel ratio, so lines and text are drawn at full resolution.

export const clBlack = 0x000000;
export const clWhite = 0xffffff;
export const bsSolid = 'bsSolid';
export const bsClear = 'bsClear';

const kFontFamilies = '"Liberation Sans", Arial, sans-serif';

function CssColour(colour) {
    return `#${colour.toString(16).padStart(6, '0')}`;
}

// A 0xRRGGBB colour as one pixel of ImageData seen through a Uint32Array.
function PixelValue(colour) {
    const bytes = new Uint8ClampedArray([colour >> 16 & 0xff, colour >> 8 & 0xff, colour & 0xff, 0xff]);
    return new Uint32Array(bytes.buffer)[0];
}

// Where a horizontal line at height cy crosses the capsule of half-width h around the
// segment a-b: [from, to], or null.
function CapsuleSpan(ax, ay, bx, by, h, cy) {
    let from = Infinity;
    let to = -Infinity;
    for (const [px, py] of [[ax, ay], [bx, by]]) {
        const dy = cy - py;
        if (Math.abs(dy) <= h) {
            const half = Math.sqrt(h * h - dy * dy);
            from = Math.min(from, px - half);
            to = Math.max(to, px + half);
        }
    }
    // The band between the caps: distance from the line at most h, and between the
    // perpendiculars through a and b. Both are linear in x along the scan line.
    const dx = bx - ax;
    const dy = by - ay;
    const length = Math.hypot(dx, dy);
    if (length > 0) {
        let low = -Infinity;
        let high = Infinity;
        const clip = (coefficient, constant, min, max) => {
            // min <= coefficient * x + constant <= max
            if (coefficient === 0) {
                if (constant < min || constant > max) high = -Infinity;
                return;
            }
            let x1 = (min - constant) / coefficient;
            let x2 = (max - constant) / coefficient;
            if (x1 > x2) [x1, x2] = [x2, x1];
            low = Math.max(low, x1);
            high = Math.min(high, x2);
        };
        const ry = cy - ay;
        clip(-dy, dx * ry + dy * ax, -h * length, h * length);  // cross product
        clip(dx, dy * ry - dx * ax, 0, length * length);  // projection
        if (low <= high) {
            from = Math.min(from, low);
            to = Math.max(to, high);
        }
    }
    return from <= to ? [from, to] : null;
}

export class Canvas {
    constructor(element, width, height, ratio = 1) {
        this.element = element;
        this.width = width;
        this.height = height;
        this.penColor = clBlack;
        this.penWidth = 1;
        this.brushColor = clWhite;
        this.brushStyle = bsSolid;
        this.fontSize = 11;
        this.fontColor = clBlack;  // the window text colour
        this.penPosition = { x: 0, y: 0 };
        this.ratio = 0;
        this.context = element.getContext('2d', { alpha: false, willReadFrequently: true });
        this.SetDevicePixelRatio(ratio);
    }

    get font() {
        return `${this.fontSize}px ${kFontFamilies}`;
    }

    // Re-renders the bitmap at a new ratio, keeping what was drawn.
    SetDevicePixelRatio(ratio) {
        if (!(ratio > 0) || ratio === this.ratio)
            return;
        const old = this.ratio ? this.Snapshot() : null;
        this.ratio = ratio;
        this.element.width = Math.ceil(this.width * ratio);
        this.element.height = Math.ceil(this.height * ratio);
        // The element covers exactly its device pixels, so nothing is resampled.
        this.element.style.width = `${this.element.width / ratio}px`;
        this.element.style.height = `${this.element.height / ratio}px`;
        const context = this.context;
        context.fillStyle = CssColour(clWhite);
        context.fillRect(0, 0, this.element.width, this.element.height);
        if (old) {
            context.imageSmoothingEnabled = false;
            context.drawImage(old, 0, 0, old.width * ratio / old.ratio, old.height * ratio / old.ratio);
        }
    }

    Snapshot() {
        const copy = document.createElement('canvas');
        copy.width = this.element.width;
        copy.height = this.element.height;
        copy.getContext('2d').drawImage(this.element, 0, 0);
        copy.ratio = this.ratio;
        return copy;
    }

    MoveTo(x, y) {
        this.penPosition = { x, y };
    }

    // A straight line from the pen position to (x, y), which becomes the pen position.
    // Round ends and joins, the width centred on the pixels of the two points.
    LineTo(x, y) {
        const from = this.penPosition;
        this.penPosition = { x, y };
        const r = this.ratio;
        const h = this.penWidth * r / 2;
        const ax = (from.x + 0.5) * r;
        const ay = (from.y + 0.5) * r;
        const bx = (x + 0.5) * r;
        const by = (y + 0.5) * r;
        const left = Math.max(0, Math.floor(Math.min(ax, bx) - h));
        const top = Math.max(0, Math.floor(Math.min(ay, by) - h));
        const right = Math.min(this.element.width, Math.ceil(Math.max(ax, bx) + h));
        const bottom = Math.min(this.element.height, Math.ceil(Math.max(ay, by) + h));
        if (left >= right || top >= bottom)
            return;
        const image = this.context.getImageData(left, top, right - left, bottom - top);
        const pixels = new Uint32Array(image.data.buffer);
        const value = PixelValue(this.penColor);
        for (let row = top; row < bottom; ++row) {
            const span = CapsuleSpan(ax, ay, bx, by, h, row + 0.5);
            if (!span)
                continue;
            // Pixels whose centres lie within the span.
            const first = Math.max(left, Math.ceil(span[0] - 0.5));
            const last = Math.min(right - 1, Math.floor(span[1] - 0.5));
            const offset = (row - top) * image.width - left;
            for (let column = first; column <= last; ++column)
                pixels[offset + column] = value;
        }
        this.context.putImageData(image, left, top);
    }

    // Outline with the pen and inside with the brush, right and bottom edges excluded.
    Rectangle(x1, y1, x2, y2) {
        const left = Math.min(x1, x2);
        const top = Math.min(y1, y2);
        const right = Math.max(x1, x2);
        const bottom = Math.max(y1, y2);
        if (this.brushStyle === bsSolid)
            this.Fill(left, top, right, bottom, this.brushColor);
        // The outline runs inside the rectangle.
        const w = Math.min(this.penWidth, right - left, bottom - top);
        this.Fill(left, top, right, top + w, this.penColor);
        this.Fill(left, bottom - w, right, bottom, this.penColor);
        this.Fill(left, top, left + w, bottom, this.penColor);
        this.Fill(right - w, top, right, bottom, this.penColor);
    }

    // Text with its top-left corner at (x, y), over an opaque box in the brush colour
    // when the brush is solid.
    TextOut(x, y, text) {
        const context = this.context;
        const r = this.ratio;
        context.font = this.font;
        const metrics = context.measureText(text);
        const ascent = metrics.fontBoundingBoxAscent;
        const height = Math.ceil(ascent + metrics.fontBoundingBoxDescent);
        if (this.brushStyle === bsSolid)
            this.Fill(x, y, x + Math.ceil(metrics.width), y + height, this.brushColor);
        context.setTransform(r, 0, 0, r, 0, 0);
        context.fillStyle = CssColour(this.fontColor);
        context.textBaseline = 'alphabetic';
        context.fillText(text, x, y + ascent);
        context.setTransform(1, 0, 0, 1, 0, 0);
    }

    // Fills logical pixels [left, right) x [top, bottom), grown to whole device pixels.
    Fill(left, top, right, bottom, colour) {
        if (left >= right || top >= bottom)
            return;
        const r = this.ratio;
        const deviceLeft = Math.floor(left * r);
        const deviceTop = Math.floor(top * r);
        this.context.fillStyle = CssColour(colour);
        this.context.fillRect(deviceLeft, deviceTop, Math.ceil(right * r) - deviceLeft, Math.ceil(bottom * r) - deviceTop);
    }
}

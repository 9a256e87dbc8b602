// SPDX-License-Identifier: MIT
//# allFunctionsCalledOnLoad
// A bitmap and the drawing settings that outlive each command: pen, brush, font and
// pen position. Lines are rasterised here, aliased, straight into the backing store:
// the canvas's own strokes are anti-aliased, and every pixel of a line must be either
// the pen's or what was there.
//
// Coordinates, sizes and the pen width are logical pixels. The bitmap is kept for the
// whole run at the device pixel ratio the page started with, so lines and text are
// drawn at full resolution and never resampled; the element only shows it, scaled by
// whole device pixels to the ratio of the moment (a zoom, a phone turned, another
// screen), so that coming back to a ratio shows the very pixels shown before.

export const clBlack = 0x000000;
export const clWhite = 0xffffff;
export const bsSolid = 'bsSolid';

const kFontFamilies = '"Liberation Sans", Arial, sans-serif';

function CssColour(colour) {
    return `#${colour.toString(16).padStart(6, '0')}`;
}

// The pixels a line of half-width h covers: those whose centres lie within h of the
// segment a-b, its round ends included. Each scan line crosses it in one interval.
class Capsule {
    constructor(ax, ay, bx, by, h) {
        Object.assign(this, { ax, ay, bx, by, h });
        this.dx = bx - ax;
        this.dy = by - ay;
        this.length = Math.hypot(this.dx, this.dy);
    }

    // Sets this.from and this.to to where the scan line at height cy crosses the
    // capsule; false when it does not.
    Cross(cy) {
        const { ax, ay, bx, by, h, dx, dy, length } = this;
        let from = Infinity;
        let to = -Infinity;
        // The two round ends.
        let d = cy - ay;
        if (Math.abs(d) <= h) {
            const half = Math.sqrt(h * h - d * d);
            from = ax - half;
            to = ax + half;
        }
        d = cy - by;
        if (Math.abs(d) <= h) {
            const half = Math.sqrt(h * h - d * d);
            from = Math.min(from, bx - half);
            to = Math.max(to, bx + half);
        }
        // The band between them: within h of the line, and between the perpendiculars
        // through a and b. Both are linear in x along the scan line.
        if (length > 0) {
            const ry = cy - ay;
            let low = -Infinity;
            let high = Infinity;
            // |dy * (x - ax) - dx * ry| <= h * length
            if (dy !== 0) {
                const x1 = ax + (dx * ry - h * length) / dy;
                const x2 = ax + (dx * ry + h * length) / dy;
                low = Math.min(x1, x2);
                high = Math.max(x1, x2);
            } else if (Math.abs(dx * ry) > h * length) {
                high = -Infinity;
            }
            // 0 <= dx * (x - ax) + dy * ry <= length^2
            if (dx !== 0) {
                const x1 = ax - dy * ry / dx;
                const x2 = ax + (length * length - dy * ry) / dx;
                low = Math.max(low, Math.min(x1, x2));
                high = Math.min(high, Math.max(x1, x2));
            } else if (dy * ry < 0 || dy * ry > length * length) {
                high = -Infinity;
            }
            if (low <= high) {
                from = Math.min(from, low);
                to = Math.max(to, high);
            }
        }
        this.from = from;
        this.to = to;
        return from <= to;
    }
}

export class Canvas {
    // ratio: the bitmap's device pixels per surface pixel; shownRatio: the element's,
    // where the form is scaled.
    constructor(element, width, height, ratio = 1, shownRatio = ratio) {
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
        this.ratio = ratio > 0 ? ratio : 1;
        this.bitmap = element.ownerDocument.createElement('canvas');
        this.bitmap.width = Math.ceil(width * this.ratio);
        this.bitmap.height = Math.ceil(height * this.ratio);
        this.context = this.bitmap.getContext('2d', { alpha: false, willReadFrequently: true });
        this.context.fillStyle = CssColour(clWhite);
        this.context.fillRect(0, 0, this.bitmap.width, this.bitmap.height);
        this.shown = element.getContext('2d', { alpha: false, willReadFrequently: true });
        this.shownRatio = 0;
        this.SetDevicePixelRatio(shownRatio);
    }

    get font() {
        return `${this.fontSize}px ${kFontFamilies}`;
    }

    // Shows the bitmap at a new ratio; the bitmap itself is kept as it is.
    SetDevicePixelRatio(ratio) {
        if (!(ratio > 0) || ratio === this.shownRatio)
            return;
        this.shownRatio = ratio;
        // Sizes that are already right are left alone: each change costs the page a
        // layout.
        const width = Math.ceil(this.width * ratio);
        const height = Math.ceil(this.height * ratio);
        if (this.element.width !== width)
            this.element.width = width;
        if (this.element.height !== height)
            this.element.height = height;
        // The element covers exactly its device pixels, so the browser resamples nothing.
        const style = this.element.style;
        if (style.width !== `${width / ratio}px`)
            style.width = `${width / ratio}px`;
        if (style.height !== `${height / ratio}px`)
            style.height = `${height / ratio}px`;
        this.Show();
    }

    // The bitmap into the element: one to one at the bitmap's ratio, otherwise each
    // device pixel taking the nearest bitmap pixel, so that no line gains a grey edge.
    Show() {
        const scale = this.shownRatio / this.ratio;
        this.shown.imageSmoothingEnabled = false;
        this.shown.drawImage(this.bitmap, 0, 0, this.bitmap.width * scale, this.bitmap.height * scale);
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
        const top = Math.max(0, Math.floor(Math.min(ay, by) - h));
        const bottom = Math.min(this.bitmap.height, Math.ceil(Math.max(ay, by) + h));
        const capsule = new Capsule(ax, ay, bx, by, h);
        // One whole-pixel rectangle per row: edges on pixel boundaries are not smoothed.
        const pixels = new Path2D();
        for (let row = top; row < bottom; ++row) {
            if (!capsule.Cross(row + 0.5))
                continue;
            // Pixels whose centres lie within the span.
            const first = Math.max(0, Math.ceil(capsule.from - 0.5));
            const last = Math.min(this.bitmap.width - 1, Math.floor(capsule.to - 0.5));
            if (first <= last)
                pixels.rect(first, row, last - first + 1, 1);
        }
        this.context.fillStyle = CssColour(this.penColor);
        this.context.fill(pixels);
        this.Show();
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
        this.Show();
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
        this.Show();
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

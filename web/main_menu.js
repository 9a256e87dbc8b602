// SPDX-License-Identifier: MIT
//# allFunctionsCalledOnLoad
// The menu bar with its one drop-down menu, as an ARIA menu bar. It opens on a press on
// its title, by mouse, pen or touch, or from the keyboard (Enter, Space, Down, Up) and
// closes on a choice, on Escape, on Tab or on a press anywhere else; focus then goes
// back where it was. As on the desktop, the press that opened it may be dragged to an
// item and released there to choose it; released anywhere else, the menu stays open as
// after a click. Items have no shortcuts and no accelerator letters. A chosen item's
// handler runs after the menu has closed, so an error it raises meets a closed menu.

// The bit of each button, by PointerEvent.button, in PointerEvent.buttons.
const kButtonBits = [1, 4, 2, 8, 16];
export class MainMenu {
    // bar: the role="menubar" element; title: its one item, which opens menu, the
    // role="menu" element beside the bar; handlers: item element id => function.
    constructor(bar, title, menu, handlers) {
        this.bar = bar;
        this.title = title;
        this.menu = menu;
        this.handlers = handlers;
        this.items = [...menu.querySelectorAll('[role="menuitem"]')];
        this.returnFocus = null;
        const document = bar.ownerDocument;

        // Opening on the press, as desktop menus do, whatever presses, and not taking
        // focus from the boxes. A touch's events stay with what it first touched unless
        // let go: released, they go to what is under the finger, as a mouse's do.
        this.drag = null;
        title.addEventListener('pointerdown', (event) => {
            if (event.button !== 0 || !event.isPrimary)
                return;
            event.preventDefault();
            if (this.open) {
                this.Close(true);
                return;
            }
            this.Open(null);
            this.drag = event.pointerId;
            if (title.hasPointerCapture(event.pointerId))
                title.releasePointerCapture(event.pointerId);
        });
        title.addEventListener('mousedown', (event) => event.preventDefault());
        title.addEventListener('click', (event) => {
            // A click from the keyboard or assistive technology, not from the mouse.
            if (event.detail === 0 && !this.open)
                this.Open(0);
        });
        title.addEventListener('keydown', (event) => {
            const first = { Enter: 0, ' ': 0, ArrowDown: 0, ArrowUp: this.items.length - 1 }[event.key];
            if (first === undefined)
                return;
            event.preventDefault();
            this.Open(first);
        });
        // Only the pointer's own movement over an item highlights it: an item that opens
        // under a resting pointer is told the pointer entered it, late and without any
        // movement, and must not take the highlight from the keys.
        this.pointer = null;
        this.pointerMoved = false;
        document.addEventListener('pointermove', (event) => {
            this.pointerMoved = this.pointer === null || event.screenX !== this.pointer[0] || event.screenY !== this.pointer[1];
            this.pointer = [event.screenX, event.screenY];
        }, true);
        // The opening press let go over an item chooses it; anywhere else, it leaves the
        // menu open. Its click, if any, falls on what the press and the release share.
        const DragEnded = (event) => {
            if (event.pointerId !== this.drag)
                return;
            this.drag = null;
            if (event.type !== 'pointerup' || !this.open)
                return;
            const under = document.elementFromPoint(event.clientX, event.clientY);
            const item = this.items.find((candidate) => candidate.contains(under));
            if (item)
                this.Choose(item);
        };
        document.addEventListener('pointerup', DragEnded, true);
        document.addEventListener('pointercancel', DragEnded, true);
        for (const item of this.items) {
            item.addEventListener('mousedown', (event) => event.preventDefault());
            item.addEventListener('pointermove', () => {
                if (this.pointerMoved && item.ownerDocument.activeElement !== item)
                    item.focus();
            });
            // A click on an item chooses it, unless its release has chosen it already.
            item.addEventListener('click', () => {
                if (this.open)
                    this.Choose(item);
            });
        }
        menu.addEventListener('keydown', (event) => this.MenuKey(event));
        // A press elsewhere only closes the menu, as on the desktop: it sets no vertex,
        // and the focus goes back where it was, not to what the press is on (a label
        // hands it to its box, the background to the page's body). With a button
        // already held (the one that opened the menu) the press of a second comes as a
        // pointermove whose button is the new one.
        this.pressClosed = false;
        const PressElsewhere = (event) => {
            if (this.open && !this.Contains(event.target)) {
                event.stopPropagation();
                this.Close(true);
                return true;
            }
            return false;
        };
        document.addEventListener('pointerdown', (event) => {
            this.pressClosed = PressElsewhere(event);
        }, true);
        // That press's own mouse events, whose default would move the focus, and its
        // click, dispatched in the task of its pointerup, if at all.
        const Swallow = (event) => {
            if (!this.pressClosed)
                return;
            event.preventDefault();
            event.stopPropagation();
        };
        for (const type of ['mousedown', 'mouseup', 'click'])
            document.addEventListener(type, Swallow, true);
        const PressEnded = () => {
            if (this.pressClosed)
                setTimeout(() => { this.pressClosed = false; });
        };
        document.addEventListener('pointerup', PressEnded, true);
        document.addEventListener('pointercancel', PressEnded, true);
        document.addEventListener('pointermove', (event) => {
            if (event.button >= 0 && (event.buttons & kButtonBits[event.button]) !== 0)
                PressElsewhere(event);
        }, true);
        // Leaving the window closes the menu, as the desktop's does, and puts focus back
        // where it was, so that the user who comes back finds it there and the keys work
        // at once: a hidden item keeps no focus, and the page's would fall to its body.
        document.defaultView.addEventListener('blur', () => this.Close(true));
    }

    Contains(node) {
        return this.bar.contains(node) || this.menu.contains(node);
    }

    get open() {
        return !this.menu.hidden;
    }

    // Opens the menu with focus on the item of the given index, or on the menu itself.
    Open(index) {
        if (!this.open) {
            const active = this.bar.ownerDocument.activeElement;
            this.returnFocus = this.Contains(active) ? null : active;
            this.menu.hidden = false;
            this.title.setAttribute('aria-expanded', 'true');
        }
        if (index === null)
            this.menu.focus();
        else
            this.items[index].focus();
    }

    // Closes the menu; focus goes back where it was before, or stays on the title.
    Close(restoreFocus) {
        if (!this.open)
            return;
        this.menu.hidden = true;
        this.title.setAttribute('aria-expanded', 'false');
        if (restoreFocus) {
            if (this.returnFocus && this.returnFocus.isConnected)
                this.returnFocus.focus();
            else
                this.title.focus();
        }
        this.returnFocus = null;
    }

    Choose(item) {
        this.Close(true);
        this.handlers[item.id]();
    }

    MenuKey(event) {
        const current = this.items.indexOf(this.bar.ownerDocument.activeElement);
        const count = this.items.length;
        const move = (index) => this.items[(index + count) % count].focus();
        switch (event.key) {
        case 'ArrowDown': move(current < 0 ? 0 : current + 1); break;
        case 'ArrowUp': move(current < 0 ? count - 1 : current - 1); break;
        case 'Home': move(0); break;
        case 'End': move(count - 1); break;
        case 'Enter':
        case ' ':
            if (current >= 0)
                this.Choose(this.items[current]);
            break;
        case 'Escape':
            this.Close(false);
            this.title.focus();
            break;
        case 'Tab':
            this.Close(true);
            return;
        default:
            return;
        }
        event.preventDefault();
    }
}

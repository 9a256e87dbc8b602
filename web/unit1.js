// SPDX-License-Identifier: MIT
//# allFunctionsCalledOnLoad
// The main form: its controls as the page's markup declares them, and one handler per
// event, which calls the triangle model and the drawing commands and writes the result
// boxes; the model draws on the surface's canvas. Errors leave the handlers for the application's error handler.
import { MainMenu } from './main_menu.js';
import { Surface } from './surface.js';

export class TForm1 {
    constructor(document, model) {
        this.model = model;
        const byId = (id) => document.getElementById(id);
        this.Image1 = new Surface(byId('Image1'), model, { cursor: byId('Image1Cursor'), announcer: byId('Image1Announcer') });
        this.Edit1 = byId('Edit1');
        this.Edit2 = byId('Edit2');
        this.Label1 = byId('Label1');
        this.Label2 = byId('Label2');
        this.Label3 = byId('Label3');
        this.MainMenu1 = new MainMenu(byId('MainMenu1'), byId('N1'), byId('N1Menu'), {
            N2: () => this.N2Click(),
            N3: () => this.N3Click(),
            N4: () => this.N4Click(),
            N5: () => this.N5Click(),
        });
        this.Image1.onMouseDown = (button, x, y) => this.ImageMouseDown(button, x, y);
    }

    ImageMouseDown(button, x, y) {
        this.model.SetVertex(button, x, y);
    }

    // The menu's N2 item.
    N2Click() {
        this.model.DrawTriangle(this.Image1.canvas);
    }

    // The menu's N5 item.
    N5Click() {
        this.model.ClearSurface(this.Image1.canvas);
    }

    // The menu's N4 item.
    N4Click() {
        this.Edit1.value = this.model.ComputePerimeter();
    }

    // The menu's N3 item; on failure the box keeps its text.
    N3Click() {
        this.Edit2.value = this.model.ComputeArea();
    }

    // The page's one activation, at start-up.
    FormActivate() {
        this.model.ClearSurface(this.Image1.canvas);
    }
}

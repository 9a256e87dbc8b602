// SPDX-License-Identifier: MIT
#include "unit1.h"

#include "drawing_commands.h"
#include "error_report.h"
#include "frame_placement.h"
#include "menu_bar_release.h"
#include "program_icon.h"
#include "surface.h"
#include "ui_unit1.h"
#include "unit1_position.h"

#include "triangle.h"
#include "vertex_input.h"

#include <QEvent>
#include <QLayout>

TForm1::TForm1(QWidget* parent)
    : QMainWindow(parent),
      ui_(std::make_unique<Ui::TForm1>())
{
    ui_->setupUi(this);
    // The client area is fixed, so the window is too: the window manager offers no resize.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // Labels size themselves to their text, whatever font the system substitutes.
    for (QWidget* label : {ui_->Label1, ui_->Label2, ui_->Label3})
        label->adjustSize();
    ui_->Edit1->setFocus();
    ui_->Image1->setAccessibleDescription(QString::fromStdString(VertexInput::SurfaceHelp(ui_->Label3->text().toStdString())));
    // The designed position, which uic does not give a top-level window; on a small or
    // scaled screen as much of it as keeps the window on the screen.
    new FramePlacement(*this, kDesignedPosition);
    new ProgramIcon(*this);
    new MenuBarRelease(*menuWidget());

    connect(ui_->Image1, &Surface::mouseDown, this, [this](int button, Qt::KeyboardModifiers shift, int x, int y) {
        RunHandler(this, [&] { ImageMouseDown(button, shift, x, y); });
    });
    connect(ui_->N2, &QAction::triggered, this, [this] { RunHandler(this, [this] { N2Click(); }); });
    connect(ui_->N3, &QAction::triggered, this, [this] { RunHandler(this, [this] { N3Click(); }); });
    connect(ui_->N4, &QAction::triggered, this, [this] { RunHandler(this, [this] { N4Click(); }); });
    connect(ui_->N5, &QAction::triggered, this, [this] { RunHandler(this, [this] { N5Click(); }); });
}

TForm1::~TForm1() = default;

void TForm1::ImageMouseDown(int button, Qt::KeyboardModifiers /*shift*/, int x, int y)
{
    SetVertex(button, x, y);
}

void TForm1::N2Click()
{
    DrawTriangle(ui_->Image1->canvas());
}

void TForm1::N5Click()
{
    ClearSurface(ui_->Image1->canvas());
}

void TForm1::N4Click()
{
    ui_->Edit1->setText(QString::fromStdString(ComputePerimeter()));
}

void TForm1::N3Click()
{
    // On failure the exception leaves before the text is set, so Edit2 keeps its text.
    ui_->Edit2->setText(QString::fromStdString(ComputeArea()));
}

void TForm1::FormActivate()
{
    ClearSurface(ui_->Image1->canvas());
}

void TForm1::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // Activation comes back whenever the user returns from another program, but the form
    // is activated only once: this program has no other form to come back from.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !activated_) {
        activated_ = true;
        RunHandler(this, [this] { FormActivate(); });
    }
}

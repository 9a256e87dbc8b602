// SPDX-License-Identifier: MIT
// The main form: the window described in unit1.ui plus one handler per event. The
// handlers call the triangle model and the drawing commands; the triangle itself is
// the model's module-level state, never a member of the form. Every handler runs
// inside the default error handler, so nothing unwinds into the event loop.
#pragma once

#include <QMainWindow>

#include <memory>

namespace Ui {
class TForm1;
}

class TForm1 : public QMainWindow {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    Ui::TForm1& ui() { return *ui_; }

    void ImageMouseDown(int button, Qt::KeyboardModifiers shift, int x, int y);
    void N2Click();
    void N5Click();
    void N4Click();
    void N3Click();
    void FormActivate();

protected:
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<Ui::TForm1> ui_;
    bool activated_ = false;
};

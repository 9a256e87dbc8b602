// SPDX-License-Identifier: MIT
// Triangle: set three vertices with the mouse, draw the triangle, measure it.
#include "qt_translations.h"
#include "unit1.h"
#include "user_locale.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.triangletool.Triangle"));
    LoadQtTranslations(application);
    ApplyUserDecimalSeparator();
    TForm1 Form1;
    Form1.show();
    return application.exec();
}

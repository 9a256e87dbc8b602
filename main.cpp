// SPDX-License-Identifier: MIT
// Triangle: set three vertices with the mouse, draw the triangle, measure it.
#include "qt_translations.h"
#include "unit1.h"
#include "user_locale.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    // The name is the window's class (WM_CLASS), which the desktop entry's
    // StartupWMClass names; the desktop file name is the Wayland app id.
    QCoreApplication::setApplicationName(QStringLiteral("triangle"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TRIANGLE_VERSION));
    QCoreApplication::setOrganizationDomain(QStringLiteral("triangletool.org"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.triangletool.Triangle"));
    QApplication application(argc, argv);
    LoadQtTranslations(application);
    ApplyUserDecimalSeparator();
    TForm1 Form1;
    Form1.show();
    return application.exec();
}

// SPDX-License-Identifier: MIT
// Triangle: set three vertices with the mouse, draw the triangle, measure it.
#include "display_failure.h"
#include "qt_translations.h"
#include "unit1.h"
#include "user_locale.h"

#include <QApplication>

#include <optional>

int main(int argc, char* argv[])
{
    // On a Wayland desktop, run through XWayland wherever an X server is reachable:
    // only X11 lets the window open at its designed position, and Qt 6.4's own
    // Wayland title bar ends a fixed-size window's program when its maximize button
    // is clicked. The user's own choice of platform still wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    // The name is the window's class (WM_CLASS), which the desktop entry's
    // StartupWMClass names; the desktop file name is the Wayland app id.
    QCoreApplication::setApplicationName(QStringLiteral("triangletool"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TRIANGLE_VERSION));
    QCoreApplication::setOrganizationDomain(QStringLiteral("triangletool.org"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.triangletool.triangle"));
    std::optional<DisplayFailureGuard> guard(std::in_place);
    QApplication application(argc, argv);
    guard.reset();
    LoadQtTranslations(application);
    ApplyUserDecimalSeparator();
    TForm1 Form1;
    Form1.show();
    return application.exec();
}

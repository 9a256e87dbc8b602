// SPDX-License-Identifier: MIT
// Results follow the user's locale: run with a Russian locale in the environment.
#include "user_locale.h"
#include "ui_test_support.h"

#include <QLineEdit>
#include <QLocale>

using namespace ui_test;

class LocaleTest : public QObject {
    Q_OBJECT

private slots:
    void russianLocaleWritesAComma()
    {
        QCOMPARE(QLocale::system().language(), QLocale::Russian);
        StartedForm f;
        ApplyUserDecimalSeparator();
        SetTriangle(40, 300, 300, 300, 170, 60);
        f.ui().N4->trigger();
        QCOMPARE(f.ui().Edit1->text(), QStringLiteral("805,893762558247"));
        SetTriangle(0, 0, 1, 0, 0, 1);
        f.ui().N3->trigger();
        QCOMPARE(f.ui().Edit2->text(), QStringLiteral("0,5"));
        f.ui().N2->trigger();  // labels keep their comma between the coordinates
        QCOMPARE(VertexLabel(2), std::string("1,0"));
        SetDecimalSeparator(".");
    }
};

QTEST_MAIN(LocaleTest)
#include "locale_test.moc"

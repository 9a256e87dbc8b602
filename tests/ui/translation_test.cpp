// SPDX-License-Identifier: MIT
// Qt's standard texts follow the user's UI language, run under ru_RU, en_US and he_IL:
// the edit boxes' context menu speaks it, while the program's own captions stay
// Russian and the layout stays left to right under every language.
#include "qt_translations.h"
#include "ui_test_support.h"

#include <QLineEdit>
#include <QMenu>

using namespace ui_test;

class TranslationTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { LoadQtTranslations(*QCoreApplication::instance()); }
    void contextMenuSpeaksTheUserLanguage();
    void ownCaptionsStayRussian();
    void layoutStaysLeftToRight();
};

void TranslationTest::contextMenuSpeaksTheUserLanguage()
{
    struct Expected {
        QLocale::Language language;
        QString copy;
        QString paste;
    };
    const Expected table[] = {
        {QLocale::Russian, QStringLiteral("&Копировать"), QStringLiteral("В&ставить")},
        {QLocale::English, QStringLiteral("&Copy"), QStringLiteral("&Paste")},
        {QLocale::Hebrew, QStringLiteral("הע&תק"), QStringLiteral("ה&דבק")},
    };
    const QLocale::Language language = QLocale::system().language();
    const Expected* expected = nullptr;
    for (const Expected& row : table)
        if (row.language == language)
            expected = &row;
    QVERIFY2(expected, qPrintable(QStringLiteral("run in %1, a locale with no expected texts").arg(QLocale::system().name())));

    StartedForm f;
    for (QLineEdit* box : {f.ui().Edit1, f.ui().Edit2}) {
        std::unique_ptr<QMenu> menu(box->createStandardContextMenu());
        QStringList texts;
        for (QAction* action : menu->actions())
            texts << action->text().section(QLatin1Char('\t'), 0, 0);
        QVERIFY2(texts.contains(expected->copy), qPrintable(texts.join(QLatin1Char('|'))));
        QVERIFY2(texts.contains(expected->paste), qPrintable(texts.join(QLatin1Char('|'))));
    }
}

void TranslationTest::ownCaptionsStayRussian()
{
    StartedForm f;
    QCOMPARE(f.form->windowTitle(), QStringLiteral("Треугольник"));
    QCOMPARE(f.ui().N1->title(), QStringLiteral("Треугольник"));
    QCOMPARE(f.ui().N2->text(), QStringLiteral("Нарисовать"));
    QCOMPARE(f.ui().Label1->text(), QStringLiteral("Периметр"));
    QCOMPARE(f.ui().Label3->text(), QStringLiteral("Задайте кординаты треугольника нажатием кнопок мыши"));
}

void TranslationTest::layoutStaysLeftToRight()
{
    StartedForm f;
    QVERIFY(QTest::qWaitForWindowExposed(f.form.get(), kWaitMs));
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    QCOMPARE(f.ui().Image1->geometry(), QRect(8, 8, 369, 369));
    QCOMPARE(f.ui().Edit1->geometry(), QRect(128, 408, 249, 21));
    QCOMPARE(f.ui().Label1->pos(), QPoint(40, 408));
}

QTEST_MAIN(TranslationTest)
#include "translation_test.moc"

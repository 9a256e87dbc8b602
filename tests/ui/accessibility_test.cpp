// SPDX-License-Identifier: MIT
// What a screen reader is told about each control.
#include "ui_test_support.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>

using namespace ui_test;

namespace {

QAccessibleInterface* Accessible(QObject* object)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    if (!iface)
        qFatal("no accessible interface for %s", qPrintable(object->objectName()));
    return iface;
}

bool Related(QObject* from, QObject* to, QAccessible::Relation relation)
{
    for (const auto& [iface, kind] : Accessible(from)->relations(relation))
        if (iface->object() == to && (kind & relation))
            return true;
    return false;
}

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void editBoxesAreLabelled_data();
    void editBoxesAreLabelled();
    void surfaceIsANamedCanvas();
    void menuItemsKeepTheirCaptions();
};

void AccessibilityTest::editBoxesAreLabelled_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("name");
    QTest::newRow("perimeter box") << "Edit1" << "Label1" << "Периметр";
    QTest::newRow("area box") << "Edit2" << "Label2" << "Площадь";
}

void AccessibilityTest::editBoxesAreLabelled()
{
    QFETCH(QString, edit);
    QFETCH(QString, label);
    QFETCH(QString, name);
    StartedForm f;
    auto* box = f.form->findChild<QLineEdit*>(edit);
    auto* caption = f.form->findChild<QLabel*>(label);
    QCOMPARE(caption->buddy(), box);
    QAccessibleInterface* iface = Accessible(box);
    QCOMPARE(iface->role(), QAccessible::EditableText);
    QCOMPARE(iface->text(QAccessible::Name), name);
    QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("0"));
    // Seen from the box, the caption is its label; seen from the caption, the box is labelled by it.
    QVERIFY(Related(box, caption, QAccessible::Label));
    QVERIFY(Related(caption, box, QAccessible::Labelled));
    QCOMPARE(Accessible(caption)->role(), QAccessible::StaticText);
    // A buddy without a mnemonic adds no shortcut.
    QVERIFY(!caption->text().contains(QLatin1Char('&')));
}

void AccessibilityTest::surfaceIsANamedCanvas()
{
    StartedForm f;
    QAccessibleInterface* iface = Accessible(f.ui().Image1);
    QCOMPARE(iface->role(), QAccessible::Canvas);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Поле рисования"));
    // The instruction line, then how the keys set vertices: no new text on the form.
    const QString description = iface->text(QAccessible::Description);
    QVERIFY(description.startsWith(f.ui().Label3->text() + QStringLiteral(". С клавиатуры: ")));
    for (const char* key : {"стрелки", "Shift", "1, 2 и 3", "Enter", "пробел"})
        QVERIFY2(description.contains(QString::fromUtf8(key)), key);
    // Its one child is the keyboard's cursor, a pixel named "x,y".
    QCOMPARE(iface->childCount(), 1);
    QCOMPARE(iface->child(0)->text(QAccessible::Name), QStringLiteral("184,184"));
    QCOMPARE(iface->indexOfChild(iface->child(0)), 0);
}

void AccessibilityTest::menuItemsKeepTheirCaptions()
{
    StartedForm f;
    QAccessibleInterface* bar = Accessible(f.form->menuBar());
    QCOMPARE(bar->role(), QAccessible::MenuBar);
    QCOMPARE(bar->childCount(), 1);
    QCOMPARE(bar->child(0)->text(QAccessible::Name), QStringLiteral("Треугольник"));
    QAccessibleInterface* menu = Accessible(f.ui().N1);
    const QStringList captions{"Нарисовать", "Площадь", "Периметр", "Очистить"};
    QCOMPARE(menu->childCount(), captions.size());
    for (int i = 0; i < captions.size(); ++i) {
        QCOMPARE(menu->child(i)->role(), QAccessible::MenuItem);
        QCOMPARE(menu->child(i)->text(QAccessible::Name), captions[i]);
        QVERIFY(menu->child(i)->text(QAccessible::Accelerator).isEmpty());
    }
}

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"

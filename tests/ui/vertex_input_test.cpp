// SPDX-License-Identifier: MIT
// The one rule by which every input sets vertices, run over the table that the page's
// rule is tested against too.
#include "vertex_input.h"

#include <QFile>
#include <QTest>

using Key = VertexInput::Key;

class VertexInputTest : public QObject {
    Q_OBJECT

private slots:
    void table_data();
    void table();
};

void VertexInputTest::table_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("sets");
    QTest::addColumn<QString>("cursor");
    QFile file(QStringLiteral(TEST_DATA_DIR "/vertex_input.tsv"));
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    int rows = 0;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList fields = line.split(QLatin1Char('\t'));
        QCOMPARE(fields.size(), 4);
        QTest::newRow(qPrintable(fields[0])) << fields[1].split(QStringLiteral("; ")) << fields[2] << fields[3];
        ++rows;
    }
    QVERIFY(rows > 10);
}

void VertexInputTest::table()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, sets);
    QFETCH(QString, cursor);
    static const QHash<QString, Key> kKeys{{"left", Key::Left}, {"right", Key::Right}, {"up", Key::Up}, {"down", Key::Down},
        {"1", Key::Vertex1}, {"2", Key::Vertex2}, {"3", Key::Vertex3}, {"next", Key::NextVertex}};
    VertexInput input;
    QStringList got;
    for (const QString& step : steps) {
        const QStringList words = step.split(QLatin1Char(' '));
        std::optional<VertexInput::Set> set;
        if (words[0] == QLatin1String("mouse"))
            set = input.MousePress(words[1].toInt(), words[2].toDouble(), words[3].toDouble());
        else if (words[0] == QLatin1String("contact"))
            set = input.Contact(words[1].toDouble(), words[2].toDouble());
        else if (words[0] == QLatin1String("key"))
            set = input.KeyPress(kKeys.value(words[1]), words.size() > 2 && words[2] == QLatin1String("shift"));
        else if (words[0] == QLatin1String("point"))
            input.PointAt(words[1].toDouble(), words[2].toDouble());
        else
            QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
        if (set)
            got << QStringLiteral("%1 %2,%3").arg(set->vertex()).arg(set->at.x).arg(set->at.y);
    }
    QCOMPARE(got.isEmpty() ? QStringLiteral("-") : got.join(QStringLiteral("; ")), sets);
    QCOMPARE(QStringLiteral("%1,%2").arg(input.cursor().x).arg(input.cursor().y), cursor);
}

QTEST_GUILESS_MAIN(VertexInputTest)
#include "vertex_input_test.moc"

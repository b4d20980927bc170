#include "TPanelCommand.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QTest>

using Program = TPanelCommand::TProgram;

// The panels' movies against the command table: every command a movie can
// send is a row of the table for its program, sent by that row's control,
// and every row is sent.
class TstPanelCommand : public QObject {
    Q_OBJECT
private slots:
    void moviesSendTheTable_data();
    void moviesSendTheTable();
    void codesAreDistinctWithinAProgram();
};

namespace {

// One command a movie can send: "code sender", the sender being the
// instance whose press (or release, roll-over) sends it, or "_root" for a
// frame of the root timeline. Problems: commands not in canonical form.
struct TSent {
    QSet<QString> Commands;
    QStringList Problems;
    int StartCount = 0;
};

void Collect(const QJsonArray& actions, const QString& sender, TSent& sent) {
    for (const QJsonValue& v : actions) {
        const QJsonArray action = v.toArray();
        if (action.at(0).toString() != QLatin1String("fscommand")) continue;
        const QString command = action.at(1).toString();
        bool ok = false;
        const int code = command.toInt(&ok);
        // The code in plain decimal digits, and args (when given) the same.
        if (!ok || QString::number(code) != command ||
            (action.size() > 2 && action.at(2).toString() != command))
            sent.Problems << QStringLiteral("%1 sends \"%2\"").arg(sender, command);
        sent.Commands << QStringLiteral("%1 %2").arg(code).arg(sender);
        if (code == TPanelCommand::Start) ++sent.StartCount;
    }
}

// A layer's own event actions replace its button symbol's; clips are walked
// into, as the player places them.
void Walk(const QJsonObject& timeline, const QString& owner, const QJsonObject& symbols,
          TSent& sent) {
    const QJsonObject frames = timeline.value("actions").toObject();
    for (auto it = frames.begin(); it != frames.end(); ++it)
        Collect(it.value().toArray(), owner, sent);
    for (const QJsonValue& v : timeline.value("layers").toArray()) {
        const QJsonObject layer = v.toObject();
        const QJsonObject symbol = symbols.value(layer.value("symbol").toString()).toObject();
        const QString name = layer.value("name").toString(QStringLiteral("(unnamed)"));
        if (symbol.contains("button"))
            for (const char* event : {"press", "release", "rollOver"})
                Collect(layer.contains(event) ? layer.value(event).toArray()
                                              : symbol.value(event).toArray(),
                        name, sent);
        if (symbol.contains("clip")) Walk(symbol.value("clip").toObject(), name, symbols, sent);
    }
}

} // namespace

void TstPanelCommand::moviesSendTheTable_data() {
    QTest::addColumn<QString>("movie");
    QTest::addColumn<int>("program");
    QTest::newRow("Vivido") << ":/panels/vivido/movie.json" << int(TPanelCommand::Vivido);
    QTest::newRow("Tangram") << ":/panels/tangram/movie.json" << int(TPanelCommand::Tangram);
}

void TstPanelCommand::moviesSendTheTable() {
    QFETCH(QString, movie);
    QFETCH(int, program);
    QFile file(movie);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(movie));
    const QJsonObject doc = QJsonDocument::fromJson(file.readAll()).object();
    QVERIFY(!doc.isEmpty());
    TSent sent;
    Walk(doc.value("timeline").toObject(), QStringLiteral("_root"), doc.value("symbols").toObject(),
         sent);
    QVERIFY2(sent.Problems.isEmpty(), qPrintable(sent.Problems.join('\n')));
    QSet<QString> table;
    for (const TPanelCommand::TEntry& e : TPanelCommand::Table)
        if (e.Program & program) table << QStringLiteral("%1 %2").arg(e.Code).arg(e.Sender);
    QStringList unknown = (sent.Commands - table).values(),
                unsent = (table - sent.Commands).values();
    unknown.sort(), unsent.sort();
    QVERIFY2(unknown.isEmpty(), qPrintable("not in the table: " + unknown.join(", ")));
    QVERIFY2(unsent.isEmpty(), qPrintable("never sent: " + unsent.join(", ")));
    QCOMPARE(sent.StartCount, 1); // once, at the end of the intro
}

// One code, one meaning within a program (several senders may share it).
void TstPanelCommand::codesAreDistinctWithinAProgram() {
    for (Program p : {TPanelCommand::Vivido, TPanelCommand::Tangram}) {
        QHash<int, QString> names;
        for (const TPanelCommand::TEntry& e : TPanelCommand::Table) {
            if (!(e.Program & p)) continue;
            QVERIFY2(names.value(e.Code, e.Name) == QLatin1String(e.Name),
                     qPrintable(QStringLiteral("code %1").arg(e.Code)));
            names.insert(e.Code, e.Name);
            QVERIFY(TPanelCommand::Sends(p, e.Code));
        }
        QVERIFY(!TPanelCommand::Sends(p, 0));
    }
}

QTEST_APPLESS_MAIN(TstPanelCommand)
#include "tst_panelcommand.moc"

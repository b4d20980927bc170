/*
 * Opens the help window on different topic strings and checks what a reader would see: its labels,
 * the figure picture, the way from the contents to a topic, and closing. Widgets are found by
 * object name (sheet, topic1, close), so renaming one breaks these tests. The words of the steps
 * are checked straight from the pages, without a window.
 */
#include "THelpTopics.h"
#include "THelpWindow.h"
#include "TestMain.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace {

QStringList Texts(const QWidget& w) {
    QStringList texts;
    for (const QLabel* l : w.findChildren<QLabel*>())
        texts << l->text();
    return texts;
}

} // namespace

class TstHelp : public QObject {
    Q_OBJECT
private slots:
    void topics_data() {
        QTest::addColumn<QString>("topic");
        QTest::addColumn<QString>("title");
        QTest::newRow("colouring") << "2"
                                   << "Vivido Kitabı ile boyama";
        QTest::newRow("tangram") << "8"
                                 << "Tangram nasıl oynanır?";
        // An empty topic, an unknown number and plain garbage must all end on the same title.
        QTest::newRow("none") << ""
                              << "Yardım";
        QTest::newRow("unknown") << "99"
                                 << "Yardım";
        QTest::newRow("garbage") << "--x; rm"
                                 << "Yardım";
    }
    void topics() {
        QFETCH(QString, topic);
        QFETCH(QString, title);
        THelpWindow w(topic);
        // value(0) gives an empty string when there are no labels, so the comparison fails instead
        // of reading past the list.
        QCOMPARE(Texts(w).value(0), title);
    }
    void everyStepHasWords() {
        for (const char* topic : {"2", "8", ""}) {
            const THelpPage page = THelpTopics::Page(topic);
            QVERIFY(!page.Steps.isEmpty());
            for (const THelpStep& s : page.Steps)
                QVERIFY(!s.Heading.isEmpty() && !s.Text.isEmpty());
        }
    }
    // The Tangram page ends with the figure book, every figure with its name.
    void tangramPageShowsTheFigureBook() {
        THelpWindow w("8");
        auto* sheet = w.findChild<QLabel*>("sheet");
        QVERIFY(sheet);
        QVERIFY(!sheet->pixmap().isNull());
        QVERIFY(sheet->pixmap().width() <= 960);
        QVERIFY(!THelpWindow("2").findChild<QLabel*>("sheet"));
    }
    void contentsLeadsToTopic() {
        THelpWindow w("");
        w.show();
        // The number in the button's name is not the topic: topic1 leads to 8.
        auto* tangram = w.findChild<QPushButton*>("topic1");
        QVERIFY(tangram);
        QTest::mouseClick(tangram, Qt::LeftButton);
        QCOMPARE(w.Topic(), QString("8"));
        QVERIFY(Texts(w).contains("Tangram nasıl oynanır?"));
    }
    void escapeAndButtonClose() {
        QPointer<THelpWindow> a = new THelpWindow("2");
        a->setAttribute(Qt::WA_DeleteOnClose);
        a->show();
        QTest::keyClick(a, Qt::Key_Escape);
        // WA_DeleteOnClose deletes through the event loop, so the pointer clears only once events
        // run; an immediate check would come too early.
        QTRY_VERIFY(a.isNull());
        THelpWindow b("8");
        b.show();
        QTest::mouseClick(b.findChild<QPushButton*>("close"), Qt::LeftButton);
        QVERIFY(!b.isVisible());
    }
};

PLATFORM_TEST_MAIN(TstHelp)
#include "tst_help.moc"

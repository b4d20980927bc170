// 100,000 random events through Vivido's real window and panel: presses and
// moves over the panel, presses on the page with every button, commands,
// frames. After every event the book stays within its invariants and no error
// box has appeared.
#include "TFrmMain.h"
#include "TImage.h"
#include "TPanel.h"
#include "TSoakRig.h"

#include <QPointer>

class TstSoakVivido : public QObject {
    Q_OBJECT
private slots:
    void randomEvents() {
        TSoakRig rig;
        rig.Install();
        QPointer<vivido::TFrmMain> form = TForm::Create<vivido::TFrmMain>();
        int printed = 0; // never on a real printer
        form->PrintPicture = [&](const QImage&) {
            ++printed;
            return TPagePrinter::TResult{true, {}};
        };
        // With the clock stopped, the panel's frames come from StepFrames here and in Event, so
        // the seed decides when they fall between the other events.
        form->Swf->SetClockRunning(false);
        form->show();
        form->Swf->StepFrames(29);
        QCOMPARE(form->PageNo(), 1);
        for (int i = 0; i < rig.Events; ++i) {
            Event(rig, form);
            // The QPointer turns null once the window is destroyed, so this check has to come
            // before those that reach through form.
            QVERIFY2(!form.isNull(), qPrintable(QString("event %1 closed the window").arg(i)));
            QVERIFY2(form->PageNo() >= 1 && form->PageNo() <= vivido::TFrmMain::PageCount,
                     qPrintable(QString("event %1: page %2").arg(i).arg(form->PageNo())));
            QVERIFY2(form->Image1->Bitmap().size() == form->Image1->size(),
                     qPrintable(QString("event %1: bitmap size").arg(i)));
            QVERIFY2(rig.Errors.Messages.isEmpty(), qPrintable(rig.Errors.Messages.join('|')));
        }
        // The rig records the file name and arguments of each program start. An empty list passes
        // too, as a run need not start anything.
        for (const QString& s : rig.Started)
            QCOMPARE(s, QString("Dadude.exe 2"));
        // At least one event must have reached the printing hook. With VT_SOAK_EVENTS at 0 the
        // loop does not run and this fails.
        QVERIFY(printed > 0);
        delete form;
    }

private:
    // One number from 0 to 99 picks the event, and the limits add up: 40% page presses, 25% panel
    // presses, 15% moves, 12% commands, 8% frames. A 70 is past 40 and 65 but below 80, so it
    // moves the mouse.
    void Event(TSoakRig& rig, vivido::TFrmMain* form) {
        TShockwaveFlash* swf = form->Swf;
        const int kind = rig.Below(100);
        if (kind < 40) {
            const QPoint p(rig.Below(form->Image1->width()), rig.Below(form->Image1->height()));
            if (rig.Chance(10))
                QTest::mouseDClick(form->Image1, rig.AnyButton(), {}, p);
            else
                QTest::mouseClick(form->Image1, rig.AnyButton(), {}, p);
        } else if (kind < 65) {
            QTest::mouseClick(swf, rig.AnyButton(), {}, swf->WidgetPoint(rig.AnyStagePoint()));
        } else if (kind < 80) {
            QTest::mouseMove(swf, swf->WidgetPoint(rig.AnyStagePoint()));
        } else if (kind < 92) {
            const QString c = rig.AnyCommand();
            emit swf->FSCommand(c, rig.Chance(50) ? c : QString());
        } else {
            swf->StepFrames(1 + rig.Below(5));
        }
    }
};

PLATFORM_TEST_MAIN(TstSoakVivido)
#include "tst_soak_vivido.moc"

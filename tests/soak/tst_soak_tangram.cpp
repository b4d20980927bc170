// 100,000 random events through Tangram's real window and panel: presses and
// moves on the board with every button, keys with every modifier, presses and
// moves over the panel, commands, frames. After every event the board stays
// within its invariants and no error box has appeared.
#include "Puzzle.h"
#include "TFrmMain.h"
#include "TSoakRig.h"

#include <QPointer>

class TstSoakTangram : public QObject {
    Q_OBJECT
private slots:
    void randomEvents() {
        TSoakRig rig;
        rig.Install();
        TSystem::Hooks().MessageBeep = [](unsigned) {};
        QPointer<tangram::TFrmMain> form = TForm::Create<tangram::TFrmMain>();
        form->Swf->SetClockRunning(false);
        form->show();
        form->Swf->StepFrames(69);
        QVERIFY(form->Board);
        for (int i = 0; i < rig.Events; ++i) {
            Event(rig, form);
            QVERIFY2(!form.isNull(), qPrintable(QString("event %1 closed the window").arg(i)));
            const QString fault = Check(*form->Board);
            QVERIFY2(fault.isEmpty(), qPrintable(QString("event %1: %2").arg(i).arg(fault)));
            QVERIFY2(rig.Errors.Messages.isEmpty(), qPrintable(rig.Errors.Messages.join('|')));
        }
        for (const QString& s : rig.Started)
            QCOMPARE(s, QString("Dadude.exe 8"));
        delete form;
    }

private:
    static QString Check(const TTangram& b) {
        if (b.Selected < -1 || b.Selected >= b.PieceCount) return "Selected out of range";
        if (b.FigureIndex < 0 || b.FigureIndex >= b.FigureCount) return "FigureIndex out of range";
        if (int(b.Pieces.size()) != b.PieceCount || int(b.HomePieces.size()) != b.PieceCount)
            return "piece lists";
        if (qAbs(b.PlacedCount) > b.PieceCount) return "PlacedCount out of range";
        for (const auto* list : {&b.Pieces, &b.HomePieces, &b.Targets})
            for (const TPiece& p : *list)
                if (p.PointCount < 1 || p.PointCount > TPiece::MaxPoints) return "corner count";
        return {};
    }

    void Event(TSoakRig& rig, tangram::TFrmMain* form) {
        TTangram* board = form->Board;
        TShockwaveFlash* swf = form->Swf;
        const int kind = rig.Below(100);
        const QPoint onBoard(rig.Below(board->width()), rig.Below(board->height()));
        if (kind < 30) {
            QTest::mouseClick(board, rig.AnyButton(), {}, onBoard);
        } else if (kind < 55) {
            QTest::mouseMove(board, onBoard);
        } else if (kind < 65) {
            static const Qt::Key keys[] = {Qt::Key_F,  Qt::Key_T, Qt::Key_G,     Qt::Key_A,
                                           Qt::Key_F5, Qt::Key_6, Qt::Key_Space, Qt::Key_Escape};
            const Qt::KeyboardModifiers mods = Qt::KeyboardModifiers(rig.Below(8) << 25);
            QTest::keyClick(rig.Chance(50) ? static_cast<QWidget*>(form) : board,
                            keys[rig.Below(int(std::size(keys)))], mods);
        } else if (kind < 80) {
            QTest::mouseClick(swf, rig.AnyButton(), {}, swf->WidgetPoint(rig.AnyStagePoint()));
        } else if (kind < 85) {
            QTest::mouseMove(swf, swf->WidgetPoint(rig.AnyStagePoint()));
        } else if (kind < 95) {
            const QString c = rig.AnyCommand();
            emit swf->FSCommand(c, rig.Chance(50) ? c : QString());
        } else {
            swf->StepFrames(1 + rig.Below(5));
        }
    }
};

PLATFORM_TEST_MAIN(TstSoakTangram)
#include "tst_soak_tangram.moc"

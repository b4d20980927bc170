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
        int offset = 0;
        for (int i = 0; i < rig.Events; ++i) {
            Event(rig, form);
            QVERIFY2(!form.isNull(), qPrintable(QString("event %1 closed the window").arg(i)));
            const QString fault = Check(*form->Board, offset);
            QVERIFY2(fault.isEmpty(), qPrintable(QString("event %1: %2").arg(i).arg(fault)));
            QVERIFY2(rig.Errors.Messages.isEmpty(), qPrintable(rig.Errors.Messages.join('|')));
        }
        for (const QString& s : rig.Started)
            QCOMPARE(s, QString("Dadude.exe 8"));
        delete form;
    }

private:
    // Pieces lying on the board, the selected one aside: it is carried, also when the
    // solution shown has just laid it on the board.
    static int OnBoard(const TTangram& b) {
        int n = 0;
        for (int i = 0; i < int(b.Pieces.size()); ++i)
            n += i != b.Selected && b.Pieces[i].ScreenPivot.X < b.TrayLeft;
        return n;
    }

    // The placed count follows the pieces on the board one for one: each pick-up from the
    // board takes one off, each accepted drop adds one. Only a reset (all home, the count 0)
    // or the solution shown (the count 0, the pieces on the board) moves it off the pieces,
    // by `offset`, which stays until the next.
    static QString Check(const TTangram& b, int& offset) {
        if (b.Selected < -1 || b.Selected >= b.PieceCount) return "Selected out of range";
        if (b.FigureIndex < 0 || b.FigureIndex >= b.FigureCount) return "FigureIndex out of range";
        if (int(b.Pieces.size()) != b.PieceCount || int(b.HomePieces.size()) != b.PieceCount)
            return "piece lists";
        const int now = b.PlacedCount - OnBoard(b);
        if (now != offset && b.PlacedCount != 0)
            return QString("PlacedCount %1 with %2 pieces on the board, off by %3, was %4")
                .arg(b.PlacedCount)
                .arg(OnBoard(b))
                .arg(now)
                .arg(offset);
        offset = now;
        if (offset > 0 || offset < -b.PieceCount) return "PlacedCount out of range";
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

/*
 * Checks the shipped tangram figures and their names against the figure book, and checks that the
 * tools doing the checking notice planted faults. The book is parsed into figures, the compiler
 * fits the home pieces to their corners, and the text written from the result must equal the
 * compiled-in resource byte for byte. The board then loads that resource itself, and the checker
 * goes through it at several panel sizes. Some tests alter the board's figures in place, so tests
 * that need a board make their own.
 */
#include "TestMain.h"

#include "EPlatformError.h"

#include "TFigureBook.h"
#include "TFigureChecker.h"
#include "TFigureCompiler.h"
#include "TFigureText.h"
#include "TFigureTool.h"
#include "TNamesText.h"
#include "TResourceStream.h"
#include "TSystem.h"
#include "TTangram.h"

#include <QList>
#include <QTest>
#include <QWidget>
#include <memory>

// The shipped figure book, read as the program reads it: the figures text
// compiled in as resource TANGRAM_TAN, loaded by the board itself.
class TestFigures : public QObject {
    Q_OBJECT

    // Every 97th of the 5040 drop orders and the last; the tool tries all.
    static constexpr int OrderStride = 97;

    QByteArray Shipped() const { return TResourceStream("tangram_tan", "TAN").Data(); }
    QList<QByteArray> Lines() const {
        QList<QByteArray> lines = Shipped().split('\n');
        // The text ends with a line end, so split() gives an empty last element; kept, it would
        // make 1044 lines of 1043.
        lines.removeLast();
        return lines;
    }

private slots:
    void init() {
        // Beeps are silenced anew before each test and data row, because cleanup() puts the
        // default hooks back after each.
        TSystem::Hooks().MessageBeep = [](unsigned) {};
    }
    void cleanup() { TSystem::RestoreDefaults(); }

    void textHasTheShippedForm() {
        QStringList problems;
        const std::vector<TFigureRows> figures = TFigureText::Read(Shipped(), 7, problems);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
        QCOMPARE(figures.size(), size_t(130));
        // 4 lines of head, 130 x 7 = 910 rows and 129 blank lines between the figures make 1043.
        QCOMPARE(Lines().size(), 1043);
        QCOMPARE(Lines().mid(0, 4), QList<QByteArray>({"100", "tangram_pcs", "130", ""}));
    }

    void tellingRows_data() {
        QTest::addColumn<int>("line");
        QTest::addColumn<QByteArray>("row");
        // Figure f's row for piece i is line 4 + 8 (f - 1) + i, counting from 1.
        QTest::newRow("figure 1, medium triangle")
            << 5 << QByteArray("    1    1   15   18    1    0");
        QTest::newRow("figure 112, medium triangle")
            << 4 + 8 * 111 + 1 << QByteArray("    1    1   31   22   -1    0");
        QTest::newRow("figure 129, large triangle 3")
            << 4 + 8 * 128 + 4 << QByteArray("    1    1   15   25   -7    1");
        QTest::newRow("last line: figure 130, square") << 1043 << Lines().value(1042);
    }
    void tellingRows() {
        QFETCH(int, line);
        QFETCH(QByteArray, row);
        QCOMPARE(Lines().value(line - 1), row);
        QCOMPARE(row.size(), TFigureText::RowWidth);
    }

    // The committed text is exactly what the book compiles to.
    void textMatchesItsBook() {
        TFigureTool tool;
        TFigureCompiler compiler(tool.HomePieces(), tool.Area());
        std::vector<TFigureRows> figures;
        for (const TBookFigure& f : TFigureBook::ReadWithLetters(FIGURE_BOOK))
            figures.push_back(compiler.Compile(f));
        // Bytes are compared, so a change in order, spacing or line ends counts as a difference as
        // well as a moved piece.
        QCOMPARE(TFigureText::Write(figures), Shipped());
    }

    // The names the program shows, compiled in as resource TANGRAM_NAMES: one
    // line per figure of the book, in its order and group, with its Turkish name.
    void namesTextMatchesItsBook() {
        QVERIFY(!TResourceStream::Find("TANGRAM_NAMES", "TXT").isEmpty());
        const QByteArray shipped = TResourceStream("TANGRAM_NAMES", "TXT").Data();
        QStringList problems;
        const std::vector<TFigureName> names = TNamesText::Read(shipped, problems);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
        const std::vector<TBookFigure> book = TFigureBook::ReadWithLetters(FIGURE_BOOK);
        QCOMPARE(names.size(), size_t(130));
        // The sizes are compared first, as the loop indexes both lists by the same number.
        QCOMPARE(book.size(), names.size());
        for (size_t f = 0; f < book.size(); ++f) {
            QCOMPARE(names[f].Group, book[f].Group);
            QCOMPARE(names[f].Name, book[f].TurkishName);
        }
        // The loop points at the figure that differs; this last check covers the exact form of the
        // text as well.
        QCOMPARE(shipped, TNamesText::Write(book));
    }

    void namesTextFaultsAreFound_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("problem");
        // Kedi stands in two groups here, which is allowed; only a repeat within one group is a
        // fault, as in the last row.
        QTest::newRow("sound") << QByteArray("animals\tKedi\nanimals\tKuğu\nthings\tKedi\n")
                               << QString();
        QTest::newRow("CR LF") << QByteArray("animals\tKedi\r\n") << "CR characters";
        QTest::newRow("no last line end") << QByteArray("animals\tKedi") << "no line end";
        // 0xF0 opens a four-byte UTF-8 sequence, which the letter u cannot continue.
        QTest::newRow("Latin-1, not UTF-8") << QByteArray("animals\tKu\xf0u\n") << "not UTF-8";
        QTest::newRow("blank for the tab") << QByteArray("animals Kedi\n") << "line 1: not GROUP";
        QTest::newRow("two tabs") << QByteArray("animals\tKedi\tcat\n") << "line 1: not GROUP";
        QTest::newRow("unknown group") << QByteArray("toys\tTop\n") << "unknown group";
        QTest::newRow("empty name") << QByteArray("animals\t\n") << "line 1: the name is empty";
        QTest::newRow("name padded") << QByteArray("animals\t Kedi\n") << "blanks around";
        QTest::newRow("twice in a group")
            << QByteArray("animals\tKedi\nthings\tEv\nanimals\tKedi\n")
            << "line 3: \"Kedi\" twice in group animals";
    }
    void namesTextFaultsAreFound() {
        QFETCH(QByteArray, text);
        QFETCH(QString, problem);
        QStringList problems;
        TNamesText::Read(text, problems);
        // An empty expectation means that no problem may be found; otherwise a fragment is enough,
        // so further problems do not disturb the row.
        if (problem.isEmpty())
            QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
        else
            QVERIFY2(problems.join('\n').contains(problem), qPrintable(problems.join('\n')));
    }

    void everyFigureIsSound_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        for (const auto& size : TFigureTool::BoardSizes)
            QTest::addRow("%dx%d", size[0], size[1]) << size[0] << size[1];
    }
    void everyFigureIsSound() {
        QFETCH(int, width);
        QFETCH(int, height);
        QWidget panel;
        panel.resize(width, height);
        TTangram* board = new TTangram(&panel);
        QCOMPARE(board->FigureCount, 130);
        TFigureChecker checker(*board);
        QStringList problems;
        std::vector<TSilhouette> shapes;
        QStringList names;
        for (int f = 0; f < board->FigureCount; ++f) {
            // Problems are gathered over the figures, so one run reports them together. Only a
            // sample of drop orders is tried.
            for (const QString& p : checker.CheckFigure(f, OrderStride))
                problems << QStringLiteral("figure %1: %2").arg(f + 1).arg(p);
            // Silhouette() takes no figure number and reads what the board has set up, so it must
            // follow the check of the same figure.
            shapes.push_back(checker.Silhouette());
            names << QString::number(f + 1);
        }
        problems << TFigureChecker::CheckDistinct(shapes, names);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    }

    // The checker itself finds the faults it is there for.
    void checkerFindsFaults_data() {
        QTest::addColumn<int>("piece");
        QTest::addColumn<int>("dx");
        QTest::addColumn<int>("dy");
        QTest::addColumn<QString>("problem");
        // Pieces count from 0, so 6 is the seventh, the square; the shifts are in the units of X
        // and Y.
        QTest::newRow("square moved onto a large triangle") << 6 << 4 << 0 << "overlap";
        QTest::newRow("square moved far off") << 6 << 0 << 30 << "not joined";
        QTest::newRow("square moved into the tray") << 6 << 30 << 0 << "leaves the play area";
    }
    void checkerFindsFaults() {
        QFETCH(int, piece);
        QFETCH(int, dx);
        QFETCH(int, dy);
        QFETCH(QString, problem);
        QWidget panel;
        panel.resize(500, 375);
        TTangram* board = new TTangram(&panel);
        // The reference changes the board's own figure, the second one, before the checker looks
        // at it.
        TFigPiece& item = board->Figures[1].Items[piece];
        item.X += dx;
        item.Y += dy;
        TFigureChecker checker(*board);
        const QStringList problems = checker.CheckFigure(1, OrderStride);
        QVERIFY2(problems.join('\n').contains(problem), qPrintable(problems.join('\n')));
    }

    void checkerFindsAlikeFigures() {
        QWidget panel;
        panel.resize(500, 375);
        TTangram* board = new TTangram(&panel);
        // Figure 2 shifted by a grid unit is still figure 2.
        board->Figures[2].Items = board->Figures[1].Items;
        for (TFigPiece& item : board->Figures[2].Items)
            ++item.X;
        TFigureChecker checker(*board);
        std::vector<TSilhouette> shapes;
        // Figure 1 goes along unchanged and must not be reported, which shows that different
        // outlines are told apart.
        for (int f = 0; f < 3; ++f) {
            // SetupFigure() must follow the new index and come before Silhouette(), which reads
            // the board as it stands.
            board->FigureIndex = f;
            board->SetupFigure();
            shapes.push_back(checker.Silhouette());
        }
        const QStringList problems = TFigureChecker::CheckDistinct(shapes, {"1", "2", "3"});
        QCOMPARE(problems, QStringList({"figures 2 (2) and 3 (3) are alike"}));
    }

    void bookErrorsNameTheLine_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        const QString head = "figure Box\n tr Kutu\n group shapes\n family D\n";
        QTest::newRow("unknown word") << head + " wheel 0,0 1,1 0,1\n"
                                      << "x line 5: unknown word \"wheel\"";
        QTest::newRow("piece before figure") << " medium 0,0 2,0 0,2\n"
                                             << "x line 1: \"medium\" before the first figure";
        // That a piece is missing shows only at the figure's end, so the message names the line
        // where the figure starts.
        QTest::newRow("missing piece") << head << "x line 1: Box lacks the medium";
        QTest::newRow("bad family") << "figure Box\n family Q\n"
                                    << "x line 2: family must be D or S";
        QTest::newRow("corner not a number") << head + " medium 0,0 2,a 0,2\n"
                                             << "x line 5: medium needs 3 or 4 corners written x,y";
        const QString pieces = " medium 0,0 2,0 0,2\n small1 0,0 2,0 1,1\n small2 0,0 2,0 1,1\n"
                               " large1 0,0 4,0 2,2\n large2 0,0 4,0 2,2\n"
                               " parallelogram 0,0 2,0 3,1 1,1\n square 1,0 2,1 1,2 0,1\n";
        QTest::newRow("group out of book order")
            << "figure A\n tr A\n group things\n family D\n" + pieces +
                   "figure B\n tr B\n group shapes\n family D\n" + pieces
            << "x line 12: group shapes out of book order";
        QTest::newRow("piece placed twice") << head + pieces + " square 1,0 2,1 1,2 0,1\n"
                                            << "x line 12: square placed twice";
        // The pieces are complete, so the missing name is the only thing to report.
        QTest::newRow("no Turkish name") << "figure Box\n group shapes\n family D\n" + pieces
                                         << "x line 1: Box has no Turkish name";
        QTest::newRow("two Turkish names") << head + " tr Kutu\n"
                                           << "x line 5: Box has two Turkish names";
        // The # starts a comment, so nothing is left of the name.
        QTest::newRow("empty Turkish name") << "figure Box\n tr   # Kutu\n"
                                            << "x line 2: tr needs the Turkish name";
    }
    void bookErrorsNameTheLine() {
        QFETCH(QString, text);
        QFETCH(QString, message);
        try {
            TFigureBook::Parse(text, "x");
            // Reached only if Parse() accepts the text.
            QFAIL("no error");
        } catch (const EPlatformError& e) {
            QCOMPARE(e.Message, message);
        }
    }

    void cornersThatFitNoPieceAreRefused() {
        TFigureTool tool;
        TFigureCompiler compiler(tool.HomePieces(), tool.Area());
        std::vector<TBookFigure> book = TFigureBook::Read(FIGURE_BOOK);
        TBookFigure f = book[0];
        f.Pieces[0].Corners[0].first += 1; // the medium triangle no longer right-angled
        QVERIFY_THROWS_EXCEPTION(EPlatformError, compiler.Compile(f));
        // A fresh copy drops the moved corner, so only the forced turn can cause the second
        // refusal.
        f = book[0];
        f.Pieces[0].Forced = true; // a turn that gives other corners
        f.Pieces[0].Turn = 3;
        QVERIFY_THROWS_EXCEPTION(EPlatformError, compiler.Compile(f));
    }
};

PLATFORM_TEST_MAIN(TestFigures)
#include "tst_figures.moc"

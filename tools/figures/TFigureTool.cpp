/*
 * Runs the build, check and blind commands. Run picks the command from the arguments, and each
 * command makes its own TFigureTool, whose boards supply the home pieces, the play area and the
 * checks. Figures reach a board through Load, after which FigureIndex and SetupFigure choose the
 * one in place, so the order load, set the index, set up, read the silhouette matters. The exit
 * code is 0 for success, 1 when problems were found and 2 for wrong usage or an EPlatformError.
 */
#include "TFigureTool.h"

#include "EPlatformError.h"
#include "TContactSheet.h"
#include "TFigureBook.h"
#include "TFigureText.h"
#include "TNamesText.h"
#include "TSystem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <QWidget>
#include <algorithm>
#include <numeric>
#include <random>

namespace {

QTextStream& Out() {
    static QTextStream out(stdout);
    return out;
}

QTextStream& Err() {
    static QTextStream err(stderr);
    return err;
}

QString Option(const QStringList& Arguments, const QString& Name) {
    // The first occurrence counts, and the argument after it is taken as the value whatever it
    // looks like. A name in last place gives an empty string, the same as a missing option.
    const int at = Arguments.indexOf(Name);
    return at >= 0 && at + 1 < Arguments.size() ? Arguments[at + 1] : QString();
}

int StrideOption(const QStringList& Arguments) {
    // A missing option or a text that is not a number converts to 0, which max raises to 1, so all
    // orders are tried. Negative values end up there too.
    return std::max(1, Option(Arguments, "--stride").toInt());
}

void WriteFile(const QString& Path, const QByteArray& Data) {
    QFile file(Path);
    // The flush belongs to the test: QFile buffers writes, so a full disk may show only here, and
    // the destructor could not report it. The file is opened without the Text flag so that LF
    // stays LF on every platform.
    if (!file.open(QIODevice::WriteOnly) || file.write(Data) != Data.size() || !file.flush())
        throw EPlatformError(QStringLiteral("Cannot write %1").arg(Path));
}

void SaveImage(const QImage& Image, const QString& Path) {
    // No format is given, so Qt picks it from the suffix of Path; a suffix it cannot write ends in
    // this exception as well.
    if (!Image.save(Path)) throw EPlatformError(QStringLiteral("Cannot write %1").arg(Path));
}

} // namespace

TFigureTool::TFigureTool() {
    // A refused drop must not sound while thousands of orders are tried.
    TSystem::Hooks().MessageBeep = [](unsigned) {};
    for (const auto& size : BoardSizes) {
        auto panel = std::make_unique<QWidget>();
        panel->resize(size[0], size[1]);
        // The tool's own one-figure text: the board must load even when the
        // shipped figures text is broken or being rewritten.
        FBoards.push_back(new TTangram(panel.get(), QStringLiteral("figures_seed")));
        // Moving the unique_ptr leaves the widget at the same address, so the pointer given to the
        // board stays valid.
        FPanels.push_back(std::move(panel));
    }
}

TFigureTool::~TFigureTool() {
    TSystem::RestoreDefaults();
}

TPlayArea TFigureTool::Area() const {
    // Width and height are narrowed separately and may come from different boards: areas of 30 x
    // 25 and 32 x 24 leave 30 x 24.
    TPlayArea a{1e9, 1e9};
    for (TTangram* b : FBoards) {
        a.Width = std::min(a.Width, double(b->TrayLeft) / b->GridUnit);
        a.Height = std::min(a.Height, double(b->height()) / b->GridUnit);
    }
    return a;
}

// The reference leads into the first board, so it is good only as long as this tool; the compiler
// takes its own copy.
const std::vector<TPiece>& TFigureTool::HomePieces() const {
    return FBoards[0]->HomePieces;
}

void TFigureTool::Load(TTangram& Board, const std::vector<TFigureRows>& Figures) {
    Board.Figures.assign(Figures.size(), TFigpieces());
    for (size_t f = 0; f < Figures.size(); ++f) {
        Board.Figures[f].Items = Figures[f];
        // Rows read from a text carry colour 0, so the colour is set here for every row, wherever
        // it came from.
        for (TFigPiece& item : Board.Figures[f].Items)
            item.Color = TTangram::PieceColors[1];
    }
    Board.FigureCount = int32_t(Figures.size());
}

// Uses the first board alone and runs no checks, which is enough for the blind sheet. It replaces
// the figures on that board and leaves it on figure 0.
std::vector<TSilhouette> TFigureTool::Silhouettes(const std::vector<TFigureRows>& Figures) {
    TTangram& board = *FBoards[0];
    Load(board, Figures);
    TFigureChecker checker(board);
    std::vector<TSilhouette> shapes;
    for (size_t f = 0; f < Figures.size(); ++f) {
        board.FigureIndex = int32_t(f);
        board.SetupFigure();
        shapes.push_back(checker.Silhouette());
    }
    board.FigureIndex = 0;
    board.SetupFigure();
    return shapes;
}

QStringList TFigureTool::Check(const std::vector<TFigureRows>& Figures, const QStringList& Names,
                               int OrderStride, std::vector<TSilhouette>* Silhouettes) {
    QStringList problems;
    // A wrong number of figures is only noted; those present are still checked.
    if (int(Figures.size()) != FigureCount)
        problems << QStringLiteral("%1 figures; the program ships %2")
                        .arg(Figures.size())
                        .arg(FigureCount);
    std::vector<TSilhouette> shapes;
    for (TTangram* board : FBoards) {
        Load(*board, Figures);
        TFigureChecker checker(*board);
        for (size_t f = 0; f < Figures.size(); ++f) {
            // The same fault can be listed once for each board, which is why the message gives the
            // width. Names.value yields an empty name if the list is too short.
            for (const QString& p : checker.CheckFigure(int(f), OrderStride))
                problems << QStringLiteral("figure %1 (%2) on a board %3 wide: %4")
                                .arg(f + 1)
                                .arg(Names.value(int(f)))
                                .arg(board->width())
                                .arg(p);
            // Silhouettes are in grid units, so one board's set serves for the comparison and the
            // sheets. This must follow CheckFigure for the same f, because Silhouette takes no
            // index and reads the figure the board currently holds.
            if (board == FBoards[0]) shapes.push_back(checker.Silhouette());
        }
        board->FigureIndex = 0;
        board->SetupFigure();
    }
    problems << TFigureChecker::CheckDistinct(shapes, Names);
    if (Silhouettes) *Silhouettes = shapes;
    return problems;
}

std::vector<TFigureRows> TFigureTool::Compile(const std::vector<TBookFigure>& Book) const {
    TFigureCompiler compiler(HomePieces(), Area());
    std::vector<TFigureRows> figures;
    // A figure that does not compile throws out of the loop, so no partial list is returned and
    // Build stops before it writes anything.
    for (const TBookFigure& f : Book)
        figures.push_back(compiler.Compile(f));
    return figures;
}

int TFigureTool::Run(const QStringList& Arguments) {
    try {
        // Arguments[0] is the program and [1] the command, so five entries mean the command has
        // its three file names.
        if (Arguments.size() >= 5 && Arguments[1] == "build") return Build(Arguments);
        if (Arguments.size() >= 3 && Arguments[1] == "check") return CheckText(Arguments);
        if (Arguments.size() >= 5 && Arguments[1] == "blind") return Blind(Arguments);
        return Usage();
    } catch (const EPlatformError& e) {
        Err() << e.Message << "\n";
        return 2;
    }
}

int TFigureTool::Usage() {
    Err() << "usage: figurebook build BOOK TEXT SHEET [--stride N] [--names FILE]\n"
             "                       [--turkish-sheet FILE]\n"
             "       figurebook check TEXT [--stride N]\n"
             "       figurebook blind BOOK SHEET KEY [--seed N]\n"
             "build compiles the figure book (and letters.book beside it, when there is\n"
             "one) into the figures text and the names text (names.txt beside the text\n"
             "unless --names says otherwise), checks it and draws the contact sheet, and\n"
             "with --turkish-sheet one labelled with the Turkish names; check checks a\n"
             "figures text. --stride N tries every N-th of the 5040 drop orders (default:\n"
             "all). blind draws the silhouettes large, shuffled and numbered only, for a\n"
             "naming test, and writes the key (sheet number, book number, names) to KEY.\n";
    return 2;
}

int TFigureTool::Build(const QStringList& Arguments) {
    const std::vector<TBookFigure> book = TFigureBook::ReadWithLetters(Arguments[2]);
    TFigureTool tool;
    const std::vector<TFigureRows> figures = tool.Compile(book);
    QStringList names, turkish;
    for (const TBookFigure& f : book) {
        names << f.Name;
        turkish << f.TurkishName;
    }
    // Both texts are written before the check runs, so they and the sheet are there to look at
    // even when problems make the exit code 1.
    WriteFile(Arguments[3], TFigureText::Write(figures));
    const QString namesPath = Option(Arguments, "--names");
    // By default the names go beside the text: out/figures.txt gives out/names.txt.
    WriteFile(namesPath.isEmpty() ? QFileInfo(Arguments[3]).dir().filePath("names.txt") : namesPath,
              TNamesText::Write(book));
    std::vector<TSilhouette> shapes;
    const QStringList problems = tool.Check(figures, names, StrideOption(Arguments), &shapes);
    SaveImage(TContactSheet::Draw(shapes, names, tool.Area()), Arguments[4]);
    const QString turkishSheet = Option(Arguments, "--turkish-sheet");
    if (!turkishSheet.isEmpty())
        SaveImage(TContactSheet::Draw(shapes, turkish, tool.Area(), TContactSheet::Help),
                  turkishSheet);
    for (const QString& p : problems)
        Out() << p << "\n";
    Out() << figures.size() << " figures, " << problems.size() << " problems\n";
    return problems.isEmpty() ? 0 : 1;
}

int TFigureTool::CheckText(const QStringList& Arguments) {
    QFile file(Arguments[2]);
    if (!file.open(QIODevice::ReadOnly))
        throw EPlatformError(QStringLiteral("Cannot read %1").arg(Arguments[2]));
    TFigureTool tool;
    QStringList problems;
    const std::vector<TFigureRows> figures = TFigureText::Read(file.readAll(), 7, problems);
    QStringList names;
    // The text holds no names, so numbers stand in and a problem reads "figure 3 (#3) on a board
    // ...".
    for (size_t f = 0; f < figures.size(); ++f)
        names << QStringLiteral("#%1").arg(f + 1);
    problems << tool.Check(figures, names, StrideOption(Arguments));
    for (const QString& p : problems)
        Out() << p << "\n";
    Out() << figures.size() << " figures, " << problems.size() << " problems\n";
    return problems.isEmpty() ? 0 : 1;
}

// The sheet shows numbers only and its order comes from the seed, so that a
// viewer who names the silhouettes learns nothing from their place in the book.
int TFigureTool::Blind(const QStringList& Arguments) {
    const std::vector<TBookFigure> book = TFigureBook::ReadWithLetters(Arguments[2]);
    TFigureTool tool;
    const std::vector<TSilhouette> shapes = tool.Silhouettes(tool.Compile(book));
    std::vector<int> order(shapes.size());
    std::iota(order.begin(), order.end(), 0);
    const QString seed = Option(Arguments, "--seed");
    // A fixed default seed repeats the same sheet from run to run. The order that std::shuffle
    // makes from a seed is left to the standard library, so another library may give a different
    // sheet for the same seed.
    std::mt19937 random(seed.isEmpty() ? 23u : seed.toUInt());
    std::shuffle(order.begin(), order.end(), random);
    std::vector<TSilhouette> shuffled;
    QByteArray key = "sheet\tbook\tgroup\tname\tTurkish name\n";
    for (size_t k = 0; k < order.size(); ++k) {
        const TBookFigure& f = book[order[k]];
        shuffled.push_back(shapes[order[k]]);
        // Both numbers count from 1: if order[0] is 41, the first line pairs sheet number 1 with
        // book number 42. The three texts go into one arg call, so a percent sign in a name is not
        // taken for a placeholder.
        key += QStringLiteral("%1\t%2\t%3\t%4\t%5\n")
                   .arg(k + 1)
                   .arg(order[k] + 1)
                   .arg(f.Group, f.Name, f.TurkishName)
                   .toUtf8();
    }
    SaveImage(TContactSheet::Draw(shuffled, {}, tool.Area(), TContactSheet::Blind), Arguments[3]);
    WriteFile(Arguments[4], key);
    Out() << shuffled.size() << " figures shuffled\n";
    return 0;
}

#include "TFigureTool.h"

#include "EPlatformError.h"
#include "TContactSheet.h"
#include "TFigureBook.h"
#include "TFigureText.h"
#include "TSystem.h"

#include <QFile>
#include <QTextStream>
#include <QWidget>
#include <algorithm>

namespace {

QTextStream& Out() {
    static QTextStream out(stdout);
    return out;
}

QTextStream& Err() {
    static QTextStream err(stderr);
    return err;
}

int StrideOption(const QStringList& Arguments) {
    const int at = Arguments.indexOf("--stride");
    return at >= 0 && at + 1 < Arguments.size() ? std::max(1, Arguments[at + 1].toInt()) : 1;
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
        FPanels.push_back(std::move(panel));
    }
}

TFigureTool::~TFigureTool() {
    TSystem::RestoreDefaults();
}

TPlayArea TFigureTool::Area() const {
    TPlayArea a{1e9, 1e9};
    for (TTangram* b : FBoards) {
        a.Width = std::min(a.Width, double(b->TrayLeft) / b->GridUnit);
        a.Height = std::min(a.Height, double(b->height()) / b->GridUnit);
    }
    return a;
}

const std::vector<TPiece>& TFigureTool::HomePieces() const {
    return FBoards[0]->HomePieces;
}

QStringList TFigureTool::Check(const std::vector<TFigureRows>& Figures, const QStringList& Names,
                               int OrderStride, std::vector<TSilhouette>* Silhouettes) {
    QStringList problems;
    std::vector<TSilhouette> shapes;
    for (TTangram* board : FBoards) {
        board->Figures.assign(Figures.size(), TFigpieces());
        for (size_t f = 0; f < Figures.size(); ++f) {
            board->Figures[f].Items = Figures[f];
            for (TFigPiece& item : board->Figures[f].Items)
                item.Color = TTangram::PieceColors[1];
        }
        board->FigureCount = int32_t(Figures.size());
        TFigureChecker checker(*board);
        for (size_t f = 0; f < Figures.size(); ++f) {
            for (const QString& p : checker.CheckFigure(int(f), OrderStride))
                problems << QStringLiteral("figure %1 (%2) on a board %3 wide: %4")
                                .arg(f + 1)
                                .arg(Names.value(int(f)))
                                .arg(board->width())
                                .arg(p);
            if (board == FBoards[0]) shapes.push_back(checker.Silhouette());
        }
        board->FigureIndex = 0;
        board->SetupFigure();
    }
    problems << TFigureChecker::CheckDistinct(shapes, Names);
    if (Silhouettes) *Silhouettes = shapes;
    return problems;
}

int TFigureTool::Run(const QStringList& Arguments) {
    try {
        if (Arguments.size() >= 5 && Arguments[1] == "build") return Build(Arguments);
        if (Arguments.size() >= 3 && Arguments[1] == "check") return CheckText(Arguments);
        return Usage();
    } catch (const EPlatformError& e) {
        Err() << e.Message << "\n";
        return 2;
    }
}

int TFigureTool::Usage() {
    Err() << "usage: figures build BOOK TEXT SHEET [--stride N]\n"
             "       figures check TEXT [--stride N]\n"
             "build compiles the figure book into the figures text, checks it and draws the\n"
             "contact sheet; check checks a figures text. --stride N tries every N-th of\n"
             "the 5040 drop orders (default: all).\n";
    return 2;
}

int TFigureTool::Build(const QStringList& Arguments) {
    const std::vector<TBookFigure> book = TFigureBook::Read(Arguments[2]);
    TFigureTool tool;
    TFigureCompiler compiler(tool.HomePieces(), tool.Area());
    std::vector<TFigureRows> figures;
    QStringList names;
    for (const TBookFigure& f : book) {
        figures.push_back(compiler.Compile(f));
        names << f.Name;
    }
    QFile text(Arguments[3]);
    if (!text.open(QIODevice::WriteOnly) || text.write(TFigureText::Write(figures)) < 0)
        throw EPlatformError(QStringLiteral("Cannot write %1").arg(Arguments[3]));
    text.close();
    std::vector<TSilhouette> shapes;
    const QStringList problems = tool.Check(figures, names, StrideOption(Arguments), &shapes);
    if (!TContactSheet::Draw(shapes, names, tool.Area()).save(Arguments[4]))
        throw EPlatformError(QStringLiteral("Cannot write %1").arg(Arguments[4]));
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
    for (size_t f = 0; f < figures.size(); ++f)
        names << QStringLiteral("#%1").arg(f + 1);
    problems << tool.Check(figures, names, StrideOption(Arguments));
    for (const QString& p : problems)
        Out() << p << "\n";
    Out() << figures.size() << " figures, " << problems.size() << " problems\n";
    return problems.isEmpty() ? 0 : 1;
}

/*
 * Shows one help page in a scroll area, with a close button below it. The constructor makes this
 * frame once and Build fills FContent with the page of FTopic; ShowTopic changes FTopic and builds
 * again, so the frame outlives each page. On the contents page the rows are buttons whose clicks
 * lead back into ShowTopic. FContent has to exist before the first Build.
 */
#include "THelpWindow.h"

#include "THelpTopics.h"

#include <QFile>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// Without text interaction the label ignores mouse presses, so a press on the words of a contents
// row reaches the button around them.
QLabel* MakeLabel(const QString& text, int pixelSize, bool bold, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QFont font("Andika");
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    label->setFont(font);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    return label;
}

// Null for an empty path, a missing file or one that does not decode, so callers test the result
// before adding it. Pictures are only ever shrunk, in proportion: with a limit of 720, 1440 x 900
// becomes 720 x 450, while one 300 wide stays as it is.
QLabel* MakePicture(const QString& path, int maxWidth, QWidget* parent) {
    if (path.isEmpty() || !QFile::exists(path)) return nullptr;
    QPixmap pixmap(path);
    if (pixmap.isNull()) return nullptr;
    if (pixmap.width() > maxWidth)
        pixmap = pixmap.scaledToWidth(maxWidth, Qt::SmoothTransformation);
    auto* label = new QLabel(parent);
    label->setPixmap(pixmap);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

THelpWindow::THelpWindow(const QString& topic, QWidget* parent) : QWidget(parent), FTopic(topic) {
    setWindowTitle("Yardım");
    setStyleSheet(
        "THelpWindow, QScrollArea, QScrollArea > QWidget > QWidget { background: #FFF8E1; }"
        "QPushButton { background: #2E6FD8; color: white; border-radius: 14px;"
        " padding: 10px 28px; }"
        "QPushButton:hover { background: #4A8AF0; }"
        "QPushButton QLabel { color: white; background: transparent; }");
    auto* outer = new QVBoxLayout(this);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    outer->addWidget(scroll, 1);
    FContent = new QWidget;
    scroll->setWidget(FContent);
    auto* close = new QPushButton("Kapat", this);
    close->setFont(MakeLabel("", 28, true, this)->font());
    close->setObjectName("close");
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    outer->addWidget(close, 0, Qt::AlignRight);
    Build();
}

void THelpWindow::ShowTopic(const QString& topic) {
    FTopic = topic;
    Build();
}

void THelpWindow::Build() {
    // A widget takes no second layout while it has one, so the old one goes first; on the first
    // call it is null and nothing happens. Deleting a layout leaves its widgets alive, hence the
    // next line. That takes direct children only, because the labels inside a row are deleted with
    // the row.
    delete FContent->layout();
    qDeleteAll(FContent->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
    const THelpPage page = THelpTopics::Page(FTopic);
    auto* column = new QVBoxLayout(FContent);
    column->setContentsMargins(48, 32, 48, 32);
    column->setSpacing(20);
    column->addWidget(MakeLabel(page.Title, 48, true, FContent));
    column->addWidget(MakeLabel(page.Intro, 30, false, FContent));
    if (QLabel* picture = MakePicture(page.Picture, 720, FContent)) column->addWidget(picture);
    for (int i = 0; i < page.Steps.size(); ++i)
        column->addWidget(MakeStep(page.Steps[i], i));
    if (QLabel* sheet = MakePicture(page.Sheet, 960, FContent)) {
        sheet->setObjectName("sheet");
        column->addWidget(sheet);
    }
    // Takes up the spare height, so that a short page stays at the top.
    column->addStretch(1);
}

QWidget* THelpWindow::MakeStep(const THelpStep& step, int index) {
    const bool contents = THelpTopics::IsContents(FTopic);
    QWidget* row = contents ? new QPushButton(FContent) : new QWidget(FContent);
    auto* line = new QHBoxLayout(row);
    line->setSpacing(24);
    if (QLabel* picture = MakePicture(step.Picture, 160, row))
        line->addWidget(picture, 0, Qt::AlignTop);
    auto* words = new QVBoxLayout;
    words->addWidget(MakeLabel(step.Heading, 34, true, row));
    words->addWidget(MakeLabel(step.Text, 28, false, row));
    line->addLayout(words, 1);
    if (contents) {
        auto* button = static_cast<QPushButton*>(row);
        button->setObjectName(QString("topic%1").arg(index));
        // A push button reckons its size from its own text and icon, not from a layout inside it;
        // without this the row would be too low for its words.
        button->setMinimumHeight(line->sizeHint().height());
        const QString topic = index == 0 ? THelpTopics::Colouring : THelpTopics::Tangram;
        // The topic is captured by value, as the local is gone by the time of the click.
        connect(button, &QPushButton::clicked, this, [this, topic] { ShowTopic(topic); });
    }
    return row;
}

void THelpWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape)
        close();
    else
        QWidget::keyPressEvent(event);
}

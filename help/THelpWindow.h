#pragma once

#include <QString>
#include <QWidget>

class QVBoxLayout;

// The help window: one page in large type with its pictures, shown maximised,
// closed with its button or Escape. The contents page leads to the two topics.
class THelpWindow : public QWidget {
public:
    explicit THelpWindow(const QString& topic, QWidget* parent = nullptr);

    QString Topic() const { return FTopic; }
    void ShowTopic(const QString& topic);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Build();
    QWidget* MakeStep(const struct THelpStep& step, int index);

    QString FTopic;
    QWidget* FContent = nullptr;
};

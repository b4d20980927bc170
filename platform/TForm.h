#pragma once

#include "ControlTypes.h"

#include <QPointer>
#include <QWidget>

// A borderless form. With KeyPreview on, the form sees every key pressed in
// any of its controls before that control does; keys are never consumed.
class TForm : public QWidget {
public:
    explicit TForm(QWidget* parent = nullptr);
    ~TForm() override;

    void SetKeyPreview(bool on);
    bool KeyPreview() const { return FKeyPreview; }
    void Close() { close(); }

    // Builds the form and runs its create handler; an error raised there is
    // shown, the rest of the handler is skipped and the form is used as it is.
    template <class Form, class... Args> static Form* Create(Args&&... args) {
        auto* form = new Form(std::forward<Args>(args)...);
        form->RunFormCreate();
        return form;
    }

protected:
    virtual void FormCreate() {}
    virtual void FormKeyDown(int /*key*/, TShiftState /*shift*/) {}
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void RunFormCreate();

    bool FKeyPreview = false;
    const QEvent* FLastKey = nullptr;
    QPointer<QObject> FLastKeyReceiver;
    quint64 FLastKeyTime = 0;
};

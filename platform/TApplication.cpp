#include "TApplication.h"

#include "EPlatformError.h"

#include <QApplication>
#include <QMessageBox>

TApplication& TApplication::Instance() {
    static TApplication app;
    return app;
}

QString TApplication::WithFullStop(const QString& message) {
    if (!message.isEmpty() && message.back() > QChar('.')) return message + '.';
    return message;
}

void TApplication::ShowError(const QString& message) {
    const QString text = WithFullStop(message);
    if (FErrorBox) {
        FErrorBox(Title, text);
        return;
    }
    QMessageBox box(QMessageBox::Critical, Title, text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

void TApplication::HandleException(const std::exception& error) {
    if (const auto* platform = dynamic_cast<const EPlatformError*>(&error))
        ShowError(platform->Message);
    else
        ShowError(QString::fromLocal8Bit(error.what()));
}

bool TApplication::Guard(const std::function<void()>& work) {
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        HandleException(error);
    } catch (...) {
        ShowError(QStringLiteral("Unknown error"));
    }
    return false;
}

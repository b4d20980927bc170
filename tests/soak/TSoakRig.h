#pragma once

#include "StrToInt.h"
#include "TMainForm.h"
#include "TShockwaveFlash.h"
#include "TSystem.h"
#include "TestMain.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTest>
#include <cstdlib>

// Random but seeded input for a soak run: the number of events comes from
// VT_SOAK_EVENTS (100,000 by default), the seed from VT_SOAK_SEED.
struct TSoakRig {
    QRandomGenerator Random{quint32(qEnvironmentVariableIntValue("VT_SOAK_SEED") + 20261221)};
    int Events = qEnvironmentVariableIsSet("VT_SOAK_EVENTS")
                     ? qEnvironmentVariableIntValue("VT_SOAK_EVENTS")
                     : 100000;
    TErrorRecorder Errors;
    QStringList Started;

    void Install() {
        TSystem::RestoreDefaults();
        TSystem::Hooks().StartProgram = [this](const QByteArray& f, const QStringList& a) {
            Started << QFile::decodeName(f).section('/', -1) + ' ' + a.join(' ');
            return true;
        };
        TSystem::Hooks().SetCursorPos = [](int, int) {};
        Errors.Install();
    }

    int Below(int n) { return int(Random.bounded(quint32(n))); }
    bool Chance(int percent) { return Below(100) < percent; }

    Qt::MouseButton AnyButton() {
        static const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::RightButton,
                                                  Qt::MiddleButton};
        return buttons[Below(3)];
    }

    // A command text as a panel or a broken panel might send it; never the
    // exit code, which would end the run.
    QString AnyCommand() {
        static const char* texts[] = {"1",  "5",           "10",  "11",  "12",   "20", "21",  "22",
                                      "30", " 22",         "+21", "$14", "0x16", "",   "abc", "22 ",
                                      "-1", "99999999999", "13",  "23",  "32",   "0"};
        QString t = texts[Below(int(std::size(texts)))];
        if (Chance(10)) t = QString::number(Below(64) - 8);
        return StrToIntOrZero(t) == 31 ? QString("0") : t;
    }

    // A point of the stage that is not on the exit button.
    QPointF AnyStagePoint() {
        for (;;) {
            const QPointF p(Below(1024), Below(768));
            if (!QRectF(895, 695, 129, 73).contains(p)) return p;
        }
    }
};

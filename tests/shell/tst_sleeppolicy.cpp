#include "TSleepPolicy.h"

#include <QTest>

// When the panels sleep, stepped through a clock of the test's own: visibility, the
// application's state, the idle timeout, the fade and waking.
namespace {

using TMusic = TSleepPolicy::TMusic;

enum class TOp { Look, Show, Hide, Activate, Deactivate, Input };

// At time At (ms) the op happens; then the policy must answer as given.
struct TStep {
    qint64 At;
    TOp Op;
    bool Asleep;
    TMusic Music;
    double Volume;
    qint64 Next;
};

const char* MusicName(TMusic m) {
    return m == TMusic::Playing ? "playing" : m == TMusic::Fading ? "fading" : "paused";
}

} // namespace

Q_DECLARE_METATYPE(QList<TStep>)

class TstSleepPolicy : public QObject {
    Q_OBJECT
private slots:
    void steps_data();
    void steps();
};

void TstSleepPolicy::steps_data() {
    QTest::addColumn<int>("timeout");
    QTest::addColumn<bool>("inactiveSleeps");
    QTest::addColumn<bool>("startActive");
    QTest::addColumn<QList<TStep>>("steps");
    const auto P = TMusic::Playing, F = TMusic::Fading, Z = TMusic::Paused;
    // clang-format off
    // Shown at 0; active from then on where startActive says so.
    QTest::newRow("idle timeout, fade, asleep, input wakes") << 300 << true << true << QList<TStep>{
        {0, TOp::Show, false, P, 1, 300000},
        {299999, TOp::Look, false, P, 1, 300000},
        {300000, TOp::Look, true, F, 1, 302000},
        {301000, TOp::Look, true, F, 0.5, 302000},
        {302000, TOp::Look, true, Z, 0, -1},
        {900000, TOp::Look, true, Z, 0, -1},
        {900001, TOp::Input, false, P, 1, 1200001}};
    QTest::newRow("input puts the timeout off, also during the fade") << 10 << true << true << QList<TStep>{
        {0, TOp::Show, false, P, 1, 10000},
        {9000, TOp::Input, false, P, 1, 19000},
        {18999, TOp::Look, false, P, 1, 19000},
        {19500, TOp::Look, true, F, 0.75, 21000},
        {19600, TOp::Input, false, P, 1, 29600}};
    QTest::newRow("timeout 0 never sleeps when left alone") << 0 << true << true << QList<TStep>{
        {0, TOp::Show, false, P, 1, -1},
        {86400000, TOp::Look, false, P, 1, -1}};
    // Keys reaching a minimised window wake nothing; being seen again does.
    QTest::newRow("hidden pauses at once, seen again starts afresh") << 300 << true << true << QList<TStep>{
        {0, TOp::Show, false, P, 1, 300000},
        {1000, TOp::Hide, true, Z, 0, -1},
        {5000000, TOp::Input, true, Z, 0, -1},
        {6000000, TOp::Show, false, P, 1, 6300000}};
    QTest::newRow("hidden during the fade pauses at once") << 10 << true << true << QList<TStep>{
        {0, TOp::Show, false, P, 1, 10000},
        {11000, TOp::Hide, true, Z, 0, -1},
        {12000, TOp::Show, false, P, 1, 22000}};
    QTest::newRow("another application active") << 300 << true << true << QList<TStep>{
        {0, TOp::Show, false, P, 1, 300000},
        {1000, TOp::Deactivate, true, Z, 0, -1},
        {500000, TOp::Look, true, Z, 0, -1},
        {501000, TOp::Activate, false, P, 1, 801000},
        {502000, TOp::Deactivate, true, Z, 0, -1}};
    // Where nothing gives the focus back, input reaching the window is someone using it.
    QTest::newRow("input while another application is active") << 300 << true << true << QList<TStep>{
        {0, TOp::Show, false, P, 1, 300000},
        {1000, TOp::Deactivate, true, Z, 0, -1},
        {2000, TOp::Input, false, P, 1, 302000},
        {302000, TOp::Look, true, F, 1, 304000}};
    QTest::newRow("another application active, the setting off") << 300 << false << true << QList<TStep>{
        {0, TOp::Show, false, P, 1, 300000},
        {1000, TOp::Deactivate, false, P, 1, 300000},
        {300000, TOp::Look, true, F, 1, 302000}};
    // A program started where nobody gives it the focus (a bare X server) still plays.
    QTest::newRow("never active") << 300 << true << false << QList<TStep>{
        {0, TOp::Show, false, P, 1, 300000},
        {1000, TOp::Deactivate, false, P, 1, 300000},
        {2000, TOp::Activate, false, P, 1, 302000},
        {3000, TOp::Deactivate, true, Z, 0, -1}};
    // clang-format on
}

void TstSleepPolicy::steps() {
    QFETCH(int, timeout);
    QFETCH(bool, inactiveSleeps);
    QFETCH(bool, startActive);
    QFETCH(QList<TStep>, steps);
    TSleepPolicy policy(timeout, inactiveSleeps, 0);
    QVERIFY(policy.Asleep(0)); // nothing shown yet
    policy.SetActive(startActive, 0);
    for (const TStep& s : steps) {
        switch (s.Op) {
        case TOp::Look:
            break;
        case TOp::Show:
        case TOp::Hide:
            policy.SetExposed(s.Op == TOp::Show, s.At);
            break;
        case TOp::Activate:
        case TOp::Deactivate:
            policy.SetActive(s.Op == TOp::Activate, s.At);
            break;
        case TOp::Input:
            policy.Input(s.At);
            break;
        }
        const QByteArray at = "at " + QByteArray::number(s.At) + " ms";
        QVERIFY2(policy.Asleep(s.At) == s.Asleep, at);
        QVERIFY2(policy.Music(s.At) == s.Music, at + ": " + MusicName(policy.Music(s.At)));
        QVERIFY2(qFuzzyCompare(1 + policy.MusicVolume(s.At), 1 + s.Volume), at);
        QCOMPARE(policy.NextChange(s.At), s.Next);
    }
}

QTEST_GUILESS_MAIN(TstSleepPolicy)
#include "tst_sleeppolicy.moc"

#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <cstdint>
#include <optional>
#include <vector>

// One action of a frame or button script: an operation, known from its name
// when the movie loads, and its arguments as texts.
class TMovieAction {
public:
    enum TOp : uint8_t {
        Stop,
        Play,
        GotoAndStop,
        GotoAndPlay,
        FsCommand,
        SetText,
        Music,
        StopMusic,
        Sound,
        StopSounds,
    };

    TOp Op = Stop;
    QStringList Args;

    QString Arg(int i) const { return i < Args.size() ? Args[i] : QString(); }

    // The operation a document names, as the movie format spells it (case
    // matters); nothing for a name the player does not know.
    static std::optional<TOp> OpNamed(QStringView name) {
        for (const TName& n : Names)
            if (name == QLatin1String(n.Name)) return n.Op;
        return std::nullopt;
    }

private:
    struct TName {
        const char* Name;
        TOp Op;
    };
    static constexpr TName Names[] = {
        {"stop", Stop},
        {"play", Play},
        {"gotoAndStop", GotoAndStop},
        {"gotoAndPlay", GotoAndPlay},
        {"fscommand", FsCommand},
        {"setText", SetText},
        {"music", Music},
        {"stopMusic", StopMusic},
        {"sound", Sound},
        {"stopSounds", StopSounds},
    };
};

using TMovieActions = std::vector<TMovieAction>;

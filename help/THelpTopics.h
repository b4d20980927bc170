#pragma once

#include <QList>
#include <QString>

// One step of a help page: a short heading, a sentence or two a parent can read
// aloud, and the picture that goes with it (a resource path; may be empty).
struct THelpStep {
    QString Heading;
    QString Text;
    QString Picture;
};

struct THelpPage {
    QString Title;
    QString Intro;
    QString Picture;
    QList<THelpStep> Steps;
    // A large picture after the steps, at its own size up to the page's
    // width (may be empty).
    QString Sheet;
};

// The help pages, by the topic number the programs start the help program with.
// Any other topic, or none, gives the contents page.
class THelpTopics {
public:
    static constexpr const char* Colouring = "2";
    static constexpr const char* Tangram = "8";

    static THelpPage Page(const QString& topic);
    static bool IsContents(const QString& topic);

private:
    static THelpPage ColouringPage();
    static THelpPage TangramPage();
    static THelpPage ContentsPage();
};

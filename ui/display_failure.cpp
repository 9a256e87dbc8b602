// SPDX-License-Identifier: MIT
#include "display_failure.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// Queues Qt's messages from the guard's construction to its destruction, then replays them in
// order through the handler that was installed before. A fatal message ends the process inside
// Hold instead, and the queue is lost unprinted. The queue and the saved handler belong to the
// whole process, so two guards must not overlap: the second would save Hold as the previous
// handler.
struct HeldMessage {
    QtMsgType type;
    // Copies, because the context's character pointers need not outlive the handler call.
    QByteArray file;
    int line;
    QByteArray function;
    QByteArray category;
    QString text;
};

QtMessageHandler previous = nullptr;
std::vector<HeldMessage>& Held()
{
    static std::vector<HeldMessage> held;
    return held;
}

void Hold(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type != QtFatalMsg) {
        Held().push_back({type, context.file, context.line, context.function, context.category, text});
        return;
    }
    const std::string problem = DisplayFailureGuard::Problem(std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"));
    std::fprintf(stderr, "%s\n", problem.c_str());
    // Qt would abort after this handler; a missing display is no crash.
    std::_Exit(1);
}

}  // namespace

DisplayFailureGuard::DisplayFailureGuard()
{
    previous = qInstallMessageHandler(Hold);
}

DisplayFailureGuard::~DisplayFailureGuard()
{
    // Before the replay: with Hold still installed, each replayed message would be pushed onto the
    // list being walked.
    qInstallMessageHandler(previous);
    for (const HeldMessage& message : Held()) {
        const QMessageLogContext context(message.file.isEmpty() ? nullptr : message.file.constData(), message.line,
            message.function.isEmpty() ? nullptr : message.function.constData(),
            message.category.isEmpty() ? nullptr : message.category.constData());
        qt_message_output(message.type, context, message.text);
    }
    Held().clear();
}

std::string DisplayFailureGuard::Problem(const char* display, const char* waylandDisplay)
{
    // A variable that is set but empty counts as unset.
    const bool x11 = display && *display;
    const bool wayland = waylandDisplay && *waylandDisplay;
    if (!x11 && !wayland)
        return "triangletool: no display to open the window on: neither DISPLAY nor WAYLAND_DISPLAY is set";
    // With both set, DISPLAY is the one named: ":0" and "wayland-0" give ":0".
    return std::string("triangletool: cannot open the window on the display \"") + (x11 ? display : waylandDisplay) + '"';
}

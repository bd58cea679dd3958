#include "ui/webengineprocess.h"

#include "ui/htmlengine.h"
#include "ui/htmlview.h"

#include <QCoreApplication>
#include <QString>

namespace {

QtMessageHandler g_nextHandler = nullptr;

// What the engine says on every start because the program deliberately draws in software
// (and, as root, runs without the sandbox), and what the offscreen platform of the tests and
// screenshots says of a fixed-size window: nothing a user can act on.
bool isEngineChatter(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const QLatin1StringView category(context.category ? context.category : "");
    if (category == QLatin1String("qt.webenginecontext"))
        return type == QtInfoMsg || type == QtDebugMsg;
    if (category == QLatin1String("js"))
        return message.contains(QLatin1String("crbug/1173575"));
    if (category != QLatin1String("default"))
        return false;
    return message.startsWith(
               QLatin1String("QXcbIntegration: Cannot create platform OpenGL context")) ||
           message.startsWith(QLatin1String("No suitable graphics backend found")) ||
           (type == QtInfoMsg && message == QLatin1String("Sandboxing disabled by user.")) ||
           message == QLatin1String("This plugin does not support propagateSizeHints()");
}

void quietMessages(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (!isEngineChatter(type, context, message) && g_nextHandler)
        g_nextHandler(type, context, message);
}

} // namespace

void prepareWebEngineProcess()
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION"))
        qputenv("QT_XCB_GL_INTEGRATION", "none");
    if (!qEnvironmentVariableIsSet("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    // Chromium's unsandboxed zygote only serves helper processes that run inside this one here
    // (GPU, network); without it the process tree holds one process, about 50 MiB, less.
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    for (const char *flag : {"--disable-gpu", "--no-unsandboxed-zygote"})
        if (!flags.contains(flag))
            flags.append(' ').append(flag);
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags.trimmed());
    // A normal start prints nothing; real problems still reach standard error.
    if (!g_nextHandler)
        g_nextHandler = qInstallMessageHandler(quietMessages);
    HtmlView::setEngine(&webEngine());
}

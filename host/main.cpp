// The Tarvellon program: a window, our UI engine with data/app.so in it, and the event loop.
#include "engine_project.h"
#include "engine_window.h"
#include "host_trace.h"
#include "print/print_plugin.h"
#include "qt_window_system.h"
#include "screen/screen_plugin.h"
#include "url/url_plugin.h"
#include "window/window_plugin.h"

#include <QApplication>
#include <QIcon>

#include <string>
#include <vector>

using namespace tarvellon::host;

int main(int argc, char **argv)
{
    // QApplication strips the options it knows; the app gets the arguments as typed.
    const std::vector<std::string> args = readCommandLineArguments(argc, argv);
    AttachOrCreateConsole();

    // A QApplication rather than a QGuiApplication: printing shows a dialog.
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarvellon"));
    QApplication::setOrganizationName(QStringLiteral("Tarvellon"));
    QApplication::setQuitOnLastWindowClosed(false); // only the main window's close ends the loop
    QApplication::setWindowIcon(QIcon(QCoreApplication::applicationDirPath() + QStringLiteral("/data/assets/tarvellon.png")));
    QGuiApplication::setDesktopFileName(QStringLiteral("tarvellon")); // the installed tarvellon.desktop
    hostTrace("host start");

    EngineProject project = EngineProject::forProgramDir(QCoreApplication::applicationDirPath().toStdString());
    project.entryPointArguments = args;

    QtWindowSystem windowSystem;
    QtEngineApi engineApi;
    const NativePlugins plugins{&TarvellonPrintPluginRegisterWithRegistrar, &TarvellonScreenPluginRegisterWithRegistrar,
                                &TarvellonUrlPluginRegisterWithRegistrar, &TarvellonWindowPluginRegisterWithRegistrar};
    EngineWindow window(project, windowSystem, engineApi, plugins);
    if (!window.Create(u"Tarvellon", 10, 10, 1280, 720)) {
        hostTrace("exit 1");
        return 1;
    }
    window.SetQuitWhenClosed(true);

    const int code = QApplication::exec();
    hostTrace("exit " + std::to_string(code));
    return code;
}

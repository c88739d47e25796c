// The small host: one view, the app library from data/ beside the program, and the event loop.
#include "tarvellon_app_abi.h"

#include <QApplication>
#include <QDir>
#include <QQmlEngine>
#include <QQuickView>

#include <dlfcn.h>

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char **argv)
{
    // QApplication strips the options it knows; the app gets the arguments as typed.
    std::vector<std::string> args(argv + 1, argv + argc);
    std::vector<const char *> argPointers;
    for (const std::string &a : args)
        argPointers.push_back(a.c_str());

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarvellon"));
    QApplication::setOrganizationName(QStringLiteral("Tarvellon"));

    const QString dataDir = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("data"));
    const QByteArray libraryPath = QDir(dataDir).filePath(QStringLiteral("app.so")).toLocal8Bit();
    const QByteArray assetPath = QDir(dataDir).filePath(QStringLiteral("assets")).toUtf8();

    // Never unloaded: QML types and static objects live in it.
    void *library = dlopen(libraryPath.constData(), RTLD_NOW | RTLD_LOCAL);
    auto entry = library ? reinterpret_cast<TarvellonAppEntryFn>(dlsym(library, TARVELLON_APP_ENTRY_SYMBOL)) : nullptr;
    if (!entry) {
        std::fprintf(stderr, "%s\n", dlerror());
        std::fprintf(stderr, "Failed to create view controller.\n");
        return 1;
    }

    auto *engine = new QQmlEngine(&app);
    QQuickView view(engine, nullptr);
    view.setTitle(QStringLiteral("Tarvellon"));
    view.resize(1280, 720);
    view.setColor(QColor(0xF8, 0xF6, 0xF1));

    // Must outlive the app: it keeps the pointer.
    static TarvellonEngineContext ctx{};
    ctx.abi_version = TARVELLON_ABI_VERSION;
    ctx.qml_engine = engine;
    ctx.view = &view;
    ctx.asset_path = assetPath.constData();

    if (entry(&ctx, int(argPointers.size()), argPointers.data()) != 0) {
        std::fprintf(stderr, "Failed to create view controller.\n");
        return 1;
    }
    // The frame title "Ledgrove" is the app's; the window keeps the host's caption.
    view.setTitle(QStringLiteral("Tarvellon"));
    view.show();
    return app.exec();
}

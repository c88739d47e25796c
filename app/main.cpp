#include "main.h"

#include "controllers/billing_controller.h"
#include "controllers/purchase_controller.h"
#include "controllers/salary_controller.h"
#include "controllers/sidebar_controller.h"
#include "controllers/invoice_preview_route.h"
#include "controllers/update_controller.h"
#include "l10n/language_service.h"
#include "services/auth_service.h"
#include "services/backup/drive_auto_backup_service.h"
#include "services/cloud/activity_heartbeat_service.h"
#include "services/cloud/business_profile_sync_service.h"
#include "services/cloud/cloud_account_service.h"
#include "services/database_service.h"
#include "services/messaging/messaging_service.h"
#include "services/messaging/reminder_scheduler_service.h"
#include "services/platform_channels.h"
#include "services/sales_seams.h"
#include "services/spreadsheet_seams.h"
#include "utils/app_close.h"
#include "utils/perf_log.h"
#include "utils/registry.h"
#include "utils/startup_trace.h"
#include "views/my_app.h"
#include "views/navigator.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTimer>

#include <cstdio>

namespace {

class StartupStep {
public:
    explicit StartupStep(const char *name) : _name(QString::fromLatin1(name))
    {
        StartupTrace::record(QStringLiteral("begin ") + _name);
    }
    ~StartupStep() { StartupTrace::record(QStringLiteral("end ") + _name); }

private:
    QString _name;
};

QCoro::Task<> initWindowPlugin()
{
    try {
        const QString channel = QString::fromLatin1(PlatformChannels::kWindowChannel);
        const QString method = QStringLiteral("ensureInitialized");
        auto call = PlatformChannels::instance().invoke(channel, method);
        const auto reply = co_await std::move(call);
        if (!reply)
            qInfo("Window plugin not available; going on without it.");
    } catch (const PlatformChannelError &e) {
        throw std::runtime_error("The window plugin could not be initialised: " + e.message.toStdString());
    }
}

// Closing the error window ends the program with a failure code.
class ExitOnClose : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Close)
            QTimer::singleShot(0, QCoreApplication::instance(), [] { QCoreApplication::exit(1); });
        return QObject::eventFilter(watched, event);
    }
};

// Quitting: the database work stops before anything it would resume into goes. The view is the first
// of those (the host destroys it when the window closes, before its event loop ends); the end of the
// loop covers a quit without a window.
void stopDatabaseWorkAtQuit(StartupContext ctx)
{
    auto stop = [] { DatabaseService::instance().shutdown(); };
    if (ctx.view)
        QObject::connect(ctx.view, &QObject::destroyed, stop);
    if (auto *app = QCoreApplication::instance())
        QObject::connect(app, &QCoreApplication::aboutToQuit, stop);
}

// Test runs: leave with success once the workspace (the home screen, or the setup of a new business)
// is on screen and has drawn a frame.
void exitOnceWorkspaceIsShown(StartupContext ctx)
{
    Navigator *nav = Navigator::instance();
    auto check = [nav, view = QPointer<QQuickView>(ctx.view)] {
        const QString name = nav->currentName();
        if (name != QLatin1String("/home") && name != QLatin1String("AccountSetupView"))
            return;
        QTimer::singleShot(0, QCoreApplication::instance(), [view] {
            if (view && view->isExposed())
                (void)view->grabWindow();
            std::fprintf(stdout, "Workspace shown\n");
            std::fflush(stdout);
            QCoreApplication::exit(0);
        });
    };
    QObject::connect(nav, &Navigator::currentChanged, QCoreApplication::instance(), check);
}

void startFrame(StartupContext ctx)
{
    if (!ctx.view)
        return;
    ctx.view->setResizeMode(QQuickView::SizeRootObjectToView);
    ctx.view->setColor(MyApp::instance()->theme()->background);
    ctx.view->setSource(QUrl(QStringLiteral("qrc:/Tarvellon/views/Main.qml")));
    AppClose::setMainWindow(ctx.view);
    if (ctx.view->status() != QQuickView::Ready || !ctx.view->rootObject()) {
        QStringList errors;
        for (const QQmlError &e : ctx.view->errors())
            errors << e.toString();
        throw std::runtime_error("The main screen could not be loaded: " + errors.join(QLatin1Char('\n')).toStdString());
    }
}

} // namespace

QCoro::Task<> appMain(StartupContext ctx)
{
    {
        StartupStep s("perf");
        PerfLog::appStarted();
    }
    {
        StartupStep s("engine");
        MyApp::instance();
        Navigator::instance();
    }
    {
        StartupStep s("window");
        co_await initWindowPlugin();
    }
    {
        StartupStep s("sqlite");
        DatabaseService::loadSqliteLibrary();
        DatabaseService::instance();
    }
    {
        StartupStep s("language");
        auto step = PerfLog::time([]() -> QCoro::Task<> {
            auto init = LanguageService::instance()->init();
            co_await std::move(init);
        });
        co_await std::move(step);
        MyApp::instance()->attachLanguageService();
    }
    {
        StartupStep s("database");
        auto step = PerfLog::time([]() -> QCoro::Task<> {
            auto connecting = DatabaseService::instance().connect();
            co_await std::move(connecting);
        });
        co_await std::move(step);
    }
    {
        // Controllers, registered in this order as their subsystems land: BillingController,
        // PurchaseController, SalaryController, AuthService, SidebarController. Each starts its own
        // load on registration; only the sales data is awaited, by the splash.
        StartupStep s("controllers");
        auto *billing = Registry::put(new BillingController(BillingController::Clock{}));
        InvoicePreviewRoute::attach(billing);
        Registry::put(new PurchaseController(PurchaseController::Clock{}, billing));
        Registry::put(new SalaryController(SalaryController::Clock{}));
        Registry::put(new AuthService(nullptr));
        Registry::put(new SidebarController(nullptr));
        // The invoice workbook the invoices list reaches.
        SalesSeams::registerWorkbookWriter();
        // The customer, item and supplier workbooks of the customers, catalogue and suppliers screens.
        SpreadsheetSeams::registerSpreadsheets();
    }
    {
        StartupStep s("cloud");
        auto *cloud = Registry::put(new CloudAccountService());
        CloudAccountService::registerHooks(cloud);
        auto init = cloud->init();
        co_await std::move(init);
    }
    {
        // No start-up step of its own: the workspace opening asks it for runs.
        StartupStep s("sync");
        BusinessProfileSyncService::registerHooks(Registry::put(new BusinessProfileSyncService()));
    }
    {
        // DriveAutoBackupService, ActivityHeartbeatService, MessagingService, ReminderSchedulerService:
        // each registered and its init started, in this order; the four awaited together.
        StartupStep s("services");
        auto backups = Registry::put(new DriveAutoBackupService())->init();
        auto heartbeat = Registry::put(new ActivityHeartbeatService())->init();
        auto *messaging = Registry::put(new MessagingService());
        MessagingService::registerHooks(messaging);
        auto messages = messaging->init();
        auto reminders = Registry::put(new ReminderSchedulerService())->init();
        co_await std::move(backups);
        co_await std::move(heartbeat);
        co_await std::move(messages);
        co_await std::move(reminders);
    }
    {
        // Built by the home screen's first look-up.
        StartupStep s("update");
        Registry::putLazy<UpdateController>([] { return new UpdateController(); });
    }
    {
        StartupStep s("frame");
        startFrame(ctx);
    }
}

void showStartupError(StartupContext ctx, const QString &message, const QString &path)
{
    const QString text = path.isEmpty() ? message : message + QStringLiteral("\nDatabase: ") + path;
    std::fprintf(stderr, "Tarvellon could not start: %s\n", text.toLocal8Bit().constData());
    std::fflush(stderr);
    const bool headless = QGuiApplication::platformName() == QLatin1String("offscreen") ||
                          QGuiApplication::platformName() == QLatin1String("minimal");
    if (headless || !ctx.view) {
        QTimer::singleShot(0, QCoreApplication::instance(), [] { QCoreApplication::exit(1); });
        return;
    }
    ctx.view->rootContext()->setContextProperty(QStringLiteral("startupErrorMessage"), message);
    ctx.view->rootContext()->setContextProperty(QStringLiteral("startupErrorPath"), path);
    ctx.view->setResizeMode(QQuickView::SizeRootObjectToView);
    ctx.view->setSource(QUrl(QStringLiteral("qrc:/Tarvellon/views/StartupErrorView.qml")));
    if (!ctx.view->rootObject()) {
        QTimer::singleShot(0, QCoreApplication::instance(), [] { QCoreApplication::exit(1); });
        return;
    }
    // The window's Close button calls Qt.exit(1); closing the window itself ends the same way.
    QObject::connect(ctx.view->engine(), &QQmlEngine::exit, QCoreApplication::instance(),
                     [](int code) { QCoreApplication::exit(code); }, Qt::QueuedConnection);
    ctx.view->installEventFilter(new ExitOnClose(ctx.view));
    if (QWindow *w = ctx.view; !w->isVisible())
        w->show();
}

QCoro::Task<> startApplication(StartupContext ctx)
{
    stopDatabaseWorkAtQuit(ctx);
    try {
        co_await appMain(ctx);
        // Smoke runs: prove the frame loaded, then leave with success.
        if (qEnvironmentVariableIntValue("TARVELLON_EXIT_AFTER_STARTUP") == 1)
            QTimer::singleShot(0, QCoreApplication::instance(), [] { QCoreApplication::exit(0); });
        if (qEnvironmentVariableIntValue("TARVELLON_EXIT_AFTER_WORKSPACE") == 1)
            exitOnceWorkspaceIsShown(ctx);
    } catch (const std::exception &e) {
        showStartupError(ctx, QString::fromUtf8(e.what()), DatabaseService::getDatabaseFilePath());
    }
}

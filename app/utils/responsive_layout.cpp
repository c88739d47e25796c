/*
 * Answers which layout fits a width, keeping no width of its own: the properties ask
 * ResponsiveSizing at each read, and its changed signal is passed on so that bindings read again.
 */
#include "responsive_layout.h"

#include "responsive_sizing.h"

#include <QQmlEngine>

ResponsiveLayout::ResponsiveLayout(QObject *parent) : QObject(parent)
{
    connect(ResponsiveSizing::instance(), &ResponsiveSizing::changed, this, &ResponsiveLayout::changed);
}

ResponsiveLayout *ResponsiveLayout::instance()
{
    static ResponsiveLayout *layout = new ResponsiveLayout();
    return layout;
}

ResponsiveLayout *ResponsiveLayout::create(QQmlEngine *, QJSEngine *)
{
    // Without this the QML engine could delete the instance that C++ code still shares.
    QQmlEngine::setObjectOwnership(instance(), QQmlEngine::CppOwnership);
    return instance();
}

bool ResponsiveLayout::mobile() const { return isMobile(ResponsiveSizing::instance()->windowWidth()); }
bool ResponsiveLayout::desktop() const { return isDesktop(ResponsiveSizing::instance()->windowWidth()); }

QString ResponsiveLayout::dialogForm(double windowWidth, bool fullScreen, const QString &mobile, bool hasChild)
{
    if (isMobile(windowWidth)) {
        if (fullScreen)
            return QStringLiteral("page");
        // Every caller names its mobile form; a sheet is the lighter default.
        return mobile == QLatin1String("page") ? QStringLiteral("page") : QStringLiteral("sheet");
    }
    // From 600 up, fullScreen and mobile play no part.
    return hasChild ? QStringLiteral("plain") : QStringLiteral("alert");
}

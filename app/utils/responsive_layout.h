#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// The width tests behind every screen's layout: mobile below 600 logical pixels, desktop from 1200,
// tablet in between (a screen treats "neither" as tablet). The properties follow the frame's window.
class ResponsiveLayout : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool mobile READ mobile NOTIFY changed)
    Q_PROPERTY(bool desktop READ desktop NOTIFY changed)

public:
    static constexpr double kMobileBelow = 600;
    static constexpr double kDesktopFrom = 1200;

    static ResponsiveLayout *instance();
    static ResponsiveLayout *create(QQmlEngine *, QJSEngine *);

    Q_INVOKABLE static bool isMobile(double windowWidth) { return windowWidth < kMobileBelow; }
    Q_INVOKABLE static bool isDesktop(double windowWidth) { return windowWidth >= kDesktopFrom; }

    // The form of an AppDialog at a window width: "page" or "sheet" on mobile (page when fullScreen,
    // else the dialog's mobile choice), "plain" for a dialog with a custom child, else "alert".
    Q_INVOKABLE static QString dialogForm(double windowWidth, bool fullScreen, const QString &mobile,
                                          bool hasChild);

    bool mobile() const;
    bool desktop() const;

signals:
    void changed();

private:
    explicit ResponsiveLayout(QObject *parent = nullptr);
};

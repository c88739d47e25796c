#pragma once

#include <QObject>
#include <QUrl>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// The frame's navigation: named routes and screens opened directly. The frame's StackView carries out
// the requests and reports what is on top.
class Navigator : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString currentName READ currentName NOTIFY currentChanged)
    Q_PROPERTY(int depth READ depth NOTIFY currentChanged)

public:
    static Navigator *instance();
    static Navigator *create(QQmlEngine *, QJSEngine *);

    // "/splash", "/home", "/wallet"; any other name gives an empty URL.
    Q_INVOKABLE static QUrl routeUrl(const QString &name);
    // A screen opened directly, by its file under views/.
    Q_INVOKABLE static QUrl screenUrl(const QString &fileName);

    Q_INVOKABLE void replaceAll(const QString &routeName, const QVariantMap &properties = {});
    Q_INVOKABLE void pushScreen(const QUrl &url, const QVariantMap &properties = {}, const QString &name = {});
    Q_INVOKABLE void replaceScreen(const QUrl &url, const QVariantMap &properties = {}, const QString &name = {});
    Q_INVOKABLE void pop();
    // A modal dialog over every screen: the frame builds it from the file and opens it; it goes when closed.
    Q_INVOKABLE void showDialog(const QUrl &url, const QVariantMap &properties = {});

    // Called by the frame after each change.
    Q_INVOKABLE void report(const QString &name, int depth);

    QString currentName() const { return _currentName; }
    // A frame carries out the requests (a screen test without one gets no dialog).
    bool hasFrame() const;
    int depth() const { return _depth; }

signals:
    void replaceAllRequested(const QUrl &url, const QVariantMap &properties, const QString &name);
    void pushRequested(const QUrl &url, const QVariantMap &properties, const QString &name);
    void replaceRequested(const QUrl &url, const QVariantMap &properties, const QString &name);
    void popRequested();
    void dialogRequested(const QUrl &url, const QVariantMap &properties);
    void currentChanged();

private:
    explicit Navigator(QObject *parent = nullptr);
    QString _currentName;
    int _depth = 0;
};

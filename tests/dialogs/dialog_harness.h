#pragma once

#include "support/test_env.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>

#include <memory>

// One dialog of the app opened in a real offscreen window, driven by clicks and typing.
class DialogHarness {
public:
    DialogHarness()
    {
        _engine = std::make_unique<QQmlEngine>();
        _engine->addImportPath(QStringLiteral("qrc:/"));
        _window = std::make_unique<QQuickWindow>();
    }
    ~DialogHarness()
    {
        _root.reset();
        _window.reset();
        _engine.reset();
    }

    // `body` is the QML of the dialog inside a full-window Item, with objectName "dialog".
    bool open(const QString &body, int width = 1000, int height = 800)
    {
        _window->resize(width, height);
        QQmlComponent c(_engine.get());
        c.setData(QStringLiteral("import QtQuick\nimport QtQuick.Controls\nimport Tarvellon\n"
                                 "Item {\n anchors.fill: parent\n%1\n}\n")
                      .arg(body)
                      .toUtf8(),
                  QUrl(QStringLiteral("qrc:/tests/DialogHost.qml")));
        if (!c.isReady()) {
            qWarning().noquote() << c.errorString();
            return false;
        }
        _root.reset(c.create());
        if (!_root)
            return false;
        auto *rootItem = qobject_cast<QQuickItem *>(_root.get());
        rootItem->setParentItem(_window->contentItem());
        rootItem->setSize(_window->size());
        _window->show();
        if (!QTest::qWaitForWindowExposed(_window.get()))
            return false;
        QMetaObject::invokeMethod(dialog(), "open");
        return QTest::qWaitFor([this] { return dialog()->property("opened").toBool(); });
    }

    QQmlEngine *engine() const { return _engine.get(); }
    QQuickWindow *window() const { return _window.get(); }
    QObject *dialog() const { return _root->findChild<QObject *>(QStringLiteral("dialog")); }

    QQuickItem *item(const QString &name) const { return find(_window->contentItem(), name); }

    // Clicks the middle of a visible, enabled item; false when there is none.
    bool click(const QString &name) const
    {
        QQuickItem *it = item(name);
        if (!it || !it->isVisible() || !it->isEnabled())
            return false;
        const QPointF centre = it->mapToScene(QPointF(it->width() / 2, it->height() / 2));
        QTest::mouseClick(_window.get(), Qt::LeftButton, {}, centre.toPoint());
        return true;
    }

    // Focuses the field by a click, selects what it holds and types over it as a user would.
    bool typeInto(const QString &name, const QString &text) const
    {
        QQuickItem *it = item(name);
        if (!it || !click(name))
            return false;
        if (!QTest::qWaitFor([it] { return it->hasActiveFocus(); }, 1000))
            return false;
        QTest::keyClick(_window.get(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(_window.get(), Qt::Key_Backspace);
        // keyClicks takes widgets only; a window gets the characters one by one.
        for (const QChar ch : text)
            QTest::keyClick(_window.get(), ch.toLatin1());
        return true;
    }

    QString text(const QString &name) const
    {
        QQuickItem *it = item(name);
        return it ? it->property("text").toString() : QStringLiteral("<missing %1>").arg(name);
    }

    bool isEnabled(const QString &name) const
    {
        QQuickItem *it = item(name);
        return it && it->isVisible() && it->isEnabled();
    }

    bool isShown(const QString &name) const
    {
        QQuickItem *it = item(name);
        return it && it->isVisible();
    }

    // With TARVELLON_SCREENSHOT_DIR set, saves the window as <name>.png there (to look at the dialogs).
    void screenshot(const QString &name) const
    {
        const QString dir = qEnvironmentVariable("TARVELLON_SCREENSHOT_DIR");
        if (dir.isEmpty())
            return;
        // Away from any button's tooltip, and past the opening and closing transitions.
        QTest::mouseMove(_window.get(), QPoint(1, 1));
        QTest::qWait(800);
        _window->grabWindow().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
    }

    bool waitClosed() const
    {
        return QTest::qWaitFor([this] { return !dialog()->property("visible").toBool(); });
    }

private:
    static QQuickItem *find(QQuickItem *from, const QString &name)
    {
        if (from->objectName() == name)
            return from;
        const auto children = from->childItems();
        for (QQuickItem *c : children) {
            if (QQuickItem *hit = find(c, name))
                return hit;
        }
        return nullptr;
    }

    std::unique_ptr<QQmlEngine> _engine;
    std::unique_ptr<QQuickWindow> _window;
    std::unique_ptr<QObject> _root;
};

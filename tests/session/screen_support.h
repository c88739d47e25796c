#pragma once

#include "support/test_env.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickView>
#include <QQuickWindow>
#include <QtQuickTest/quicktest.h>

#include <memory>

// The application frame in a window of its own, as start-up shows it.
struct FrameWindow {
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QQuickView> view;

    void open(QSize size, bool show = true)
    {
        engine = std::make_unique<QQmlEngine>();
        engine->addImportPath(QStringLiteral("qrc:/"));
        view = std::make_unique<QQuickView>(engine.get(), nullptr);
        view->setResizeMode(QQuickView::SizeRootObjectToView);
        view->resize(size);
        view->setSource(QUrl(QStringLiteral("qrc:/Tarvellon/views/Main.qml")));
        if (show)
            view->show();
    }

    void close()
    {
        view.reset();
        engine.reset();
    }

    // Page transitions swallow clicks: wait until the frame's stack has settled.
    bool settled() const
    {
        auto *stack = find<QObject>(QStringLiteral("appStack"));
        return stack && !stack->property("busy").toBool();
    }

    template <typename T = QQuickItem>
    T *find(const QString &name) const
    {
        return view && view->rootObject() ? view->rootObject()->findChild<T *>(name) : nullptr;
    }

    // Waits for pending layout first: a polish between press and release would move the target.
    void click(QQuickItem *item) const
    {
        QVERIFY(QQuickTest::qWaitForPolish(view.get()));
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(view.get(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    }

    void type(QQuickItem *field, const QString &text) const
    {
        field->forceActiveFocus();
        for (QChar c : text)
            QTest::keyClick(view.get(), c.toLatin1());
    }
};

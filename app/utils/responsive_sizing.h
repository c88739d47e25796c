#pragma once

#include <QObject>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// Scaled lengths against a design size chosen by window width: widths and font sizes scale by
// width / design width, heights by max(height, 700) / design height, radii by the smaller factor.
class ResponsiveSizing : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Sizing)
    QML_SINGLETON
    Q_PROPERTY(qreal designWidth READ designWidth NOTIFY changed)
    Q_PROPERTY(qreal designHeight READ designHeight NOTIFY changed)
    Q_PROPERTY(qreal widthFactor READ widthFactor NOTIFY changed)
    Q_PROPERTY(qreal heightFactor READ heightFactor NOTIFY changed)
    Q_PROPERTY(qreal radiusFactor READ radiusFactor NOTIFY changed)
    Q_PROPERTY(qreal windowWidth READ windowWidth NOTIFY changed)
    Q_PROPERTY(qreal windowHeight READ windowHeight NOTIFY changed)

public:
    static constexpr qreal kMinHeight = 700;

    static ResponsiveSizing *instance();
    static ResponsiveSizing *create(QQmlEngine *, QJSEngine *);

    // 390 x 844 below 600, 834 x 1112 below 1200, 1280 x 800 from 1200 (and for a width that is no number).
    static QSizeF designSizeFor(qreal width);
    static qreal heightFactorFor(qreal height, qreal designHeight);

    Q_INVOKABLE void setWindowSize(qreal width, qreal height);

    qreal designWidth() const { return _design.width(); }
    qreal designHeight() const { return _design.height(); }
    qreal widthFactor() const { return _wf; }
    qreal heightFactor() const { return _hf; }
    qreal radiusFactor() const { return qMin(_wf, _hf); }
    qreal windowWidth() const { return _width; }
    qreal windowHeight() const { return _height; }

    // For C++. QML bindings use Scaled.w() and friends, which follow a resize.
    qreal w(qreal v) const { return v * _wf; }
    qreal h(qreal v) const { return v * _hf; }
    qreal sp(qreal v) const { return v * _wf; }
    qreal r(qreal v) const { return v * radiusFactor(); }

signals:
    void changed();

private:
    explicit ResponsiveSizing(QObject *parent = nullptr);
    QSizeF _design{1280, 800};
    qreal _width = 1280, _height = 800, _wf = 1, _hf = 1;
};

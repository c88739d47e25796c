/*
 * Keeps the scale factors of the current window: setWindowSize() picks a design size by width,
 * derives both factors and signals a change.
 */
#include "responsive_sizing.h"

#include <QQmlEngine>

#include <cmath>

ResponsiveSizing::ResponsiveSizing(QObject *parent) : QObject(parent) {}

ResponsiveSizing *ResponsiveSizing::instance()
{
    static ResponsiveSizing *sizing = new ResponsiveSizing();
    return sizing;
}

ResponsiveSizing *ResponsiveSizing::create(QQmlEngine *, QJSEngine *)
{
    QQmlEngine::setObjectOwnership(instance(), QQmlEngine::CppOwnership);
    return instance();
}

QSizeF ResponsiveSizing::designSizeFor(qreal width)
{
    // NaN fails every >= test, so without its own check it would land on 390 x 844.
    if (std::isnan(width) || width >= 1200)
        return {1280, 800};
    if (width >= 600)
        return {834, 1112};
    return {390, 844};
}

qreal ResponsiveSizing::heightFactorFor(qreal height, qreal designHeight)
{
    // A height of 500 with design height 800 gives 700 / 800 = 0.875.
    return qMax(height, kMinHeight) / designHeight;
}

void ResponsiveSizing::setWindowSize(qreal width, qreal height)
{
    const QSizeF design = designSizeFor(width);
    const qreal wf = std::isfinite(width) ? width / design.width() : 1;
    const qreal hf = heightFactorFor(height, design.height());
    if (design == _design && wf == _wf && hf == _hf && width == _width && height == _height)
        return;
    // All fields are set before the signal, so listeners never read a mix of old and new.
    _design = design;
    _wf = wf;
    _hf = hf;
    _width = width;
    _height = height;
    emit changed();
}

/*
 * Declares the palette, corner radii and fonts of one language as QML properties backed directly
 * by public members. Three short-lived macros write the Q_PROPERTY lines, so a role needs both a
 * macro line and a member of exactly the same name. CONSTANT means there is no change signal: C++
 * can still write a member later, but QML bindings would not notice.
 */
#pragma once

#include "l10n/app_language.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// The finished theme of one language: colours, radii and text roles. Built once per language.
class AppTheme : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Themes come from MyApp.theme")

#define THEME_COLOR(name) Q_PROPERTY(QColor name MEMBER name CONSTANT)
#define THEME_FONT(name) Q_PROPERTY(QFont name MEMBER name CONSTANT)
#define THEME_REAL(name) Q_PROPERTY(qreal name MEMBER name CONSTANT)
    THEME_COLOR(primary)
    THEME_COLOR(onPrimary)
    THEME_COLOR(primaryContainer)
    THEME_COLOR(onPrimaryContainer)
    THEME_COLOR(secondary)
    THEME_COLOR(onSecondary)
    THEME_COLOR(error)
    THEME_COLOR(onError)
    THEME_COLOR(surface)
    THEME_COLOR(onSurface)
    THEME_COLOR(outline)
    THEME_COLOR(background)
    THEME_COLOR(onBackground)
    THEME_COLOR(textMuted)
    THEME_COLOR(textHint)
    THEME_COLOR(outlinedButtonText)
    THEME_COLOR(textButtonText)
    THEME_COLOR(snackBarBackground)
    THEME_COLOR(tableHeadingBackground)
    THEME_COLOR(tableRowHover)
    THEME_REAL(cardRadius)
    THEME_REAL(inputRadius)
    THEME_REAL(buttonRadius)
    THEME_REAL(dialogRadius)
    THEME_REAL(snackBarRadius)
    THEME_REAL(menuRadius)
    THEME_FONT(displayLarge)
    THEME_FONT(displayMedium)
    THEME_FONT(displaySmall)
    THEME_FONT(headlineLarge)
    THEME_FONT(headlineMedium)
    THEME_FONT(headlineSmall)
    THEME_FONT(titleLarge)
    THEME_FONT(titleMedium)
    THEME_FONT(titleSmall)
    THEME_FONT(bodyLarge)
    THEME_FONT(bodyMedium)
    THEME_FONT(bodySmall)
    THEME_FONT(labelLarge)
    THEME_FONT(labelMedium)
    THEME_FONT(labelSmall)
    THEME_FONT(buttonFont)
    THEME_FONT(dialogTitleFont)
    THEME_FONT(dialogContentFont)
    THEME_FONT(snackBarFont)
    THEME_FONT(menuFont)
    THEME_FONT(tableHeadingFont)
    THEME_FONT(tableDataFont)
    THEME_FONT(toolTipFont)
    Q_PROPERTY(QStringList fontFamilyFallback MEMBER fontFamilyFallback CONSTANT)
#undef THEME_COLOR
#undef THEME_FONT
#undef THEME_REAL

public:
    // The fonts are built from the language's fallback families here, so another language needs
    // another theme object.
    explicit AppTheme(AppLanguage language, QObject *parent = nullptr);

    // Readable from C++ only: of the data members, this one alone has no Q_PROPERTY.
    AppLanguage language;
    // Has to be filled before the first font() call, which appends it after Inter.
    QStringList fontFamilyFallback;

    // A QColor is invalid until assigned, so a role added here also needs a line in the
    // constructor.
    QColor primary, onPrimary, primaryContainer, onPrimaryContainer, secondary, onSecondary, error, onError,
        surface, onSurface, outline, background, onBackground, textMuted, textHint, outlinedButtonText,
        textButtonText, snackBarBackground, tableHeadingBackground, tableRowHover;
    // The same for every language, so they get their values here and the constructor leaves them
    // alone.
    qreal cardRadius = 12, inputRadius = 8, buttonRadius = 12, dialogRadius = 16, snackBarRadius = 10,
          menuRadius = 10;
    // A role the constructor does not assign would stay a default QFont and show the application's
    // font and size.
    QFont displayLarge, displayMedium, displaySmall, headlineLarge, headlineMedium, headlineSmall, titleLarge,
        titleMedium, titleSmall, bodyLarge, bodyMedium, bodySmall, labelLarge, labelMedium, labelSmall,
        buttonFont, dialogTitleFont, dialogContentFont, snackBarFont, menuFont, tableHeadingFont, tableDataFont,
        toolTipFont;

    // Inter first, then the language's Noto family, at the given pixel size and weight.
    QFont font(int pixelSize, int weight = QFont::Normal, qreal letterSpacing = 0) const;
};

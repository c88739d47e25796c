/*
 * Fills in the colours and fonts of one language's theme, all within the constructor. The fallback
 * families are taken from the language in the initialiser list, so they are in place before the
 * body calls font() for each text role. Nothing here signals a change, so the whole theme has to
 * be complete when the constructor returns.
 */
#include "app_theme.h"

AppTheme::AppTheme(AppLanguage lang, QObject *parent)
    : QObject(parent)
    , language(lang)
    , fontFamilyFallback(AppLanguages::fontFamilyFallback(lang))
{
    primary = QColor(0xF0, 0x6A, 0x32);
    onPrimary = QColor(0x0B, 0x12, 0x30);
    primaryContainer = QColor(0xFF, 0xF1, 0xEA);
    onPrimaryContainer = QColor(0x12, 0x32, 0x44);
    secondary = QColor(0x1A, 0x4B, 0x73);
    onSecondary = Qt::white;
    error = QColor(0xDC, 0x26, 0x26);
    onError = Qt::white;
    surface = Qt::white;
    onSurface = QColor(0x0F, 0x17, 0x2A);
    outline = QColor(0xE8, 0xE3, 0xDA);
    background = QColor(0xF8, 0xF6, 0xF1);
    onBackground = QColor(0x0F, 0x17, 0x2A);
    textMuted = QColor(0x64, 0x74, 0x8B);
    textHint = QColor(0x94, 0xA3, 0xB8);
    outlinedButtonText = QColor(0x10, 0x2D, 0x3D);
    textButtonText = QColor(0xB2, 0x3E, 0x00);
    snackBarBackground = QColor(0x0F, 0x17, 0x2A);
    tableHeadingBackground = QColor(0xF8, 0xF6, 0xF1);
    tableRowHover = QColor(0xFF, 0xF1, 0xEA);

    // Sizes of the default Material text theme, with the roles the brand overrides.
    displayLarge = font(57, QFont::Bold);
    // Roles given no weight here take QFont::Normal, the default argument of font().
    displayMedium = font(45);
    displaySmall = font(36);
    headlineLarge = font(28, QFont::Bold);
    headlineMedium = font(22, QFont::Bold);
    headlineSmall = font(18, QFont::DemiBold);
    titleLarge = font(16, QFont::DemiBold);
    titleMedium = font(14, QFont::DemiBold);
    titleSmall = font(14, QFont::Medium);
    bodyLarge = font(15);
    bodyMedium = font(14);
    bodySmall = font(12);
    labelLarge = font(14, QFont::DemiBold, 0.2);
    labelMedium = font(12, QFont::Medium);
    labelSmall = font(11, QFont::Medium);
    buttonFont = font(14, QFont::DemiBold);
    dialogTitleFont = font(18, QFont::Bold);
    dialogContentFont = font(14);
    snackBarFont = font(14);
    menuFont = font(14);
    tableHeadingFont = font(12, QFont::Bold, 0.5);
    tableDataFont = font(14);
    toolTipFont = font(14);
}

QFont AppTheme::font(int pixelSize, int weight, qreal letterSpacing) const
{
    QFont f;
    QStringList families{QStringLiteral("Inter")};
    // Qt tries the families in order, so a character that Inter lacks is looked for in the
    // language's families next.
    families += fontFamilyFallback;
    f.setFamilies(families);
    f.setPixelSize(pixelSize);
    f.setWeight(static_cast<QFont::Weight>(weight));
    // At 0 the font keeps its own spacing; the 0.2 of labelLarge adds a fifth of a pixel after
    // each letter.
    if (letterSpacing != 0)
        f.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    return f;
}

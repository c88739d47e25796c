#include "iso_date.h"

#include <QLocale>
#include <QRegularExpression>
#include <QTimeZone>

namespace IsoDate {

QString dateTimeText(const QDateTime &value)
{
    return QLocale::c().toString(value.toLocalTime(), QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
}

QString dateText(const QDateTime &value) { return dateText(value.toLocalTime().date()); }

QString dateText(const QDate &value) { return QLocale::c().toString(value, QStringLiteral("yyyy-MM-dd")); }

std::optional<QDateTime> parse(QStringView text)
{
    static const QRegularExpression re(QStringLiteral(
        R"(^(\d{4})-(\d{2})-(\d{2})(?:[T ](\d{2}):(\d{2})(?::(\d{2})(?:[.,](\d+))?)?)"
        R"(( ?[Zz]| ?[+-]\d{2}(?::?\d{2})?)?)?$)"));
    const QRegularExpressionMatch m = re.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const auto num = [&m](int group) { return m.capturedView(group).toInt(); };

    const QDate date(num(1), num(2), num(3));
    if (!date.isValid())
        return std::nullopt;
    int ms = 0;
    if (m.hasCaptured(7)) {
        // Milliseconds are what QDateTime keeps; further digits are dropped.
        const QString digits = (m.captured(7) + QStringLiteral("00")).left(3);
        ms = digits.toInt();
    }
    const QTime time(m.hasCaptured(4) ? num(4) : 0, m.hasCaptured(5) ? num(5) : 0, m.hasCaptured(6) ? num(6) : 0,
                     ms);
    if (!time.isValid())
        return std::nullopt;

    if (!m.hasCaptured(8))
        return QDateTime(date, time, Qt::LocalTime);

    QString zone = m.captured(8).trimmed();
    int offsetSeconds = 0;
    if (zone.compare(QLatin1String("Z"), Qt::CaseInsensitive) != 0) {
        const int sign = zone.startsWith(QLatin1Char('-')) ? -1 : 1;
        zone.remove(QLatin1Char(':'));
        const int hours = zone.mid(1, 2).toInt();
        const int minutes = zone.size() > 3 ? zone.mid(3, 2).toInt() : 0;
        if (minutes > 59)
            return std::nullopt;
        offsetSeconds = sign * (hours * 3600 + minutes * 60);
    }
    return QDateTime(date, time, Qt::OffsetFromUTC, offsetSeconds).toLocalTime();
}

std::optional<QDateTime> parseLenient(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    switch (value.typeId()) {
    case QMetaType::QDateTime:
        return value.toDateTime().toLocalTime();
    case QMetaType::QDate:
        return value.toDate().startOfDay();
    case QMetaType::QString:
        return parse(value.toString());
    default:
        return std::nullopt;
    }
}

} // namespace IsoDate

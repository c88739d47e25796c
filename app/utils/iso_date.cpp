/*
 * Writes dates as fixed-layout texts and reads such texts back as local time. The writers convert
 * to local time first, since their text carries no zone. parse() walks the text by position: the
 * date at fixed offsets, then an optional time, fraction and zone, giving none at the first
 * mismatch. digits() reports both a short text and a wrong character as -1, which keeps the later
 * indexing in bounds. parseLenient() sorts a QVariant by type and hands strings to parse().
 */
#include "iso_date.h"

#include <QHash>
#include <QLocale>

namespace IsoDate {

QString dateTimeText(const QDateTime &value)
{
    return QLocale::c().toString(value.toLocalTime(), QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
}

// Converting before taking the date matters near midnight: 20:00 UTC on 5 March is already 6 March
// at +05:30.
QString dateText(const QDateTime &value) { return dateText(value.toLocalTime().date()); }

QString dateText(const QDate &value) { return QLocale::c().toString(value, QStringLiteral("yyyy-MM-dd")); }

namespace {

// Reads exactly n ASCII digits at pos; -1 when any of them is not one.
int digits(QStringView s, qsizetype pos, int n)
{
    if (pos + n > s.size())
        return -1;
    int v = 0;
    for (int i = 0; i < n; ++i) {
        const char16_t c = s[pos + i].unicode();
        if (c < u'0' || c > u'9')
            return -1;
        v = v * 10 + (c - u'0');
    }
    return v;
}

bool isDigit(QChar c) { return c.unicode() >= u'0' && c.unicode() <= u'9'; }

// Local midnight of a day. Working out a local time is the costly part of reading a date, and stored
// documents share few distinct days, so each thread remembers the days it has met (bounded).
QDateTime localMidnight(const QDate &date)
{
    thread_local QHash<qint64, QDateTime> days;
    const qint64 jd = date.toJulianDay();
    const auto it = days.constFind(jd);
    if (it != days.constEnd())
        return *it;
    // A full cache is emptied at once rather than trimmed, so a thread holds at most 8192 days.
    if (days.size() >= 8192)
        days.clear();
    const QDateTime value(date, QTime(0, 0), Qt::LocalTime);
    days.insert(jd, value);
    return value;
}

} // namespace

std::optional<QDateTime> parse(QStringView text)
{
    // yyyy-MM-dd
    const int year = digits(text, 0, 4);
    const int month = digits(text, 5, 2);
    const int day = digits(text, 8, 2);
    // The digit tests come first: day is read from positions 8 and 9, so a non-negative day proves
    // that indexes 4 and 7 exist.
    if (year < 0 || month < 0 || day < 0 || text[4] != u'-' || text[7] != u'-')
        return std::nullopt;
    const QDate date(year, month, day);
    if (!date.isValid())
        return std::nullopt;
    if (text.size() == 10)
        return localMidnight(date);

    // [T ]HH:mm[:ss[.fraction]]
    qsizetype p = 10;
    if (text[p] != u'T' && text[p] != u' ')
        return std::nullopt;
    const int hour = digits(text, p + 1, 2);
    const int minute = digits(text, p + 4, 2);
    if (hour < 0 || minute < 0 || text[p + 3] != u':')
        return std::nullopt;
    p += 6;
    int second = 0;
    int ms = 0;
    if (p < text.size() && text[p] == u':') {
        second = digits(text, p + 1, 2);
        if (second < 0)
            return std::nullopt;
        p += 3;
        if (p < text.size() && (text[p] == u'.' || text[p] == u',')) {
            ++p;
            const qsizetype start = p;
            // Milliseconds are what QDateTime keeps; further digits are read and dropped.
            while (p < text.size() && isDigit(text[p])) {
                // The first three digits build ms, and the loop below scales a shorter fraction
                // up: ".5" gives 5, then 500; ".123456" gives 123.
                if (p - start < 3)
                    ms = ms * 10 + (text[p].unicode() - u'0');
                ++p;
            }
            const qsizetype n = p - start;
            if (n == 0)
                return std::nullopt;
            for (qsizetype k = n; k < 3; ++k)
                ms *= 10;
        }
    }
    const QTime time(hour, minute, second, ms);
    if (!time.isValid())
        return std::nullopt;
    if (p == text.size())
        return QDateTime(date, time, Qt::LocalTime);

    // [ ](Z | ±HH[[:]mm])
    if (text[p] == u' ')
        ++p;
    if (p >= text.size())
        return std::nullopt;
    int offsetSeconds = 0;
    const QChar z = text[p];
    if (z == u'Z' || z == u'z') {
        if (p + 1 != text.size())
            return std::nullopt;
    } else if (z == u'+' || z == u'-') {
        const int hours = digits(text, p + 1, 2);
        if (hours < 0)
            return std::nullopt;
        qsizetype q = p + 3;
        int minutes = 0;
        // Minutes may be missing ("+05"), but a colon or any further character demands exactly two
        // digits that end the text.
        if (q < text.size()) {
            if (text[q] == u':')
                ++q;
            minutes = digits(text, q, 2);
            if (minutes < 0 || q + 2 != text.size())
                return std::nullopt;
        }
        if (minutes > 59)
            return std::nullopt;
        // "-05:30" gives -(5 * 3600 + 30 * 60) = -19800 seconds.
        offsetSeconds = (z == u'-' ? -1 : 1) * (hours * 3600 + minutes * 60);
    } else {
        return std::nullopt;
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
        // startOfDay gives the first moment of the day that exists, even where a clock change
        // skips midnight.
        return value.toDate().startOfDay();
    case QMetaType::QString:
        return parse(value.toString());
    default:
        return std::nullopt;
    }
}

} // namespace IsoDate

#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>

#include <optional>

// ISO-8601 texts of stored dates. The program writes local time without a zone
// ("2026-03-05T14:30:12.345") or a date alone ("2026-03-05"); the database's own defaults are UTC
// "YYYY-MM-DD HH:MM:SS". Digits are Latin whatever the interface language.
namespace IsoDate {

// "yyyy-MM-ddTHH:mm:ss.zzz" of the local time, no zone.
QString dateTimeText(const QDateTime &value);
// "yyyy-MM-dd" of the local date: the text before "T" of dateTimeText.
QString dateText(const QDateTime &value);
QString dateText(const QDate &value);

// Strict reading: "yyyy-MM-dd", optionally followed by "T" or a blank and "HH:mm", ":ss" and a
// fraction of any length ("." or ","), then optionally "Z" or an offset ("+05:30", "+0530", "+05").
// Values without a zone are local time; values with one are converted to local time. A date alone is
// local midnight. Out-of-range fields (month 13, 30 February, hour 24) do not parse.
std::optional<QDateTime> parse(QStringView text);

// Lenient reading: no value, a value that is not text, or text that does not parse give none.
std::optional<QDateTime> parseLenient(const QVariant &value);

} // namespace IsoDate

#pragma once

#include <QByteArray>
#include <QString>

#include <nlohmann/json.hpp>

#include <optional>

// Request bodies and replies of the online services. Ordered, because the services' documents fix the
// member order; and nlohmann rather than QJsonDocument, which reads 500.0 back as the integer 500.
using OrderedJson = nlohmann::ordered_json;

namespace JsonBody {

// The reply as an object; anything else (an array, a number, text that is not JSON) is an empty object.
OrderedJson objectOf(const QByteArray &text);
// Compact JSON text; invalid UTF-8 in a string is replaced rather than thrown.
QByteArray encode(const OrderedJson &value);

// The member when it is a JSON string, else none.
std::optional<QString> text(const OrderedJson &object, const char *key);
// The member's text form: a string as it is, any other value as its JSON text; none when absent.
std::optional<QString> textForm(const OrderedJson &object, const char *key);
// The member when it is an object, else an empty object.
OrderedJson objectMember(const OrderedJson &object, const char *key);

inline QString qstr(const std::string &s) { return QString::fromStdString(s); }
inline std::string str(const QString &s) { return s.toStdString(); }

} // namespace JsonBody

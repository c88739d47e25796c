/*
 * Reads and writes the services' JSON without throwing on malformed text or on members that are
 * missing or of another type. Callers get an empty object or no value instead, so lookups can be
 * chained without checks in between.
 */
#include "json_body.h"

namespace JsonBody {

OrderedJson objectOf(const QByteArray &text)
{
    // The last argument turns exceptions off: bad text gives a discarded value, tested next.
    OrderedJson parsed = OrderedJson::parse(text.constBegin(), text.constEnd(), nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object())
        return OrderedJson::object();
    return parsed;
}

QByteArray encode(const OrderedJson &value)
{
    // An indent of -1 puts everything on one line.
    return QByteArray::fromStdString(value.dump(-1, ' ', false, OrderedJson::error_handler_t::replace));
}

std::optional<QString> text(const OrderedJson &object, const char *key)
{
    if (!object.is_object())
        return std::nullopt;
    auto it = object.find(key);
    if (it == object.end() || !it->is_string())
        return std::nullopt;
    return qstr(it->get<std::string>());
}

std::optional<QString> textForm(const OrderedJson &object, const char *key)
{
    if (!object.is_object())
        return std::nullopt;
    auto it = object.find(key);
    if (it == object.end())
        return std::nullopt;
    if (it->is_string())
        return qstr(it->get<std::string>());
    // The number 3600 becomes "3600", and a JSON null becomes the text "null", not none.
    return QString::fromUtf8(encode(*it));
}

OrderedJson objectMember(const OrderedJson &object, const char *key)
{
    if (object.is_object()) {
        auto it = object.find(key);
        if (it != object.end() && it->is_object())
            return *it;
    }
    return OrderedJson::object();
}

} // namespace JsonBody

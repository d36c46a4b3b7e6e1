#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

namespace net {

// An application/x-www-form-urlencoded body whose fields keep the order in which they were added. Names and
// values are UTF-8 text, percent-encoded as RFC 3986 asks (a space is "%20", "+" is "%2B").
class FormBody {
public:
    using Fields = QList<QPair<QByteArray, QByteArray>>;

    FormBody() = default;
    FormBody(std::initializer_list<QPair<QByteArray, QByteArray>> fields)
        : _fields(fields) {}

    FormBody& add(const QByteArray& name, const QByteArray& value);
    FormBody& add(const QByteArray& name, const QString& value) { return add(name, value.toUtf8()); }
    FormBody& add(const QByteArray& name, const char* value) { return add(name, QByteArray(value)); }

    const Fields& fields() const { return _fields; }
    QByteArray encoded() const;
    static QByteArray contentType() { return "application/x-www-form-urlencoded"; }

    // Reads such a body (or a query): "+" is a space, pairs in their order.
    static Fields decode(const QByteArray& encoded);

private:
    Fields _fields;
};

} // namespace net

/*
 * Writes fields as "name=value" pairs joined by "&" and reads them back; percent-encoding keeps
 * separators inside a value apart from the real ones.
 */
#include "net/FormBody.h"

namespace net {

FormBody& FormBody::add(const QByteArray& name, const QByteArray& value) {
    _fields.append({name, value});
    return *this;
}

QByteArray FormBody::encoded() const {
    QByteArray out;
    for (const auto& [name, value] : _fields) {
        if (!out.isEmpty()) out += '&';
        out += name.toPercentEncoding() + '=' + value.toPercentEncoding();
    }
    return out;
}

FormBody::Fields FormBody::decode(const QByteArray& encoded) {
    Fields fields;
    for (QByteArray pair : encoded.split('&')) {
        if (pair.isEmpty()) continue;
        // Must precede percent-decoding, or a "%2B" would end up as a space too.
        pair.replace('+', ' ');
        // Only the first "=" splits: "a=b=c" gives "a" and "b=c".
        const qsizetype equals = pair.indexOf('=');
        const QByteArray name = equals < 0 ? pair : pair.left(equals);
        const QByteArray value = equals < 0 ? QByteArray() : pair.mid(equals + 1);
        fields.append({QByteArray::fromPercentEncoding(name), QByteArray::fromPercentEncoding(value)});
    }
    return fields;
}

} // namespace net

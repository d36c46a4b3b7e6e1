#pragma once

#include <QString>
#include <QUrl>

namespace runtime {

// What the system share sheet offers the target app: a link and a text, which the user may still change
// there.
struct ShareDescription {
    QUrl defaultLink;
    QString defaultText;
};

} // namespace runtime

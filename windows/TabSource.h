// Browser and terminal tabs and private browsing windows. For now only the
// private-title test, which the switcher applies to plain window titles.
#pragma once

#include <QString>
#include <QStringList>

namespace bq {

namespace TabSource {

// The lower-case title endings of private browsing windows, in order.
const QStringList& privateSuffixes();

// True when the title, trimmed of spaces and tabs (not line breaks) and
// lower-cased, is not empty and ends with one of privateSuffixes().
bool isPrivateTitle(const QString& title);

} // namespace TabSource

} // namespace bq

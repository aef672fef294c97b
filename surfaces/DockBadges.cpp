/*
 * Copies the launcher backend's non-empty labels into a table, and prints that same table as one
 * line, so the count and the list agree.
 */
#include "surfaces/DockBadges.h"

#include "platform/LauncherBadges.h"

#include <QStringList>

namespace bq {

std::map<QString, QString> dockBadgeLabels(const LauncherBadges* badges) {
    if (!badges)
        return {};
    // Sorted by id, so the printed order does not depend on the backend's.
    std::map<QString, QString> out;
    for (auto& [id, label] : badges->labels())
        if (!label.isEmpty())
            out[id] = label;
    return out;
}

QString dumpDockBadges(const LauncherBadges* badges) {
    // A listening backend without labels passes on and gives "launcher: 0 labelled".
    if (!badges || !badges->listening())
        return QStringLiteral("no dock");
    auto table = dockBadgeLabels(badges);
    QString line = QStringLiteral("launcher: %1 labelled").arg(table.size());
    if (!table.empty()) {
        QStringList parts;
        for (auto& [id, label] : table)
            parts << id + QLatin1Char('=') + label;
        line += QStringLiteral(" (") + parts.join(QStringLiteral(", ")) + QLatin1Char(')');
    }
    return line;
}

} // namespace bq

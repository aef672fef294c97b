#include "windows/TabSource.h"

namespace bq::TabSource {

const QStringList& privateSuffixes() {
    static const QStringList suffixes = {
        QStringLiteral("(incognito)"),
        QStringLiteral("(\u0438\u043d\u043a\u043e\u0433\u043d\u0438\u0442\u043e)"),
        QStringLiteral("(\u0456\u043d\u043a\u043e\u0433\u043d\u0456\u0442\u043e)"),
        QStringLiteral("(inkognito)"),
        QStringLiteral("(inc\u00f3gnito)"),
        QStringLiteral("(inprivate)"),
        QStringLiteral("private browsing"),
        QStringLiteral("\u043f\u0440\u0438\u0432\u0430\u0442\u043d\u044b\u0439 "
                       "\u043f\u0440\u043e\u0441\u043c\u043e\u0442\u0440"),
        QStringLiteral("\u043f\u0440\u0438\u0432\u0430\u0442\u043d\u0438\u0439 "
                       "\u043f\u0435\u0440\u0435\u0433\u043b\u044f\u0434"),
        QStringLiteral("privater modus"),
        QStringLiteral("navigation priv\u00e9e"),
        QStringLiteral("navegaci\u00f3n privada"),
        QStringLiteral("navega\u00e7\u00e3o privada"),
        QStringLiteral("navigazione anonima"),
    };
    return suffixes;
}

bool isPrivateTitle(const QString& title) {
    qsizetype start = 0, end = title.size();
    auto blank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    while (start < end && blank(title.at(start)))
        ++start;
    while (end > start && blank(title.at(end - 1)))
        --end;
    if (start == end)
        return false;
    const QString t = title.mid(start, end - start).toLower();
    for (const QString& s : privateSuffixes())
        if (t.endsWith(s))
            return true;
    return false;
}

} // namespace bq::TabSource

#include "preferences/L10n.h"

#include <QJsonArray>
#include <QLocale>

namespace bq::L10n {

namespace {
const QString languagesKey = QStringLiteral("AppleLanguages");
} // namespace

const QList<Language>& languages() {
    static const QList<Language> list = {
        {QStringLiteral("en"), QStringLiteral("English")},
        {QStringLiteral("ar"), QStringLiteral("العربية")},
        {QStringLiteral("de"), QStringLiteral("Deutsch")},
        {QStringLiteral("es"), QStringLiteral("Español")},
        {QStringLiteral("fr"), QStringLiteral("Français")},
        {QStringLiteral("he"), QStringLiteral("עברית")},
        {QStringLiteral("id"), QStringLiteral("Bahasa Indonesia")},
        {QStringLiteral("it"), QStringLiteral("Italiano")},
        {QStringLiteral("ja"), QStringLiteral("日本語")},
        {QStringLiteral("ko"), QStringLiteral("한국어")},
        {QStringLiteral("nl"), QStringLiteral("Nederlands")},
        {QStringLiteral("pl"), QStringLiteral("Polski")},
        {QStringLiteral("pt-BR"), QStringLiteral("Português (Brasil)")},
        {QStringLiteral("ru"), QStringLiteral("Русский")},
        {QStringLiteral("sv"), QStringLiteral("Svenska")},
        {QStringLiteral("th"), QStringLiteral("ภาษาไทย")},
        {QStringLiteral("tr"), QStringLiteral("Türkçe")},
        {QStringLiteral("uk"), QStringLiteral("Українська")},
        {QStringLiteral("vi"), QStringLiteral("Tiếng Việt")},
        {QStringLiteral("zh-Hans"), QStringLiteral("简体中文")},
        {QStringLiteral("zh-Hant"), QStringLiteral("繁體中文")},
        {QStringLiteral("zh-HK"), QStringLiteral("繁體中文（香港）")},
    };
    return list;
}

std::optional<QString> overrideLanguage(const Defaults& defaults) {
    QJsonValue stored = defaults.value(languagesKey);
    if (!stored.isArray())
        return std::nullopt;
    const QJsonArray codes = stored.toArray();
    if (codes.isEmpty())
        return std::nullopt;
    for (const QJsonValue& c : codes)
        if (!c.isString())
            return std::nullopt;
    return codes.first().toString();
}

void setOverrideLanguage(const std::optional<QString>& code, Defaults& defaults) {
    if (code)
        defaults.setValue(languagesKey, QJsonArray{*code});
    else
        defaults.remove(languagesKey);
}

const QStringList& localizations() {
    static const QStringList tables = {QStringLiteral("en")};
    return tables;
}

QString currentLanguage(const Defaults& defaults) {
    QStringList wanted;
    if (auto code = overrideLanguage(defaults))
        wanted.append(*code);
    wanted += QLocale::system().uiLanguages();
    for (QString w : wanted) {
        w.replace(QLatin1Char('_'), QLatin1Char('-'));
        for (const QString& table : localizations()) {
            // "en-GB" is served by "en"; "zh-Hant" only by itself or "zh".
            if (w.compare(table, Qt::CaseInsensitive) == 0 ||
                w.startsWith(table + QLatin1Char('-'), Qt::CaseInsensitive))
                return table;
        }
    }
    return localizations().isEmpty() ? QStringLiteral("en") : localizations().first();
}

} // namespace bq::L10n

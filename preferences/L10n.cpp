/*
 * Picks the one language the interface runs in and loads its string tables. The list in
 * languages() feeds localizations(), against which currentLanguage() matches the stored override
 * first and the system's languages after it; the code it returns is in the form
 * installTranslations() takes. An override is thus just the most wanted entry: a code that no
 * table serves falls through to the system's list. moveEarlierOverride() has to run before the
 * first read, or a choice kept under the older key is missed at that start.
 */
#include "preferences/L10n.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace bq::L10n {

namespace {
// The chosen code as one text ("pt-BR").
const QString languageKey = QStringLiteral("language");
// Where earlier builds kept it, as a one-element array of codes.
const QString earlierKey = QStringLiteral("AppleLanguages");
} // namespace

// The order counts: localizations() copies it and currentLanguage() falls back to its first entry,
// so English has to stay on top. With hyphens turned into underscores, the codes also name our
// table files.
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
    const QJsonValue stored = defaults.value(languageKey);
    if (!stored.isString() || stored.toString().isEmpty())
        return std::nullopt;
    return stored.toString();
}

void setOverrideLanguage(const std::optional<QString>& code, Defaults& defaults) {
    if (code)
        defaults.setValue(languageKey, *code);
    else
        defaults.remove(languageKey);
}

void moveEarlierOverride(Defaults& defaults) {
    const QJsonValue earlier = defaults.value(earlierKey);
    if (earlier.isUndefined())
        return;
    // Removed before the other checks, so the older key is gone whichever way the method returns.
    // With "language" unset, ["de", "en"] moves "de"; an array holding anything but texts moves
    // nothing.
    defaults.remove(earlierKey);
    if (!earlier.isArray() || !defaults.value(languageKey).isUndefined())
        return;
    const QJsonArray codes = earlier.toArray();
    for (const QJsonValue& c : codes)
        if (!c.isString())
            return;
    if (!codes.isEmpty() && !codes.first().toString().isEmpty())
        defaults.setValue(languageKey, codes.first().toString());
}

const QStringList& localizations() {
    static const QStringList tables = [] {
        QStringList codes;
        for (const Language& l : languages())
            codes << l.code;
        return codes;
    }();
    return tables;
}

namespace {

// The table a system language asks for among the three Chinese ones: Hong
// Kong's own, then traditional script (Taiwan, Macao), else simplified.
QString chineseTable(const QString& wanted) {
    // Tested before the script, because zh-Hant-HK carries both marks and is to get Hong Kong's
    // table.
    if (wanted.contains(QLatin1String("HK"), Qt::CaseInsensitive))
        return QStringLiteral("zh-HK");
    if (wanted.contains(QLatin1String("Hant"), Qt::CaseInsensitive) ||
        wanted.contains(QLatin1String("TW"), Qt::CaseInsensitive) ||
        wanted.contains(QLatin1String("MO"), Qt::CaseInsensitive))
        return QStringLiteral("zh-Hant");
    return QStringLiteral("zh-Hans");
}

// Qt's own tables are named by territory where ours are named by script.
QString qtTableName(const QString& code) {
    if (code == QLatin1String("zh-Hans"))
        return QStringLiteral("zh_CN");
    if (code == QLatin1String("zh-Hant") || code == QLatin1String("zh-HK"))
        return QStringLiteral("zh_TW");
    return QString(code).replace(QLatin1Char('-'), QLatin1Char('_'));
}

} // namespace

QString currentLanguage(const Defaults& defaults) {
    return currentLanguage(defaults, QLocale::system().uiLanguages());
}

// Takes the wanted languages in order and returns at the first one served. With no override and a
// system list of cy-GB, de-AT, the first matches nothing and the second starts with "de-", which
// gives "de".
QString currentLanguage(const Defaults& defaults, const QStringList& systemLanguages) {
    QStringList wanted;
    if (auto code = overrideLanguage(defaults))
        wanted.append(*code);
    wanted += systemLanguages;
    for (QString w : wanted) {
        w.replace(QLatin1Char('_'), QLatin1Char('-'));
        // Chinese is settled before the general match, since zh, zh-CN and zh-TW neither equal nor
        // extend one of the three table codes.
        if (w.compare(QLatin1String("zh"), Qt::CaseInsensitive) == 0 ||
            w.startsWith(QLatin1String("zh-"), Qt::CaseInsensitive))
            return chineseTable(w);
        // Portuguese of any country reads the one Portuguese table.
        if (w.compare(QLatin1String("pt"), Qt::CaseInsensitive) == 0 ||
            w.startsWith(QLatin1String("pt-"), Qt::CaseInsensitive))
            return QStringLiteral("pt-BR");
        // The hyphen in the prefix keeps out a longer code that merely begins with the same
        // letters.
        for (const QString& table : localizations()) {
            // "en-GB" is served by "en"; "zh-Hant" only by itself or "zh".
            if (w.compare(table, Qt::CaseInsensitive) == 0 ||
                w.startsWith(table + QLatin1Char('-'), Qt::CaseInsensitive))
                return table;
        }
    }
    return localizations().isEmpty() ? QStringLiteral("en") : localizations().first();
}

bool installTranslations(const QString& code) {
    if (code == QLatin1String("en") || !localizations().contains(code))
        return false;
    const QString name = QString(code).replace(QLatin1Char('-'), QLatin1Char('_'));
    // Kept for the life of the process, as the application refers to them.
    auto* ours = new QTranslator(QCoreApplication::instance());
    // Ours is loaded before Qt's: if it fails, this call has installed nothing, and Qt's texts do
    // not end up in a language that ours lack.
    if (!ours->load(QStringLiteral(":/i18n/brisquander_") + name)) {
        delete ours;
        return false;
    }
    auto* qt = new QTranslator(QCoreApplication::instance());
    if (qt->load(QStringLiteral("qtbase_") + qtTableName(code),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    // Installed last because Qt asks the newest translator first, so our text wins where both
    // tables have one. A missing Qt table is no failure; the result is still true.
    QCoreApplication::installTranslator(ours);
    return true;
}

} // namespace bq::L10n

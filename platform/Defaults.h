// User defaults: one store of key → JSON value per domain. The settings keep
// their values here, one key per setting, plus a few plain keys of their own
// ("onboardingDone", "language"...). Writes go through at once; there
// is nothing to flush.
#pragma once

#include <QJsonValue>
#include <QString>

namespace bq {

class Defaults {
public:
    virtual ~Defaults() = default;

    // The domain this store belongs to ("app.brisquander" for the app's own).
    virtual QString domain() const = 0;
    // The value under key; an undefined QJsonValue when the key is absent.
    virtual QJsonValue value(const QString& key) const = 0;
    // Stores value under key, replacing what was there. An undefined value
    // removes the key.
    virtual void setValue(const QString& key, const QJsonValue& value) = 0;
    virtual void remove(const QString& key) = 0;

    bool contains(const QString& key) const { return !value(key).isUndefined(); }

    // The application's identifier and the name of its own domain.
    static QString appDomain();
    // The application's own domain, on disk, created on first use. A test can
    // install another store before anything asks for it; nullptr restores the
    // file-backed one.
    static Defaults& standard();
    static void installStandard(Defaults* defaults);
};

} // namespace bq

// The application's updates, seen from the rest of the program: whether this
// build checks at all (a secure feed address and a public signing key among
// its build settings), one updater started once, whether a check can start,
// the automatic-checks choice passed on to the updater, and a user-started
// check. The updater itself sits behind `Updater` (UpdateChecker.h is ours).
// Main thread only.
#pragma once

#include "settings/Updater.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

namespace bq {

class Updates : public QObject {
    Q_OBJECT
public:
    using Factory = std::function<std::unique_ptr<Updater>(const UpdateSettings&)>;

    // `settings` decide `configured`; `factory` makes the updater in start().
    Updates(UpdateSettings settings, Factory factory, QObject* parent = nullptr);
    ~Updates() override;

    // The build's settings and our feed updater (the application owns it).
    static std::unique_ptr<Updates> forBuild();

    // This build's settings (CMake cache entries BQ_UPDATE_FEED and
    // BQ_UPDATE_PUBLIC_KEY), and whether they make it check for updates.
    static UpdateSettings buildSettings();
    static bool isConfigured();
    // Configured: the feed, trimmed of spaces and tabs, begins with
    // "https://" and the trimmed key is not empty. Nothing else is checked.
    static bool isConfigured(const UpdateSettings& settings);

    bool configured() const;
    // Creates and starts the updater when configured; later calls do nothing.
    void start();
    Updater* controller() const { return controller_.get(); }

    bool canCheck() const { return canCheck_; }
    bool checksAutomatically() const { return checksAutomatically_; }
    // Stores the choice, then passes it to the updater when the two differ.
    void setChecksAutomatically(bool on);
    void syncAutomaticChecks();
    // The user-started check; without an updater it does nothing.
    void checkNow();

signals:
    void canCheckChanged(bool value);
    void checksAutomaticallyChanged(bool value);

private:
    void setCanCheck(bool value);

    UpdateSettings settings_;
    Factory factory_;
    bool canCheck_ = false;
    bool checksAutomatically_ = false;
    std::unique_ptr<Updater> controller_;
};

} // namespace bq

// What the permission guide's card shows and where its buttons lead: the
// run's published state (the permission, its phase, the run's steps, the
// side of the settings window the card stands on) and the run's actions.
// The guide is one; the card knows only this.
#pragma once

#include <QObject>
#include <QString>

#include <vector>

namespace bq {

class GuideState : public QObject {
    Q_OBJECT
public:
    enum class Kind { accessibility, screenRecording };
    enum class Phase { waiting, granted, needsRelaunch };
    enum class Side { right, left, inside };
    static QString title(Kind kind);

    // Published state: changed() follows every change.
    Kind kind() const { return kind_; }
    Phase phase() const { return phase_; }
    const std::vector<Kind>& steps() const { return steps_; }
    Side side() const { return side_; }
    void setKind(Kind k);
    void setPhase(Phase p);
    void setSteps(std::vector<Kind> s);
    void setSide(Side s);

    // Ends the run; with closeSettings the settings program is asked to
    // quit and the app's own first window comes forward.
    virtual void finish(bool closeSettings) = 0;
    // Asks the system to put up its own request for the current kind.
    virtual void askInstead() = 0;
    // The card's drop of the app's icon (at `time`).
    virtual void iconDropped(double time) = 0;
    virtual void relaunch() = 0;

signals:
    void changed();

private:
    Kind kind_ = Kind::accessibility;
    Phase phase_ = Phase::waiting;
    std::vector<Kind> steps_;
    Side side_ = Side::right;
};

} // namespace bq

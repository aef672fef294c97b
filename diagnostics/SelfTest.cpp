// The scripted self-test: the real switcher opened with nothing held, its
// selection stepped, the hover buttons shown, the pointer moved over the
// cards through the display server, a search and a misspelt search typed,
// and a cancel; a picture of the primary screen after each step and a log.
#include "diagnostics/Jobs.h"
#include "diagnostics/OutputFiles.h"
#include "diagnostics/SyntheticInput.h"

#include "platform/Input.h"
#include "platform/Permissions.h"
#include "preferences/Preferences.h"
#include "surfaces/CardButtons.h"
#include "surfaces/DockBadges.h"
#include "switcher/CardButtonsBinding.h"
#include "switcher/SwitcherController.h"
#include "switcher/SwitcherPanel.h"
#include "windows/ScreenRecordingPermission.h"

#include <QDir>
#include <QTextBoundaryFinder>

namespace bq {

namespace Jobs {

QString misspelt(const QString& query) {
    // Grapheme clusters, so that an accent or an emoji is one character.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, query);
    // Holds the end of each character; the start at 0 is not included, so the size is the number
    // of characters.
    QList<qsizetype> bounds;
    for (qsizetype at = finder.toNextBoundary(); at >= 0; at = finder.toNextBoundary())
        bounds << at;
    if (bounds.size() < 2)
        return query;
    const qsizetype lastStart = bounds[bounds.size() - 2];
    // For "mail" the ends are 1, 2, 3, 4: the last character starts at 3 and the one before at 2,
    // giving "ma" + "l". With two characters there is no earlier end, so the dropped one starts at
    // 0 and "ab" becomes "b".
    const qsizetype secondStart = bounds.size() >= 3 ? bounds[bounds.size() - 3] : 0;
    return query.left(secondStart) + query.mid(lastStart);
}

namespace {

QString text(bool b) {
    return b ? QStringLiteral("true") : QStringLiteral("false");
}

// Passive: the switcher neither comes forward nor gives the focus back, and
// its visible panel lets the pointer through.
void setPassive(SwitcherController& switcher, bool on) {
    switcher.passive = on;
    // The panel is touched only while it is visible; before the switcher opens, only the flag is
    // set.
    if (switcher.isVisible() && switcher.panel())
        switcher.panel()->setIgnoresMouseEvents(on);
}

void log(QStringList& lines, const QString& step, const SwitcherController& switcher) {
    lines << step + QStringLiteral(": ") + switcher.selfTestState();
}

// The first point of a grid over the surface (rows from the top, each from
// the left; layer coordinates, y up) where a card with `index` answers.
std::optional<std::pair<QPointF, CardHover>> findCard(SwitcherSurface* surface, int index, double step) {
    // Asks the surface at each grid point, so a card narrower than `step` can be missed. The point
    // found is merely the first hit near the card's top edge; callers who want the middle take it
    // from the frame in the returned hover.
    const double width = surface->width(), height = surface->height();
    for (double y = height; y > 0; y -= step)
        for (double x = 0; x < width; x += step)
            if (std::optional<CardHover> hover = surface->cardHover(QPointF(x, y));
                hover && hover->index == index)
                return std::pair{QPointF(x, y), *hover};
    return std::nullopt;
}

// A layer point of the surface on the screen.
QPointF onScreen(SwitcherSurface* surface, QPointF layer) {
    // Layer coordinates grow upwards and widget ones downwards: on a surface 400 high, a layer y
    // of 390 is 10 below the top.
    return QPointF(surface->mapToGlobal(QPoint(int(layer.x()), int(surface->height() - layer.y()))));
}

} // namespace

// Runs as one fixed sequence: change the state, wait for the switcher to draw, log its state, take
// a picture. The waits let the event loop run, so the switcher may close in between; hence the
// checks for active or visible before several steps. The log is gathered in memory and written
// once, after the cancel.
Script selftest(DiagnosticsServices* s, QString query, std::optional<LayoutStyle> layout, QString folder) {
    QDir().mkpath(folder);
    Preferences& prefs = *s->prefs;
    SwitcherController& switcher = *s->switcher;
    SyntheticInput* pointer = s->synthetic;
    const LayoutStyle rememberedLayout = prefs.layout();
    const StyleParameters rememberedStyle = prefs.style();
    if (layout)
        prefs.applyLayout(*layout);
    const Platform platform = s->platform;
    // Only builds the awaiter; the work starts at co_await. Reading the screen and writing the
    // JPEG both happen on the worker thread, so the main thread keeps drawing. The path and
    // platform are copied into the work.
    auto capture = [platform, folder](const QString& name) {
        return onWorker([platform, path = folder + QLatin1Char('/') + name] {
            return OutputFiles::writeImage(path, Pictures::primaryScreen(platform), "JPEG", 85);
        });
    };

    QStringList lines;
    ScreenRecordingPermission* screen = ScreenRecordingPermission::shared();
    lines << QStringLiteral("screenRecording=") +
                 text(screen ? screen->screenCaptureAllowed()
                             : platform.permissions->preflightScreenCapture()) +
                 QStringLiteral(" accessibility=") + text(platform.permissions->accessibilityTrusted());
    co_await sleepFor{1.5};

    // Set before opening, so that the switcher does not come forward and take the focus when it
    // appears.
    setPassive(switcher, true);
    if (!switcher.isActive())
        switcher.open(SwitchDirection::forward, SwitchScope::allWindows, std::nullopt);
    co_await sleepFor{1.4};

    log(lines, QStringLiteral("open"), switcher);
    lines << switcher.settingsSummary();
    lines << QStringLiteral("dock: ") + dumpDockBadges(platform.launcherBadges);
    if (s->arguments.contains(QStringLiteral("--fake-badges"))) {
        switcher.applyFakeDockBadges();
        co_await sleepFor{0.6};
        auto shot = capture(QStringLiteral("1b-badges.jpg"));
        co_await shot;
    }
    lines << switcher.itemDescriptions();
    {
        auto shot = capture(QStringLiteral("1-open.jpg"));
        co_await shot;
    }

    if (switcher.isActive())
        switcher.move(1, true);
    co_await sleepFor{1.2};
    log(lines, QStringLiteral("next"), switcher);
    lines << switcher.itemDescriptions();
    {
        auto shot = capture(QStringLiteral("2-live-a.jpg"));
        co_await shot;
    }
    // Nothing is done to the switcher between these two pictures, so a difference between them
    // comes from content that changes by itself.
    co_await sleepFor{0.7};
    {
        auto shot = capture(QStringLiteral("3-live-b.jpg"));
        co_await shot;
    }

    // Takes back the step made above before the hover buttons are tried on the selected card.
    if (switcher.isActive())
        switcher.move(-1, true);
    co_await sleepFor{0.9};

    CardButtonsBinding* buttons = switcher.cardButtons();
    SwitcherSurface* surface = switcher.surface();
    if (switcher.isVisible() && surface && buttons) {
        const double width = surface->width(), height = surface->height();
        bool shown = false;
        // Looks for a point that lies on the selected card and that the binding also resolves. A
        // point on the card that does not resolve is passed over and the scan goes on; `shown`
        // ends both loops at the first success.
        for (double y = height; y > 0 && !shown; y -= 12)
            for (double x = 0; x < width && !shown; x += 12) {
                const std::optional<CardHover> hover = surface->cardHover(QPointF(x, y));
                if (!hover || hover->index != switcher.selection())
                    continue;
                if (auto resolved = buttons->resolve(QPointF(x, y))) {
                    buttons->buttons().show(resolved->first, resolved->second);
                    shown = true;
                }
            }
    }
    co_await sleepFor{0.5};
    log(lines, QStringLiteral("hover"), switcher);
    {
        auto shot = capture(QStringLiteral("3b-hover.jpg"));
        co_await shot;
    }

    // A passive panel lets the pointer through, so it must take mouse events again before the
    // pointer is moved over the cards.
    setPassive(switcher, false);
    const std::optional<QPointF> saved = platform.input ? platform.input->pointerPosition() : std::nullopt;
    const int cards = std::min(int(switcher.items().size()), 5);
    for (int i = 0; i < cards; ++i) {
        // Fetched again for each card, because the waits in the previous round may have changed or
        // closed what is shown.
        surface = switcher.surface();
        std::optional<std::pair<QPointF, CardHover>> found;
        if (switcher.isVisible() && surface)
            found = findCard(surface, i, 10);
        // A card is found only on a surface that exists, so past this check `surface` is not null.
        if (!found) {
            lines << QStringLiteral("pointer %1: no card to point at").arg(i);
            continue;
        }
        const QPointF centre = onScreen(surface, found->second.frame.center());
        // Read before the pointer moves and again after the wait, at the same point. Two different
        // answers in the log mean that the cards shifted underneath it.
        const QString aimed = switcher.cardIndex(centre);
        if (pointer)
            pointer->movePointer(centre);
        co_await sleepFor{0.5};
        const QString summary = buttons ? buttons->buttons().debugSummary() : QString();
        lines << QStringLiteral("pointer %1: aimed at ").arg(i) + aimed + QStringLiteral(", now ") +
                     switcher.cardIndex(centre) + QStringLiteral(" \u00b7 ") + summary;
        {
            auto shot = capture(QStringLiteral("6-pointer-%1.jpg").arg(i));
            co_await shot;
        }
        // The buttons are opened on the first card only, and only if the switcher names a point
        // for them.
        if (const std::optional<QPointF> press = switcher.groupPointerPoint(); i == 0 && press) {
            const QPointF dots = *press;
            if (pointer)
                pointer->movePointer(dots);
            co_await sleepFor{0.6};
            {
                auto shot = capture(QStringLiteral("7-buttons-open.jpg"));
                co_await shot;
            }
            lines << QStringLiteral("on the dots at %1,%2: ").arg(int(dots.x())).arg(int(dots.y())) +
                         buttons->buttons().debugSummary();
            // Returns to the middle of the card, so the buttons' point is left before the next
            // card's turn.
            if (pointer)
                pointer->movePointer(centre);
            co_await sleepFor{0.4};
        }
        if (i == 1 && buttons) {
            // As a key press resets them.
            buttons->buttons().hide(false);
            switcher.refreshSurface();
            lines << QStringLiteral("after a press: ") + buttons->buttons().debugSummary();
        }
    }

    // Puts the user's pointer back where it was; without a known position or synthetic input it
    // stays where it is.
    if (saved && pointer)
        pointer->movePointer(*saved);
    // The pointer part is over, so the panel lets the real mouse through again and cannot react to
    // it during the searches.
    setPassive(switcher, true);
    switcher.typeQuery(query);
    co_await sleepFor{0.9};
    log(lines, QStringLiteral("search"), switcher);
    {
        auto shot = capture(QStringLiteral("4-search.jpg"));
        co_await shot;
    }
    // Sends the same query with one character missing, to show how the search copes with a typing
    // error. A query of fewer than two characters comes back unchanged, so both searches are then
    // alike.
    switcher.typeQuery(misspelt(query));
    co_await sleepFor{0.6};
    log(lines, QStringLiteral("typo"), switcher);
    {
        auto shot = capture(QStringLiteral("5-typo.jpg"));
        co_await shot;
    }

    switcher.cancel(EndReason::requested);
    // Leaves time for the closing to finish, so that the last log line describes the state after
    // it.
    co_await sleepFor{0.5};
    log(lines, QStringLiteral("closed"), switcher);

    OutputFiles::writeText(folder + QStringLiteral("/log.txt"), OutputFiles::logText(lines));
    setPassive(switcher, false);
    // Without a given layout nothing was applied at the start, so there is nothing to put back.
    if (layout) {
        prefs.setLayout(rememberedLayout);
        prefs.setStyle(rememberedStyle);
    }
}

} // namespace Jobs

} // namespace bq

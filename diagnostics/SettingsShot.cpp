// The settings window shot: the live preview hosts of every window of ours,
// then three pictures of our largest settings-sized window, 0.9 s apart.
#include "diagnostics/Jobs.h"
#include "diagnostics/OutputFiles.h"

#include "platform/ScreenCapture.h"
#include "platform/Workspace.h"
#include "windows/ScreenRecordingPermission.h"

#include <QApplication>
#include <QGraphicsOpacityEffect>

#include <cmath>

namespace bq::Jobs {

namespace {

// A floating-point number that always shows a fractional part: 20.0, 306.5.
QString decimal(double v) {
    // The g format drops trailing zeros, so 20 comes out as "20" and gets its ".0" here, while
    // 306.5 is left as it is. A value such as 1e+20 has no point but does have an exponent, and a
    // suffix behind that would spoil the number.
    QString text = QString::number(v, 'g', 15);
    if (!text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e')))
        text += QStringLiteral(".0");
    return text;
}

QString rectText(const QRectF& r) {
    return QStringLiteral("(") + decimal(r.x()) + QStringLiteral(", ") + decimal(r.y()) +
           QStringLiteral(", ") + decimal(r.width()) + QStringLiteral(", ") + decimal(r.height()) +
           QStringLiteral(")");
}

// isHidden speaks for one widget alone, so the walk climbs through the parents: a host that is not
// hidden itself still counts as hidden when it sits in a hidden pane.
bool hiddenOrInHidden(const QWidget* w) {
    for (; w; w = w->parentWidget())
        if (w->isHidden())
            return true;
    return false;
}

// An opacity effect wins over the window's own opacity. A child without an effect counts as 1.0,
// and the opacity of its parents is not multiplied in.
double alphaOf(const QWidget* w) {
    if (auto* effect = qobject_cast<QGraphicsOpacityEffect*>(w->graphicsEffect()))
        return effect->opacity();
    return w->isWindow() ? w->windowOpacity() : 1.0;
}

// A host is drawn by a widget of the window: that widget says where the
// preview sits and whether it is hidden.
void collectHosts(const QWidget* view, const SettingsAccess& settings, QStringList& lines) {
    // The caller has checked that previewHostDrawnBy is set. A null host means this widget draws
    // none, and the search just goes on into its children.
    if (const QWidget* host = settings.previewHostDrawnBy(view)) {
        const QList<QWidget*> kids = host->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        const QString content = kids.isEmpty() ? QStringLiteral("-") : Pictures::className(kids.last());
        // The position is relative to the top left corner of the window, not of the screen.
        const QPoint origin = view->mapTo(view->window(), QPoint(0, 0));
        lines << content + QStringLiteral(" at ") + rectText(QRectF(origin, QSizeF(view->size()))) +
                     QStringLiteral(" hidden=") +
                     (hiddenOrInHidden(view) ? QStringLiteral("true") : QStringLiteral("false")) +
                     QStringLiteral(" alpha=") + decimal(alphaOf(view));
    }
    // Direct children only, because the recursion supplies the depth. A recursive findChildren
    // here would list deeper hosts several times.
    for (const QWidget* kid : view->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        collectHosts(kid, settings, lines);
}

// The layer is a fixed 0 in the text, not something read from w.
QString ownWindowLine(const CapturableWindow& w) {
    return rectText(w.frame) + QStringLiteral(" onScreen=") +
           (w.onScreen ? QStringLiteral("true") : QStringLiteral("false")) + QStringLiteral(" layer=0");
}

} // namespace

// The file name is taken by value so that it lives in the coroutine across every wait; s is a bare
// pointer and must outlive the script.
Script settingsShot(DiagnosticsServices* s, QString file) {
    co_await sleepFor{5.0};

    QStringList hosts;
    if (s->settings.previewHostDrawnBy)
        for (QWidget* window : QApplication::topLevelWidgets())
            collectHosts(window, s->settings, hosts);
    // Written ahead of the permission check, so the host list does not depend on whether capturing
    // is allowed.
    OutputFiles::writeText(file + QStringLiteral(".hosts.txt"), hosts.join(QLatin1Char('\n')));

    ScreenCapture* capture = s->platform.screenCapture;
    ScreenRecordingPermission* permission = ScreenRecordingPermission::shared();
    // Without a shared permission object the capture counts as allowed; without a capture object
    // it never does.
    const bool allowed = capture && (!permission || permission->screenCaptureAllowed());
    const int32_t own = s->platform.workspace->ownPID();
    if (allowed) {
        auto listing = onWorker([capture] { return capture->shareableWindows(true); });
        const auto content = *co_await listing;
        std::optional<CapturableWindow> target;
        // Both width limits are exclusive, and the larger area wins: 820 x 660 (541200) beats 600
        // x 800 (480000). On equal areas the window listed first stays.
        if (content)
            for (const CapturableWindow& w : *content)
                if (w.pid == own && w.frame.width() > 500 && w.frame.width() < 2000 &&
                    (!target ||
                     w.frame.width() * w.frame.height() > target->frame.width() * target->frame.height()))
                    target = w;
        if (target) {
            const double scale = capture->pixelsPerPoint();
            // Frames are in points and the picture is asked for in pixels: 820 x 660 at a scale of
            // 2 gives 1640 x 1320. Fractions are cut off.
            const QSize size(int(scale * target->frame.width()), int(scale * target->frame.height()));
            const CapturableWindow window = *target;
            for (int i = 0; i < 3; ++i) {
                if (i > 0)
                    co_await sleepFor{0.9};
                auto shot = onWorker([capture, window, size] { return capture->captureImage(window, size); });
                const QImage picture = *co_await shot;
                // One failed capture ends the whole script, without the later pictures and without
                // the text list below.
                if (picture.isNull())
                    co_return;
                // For shot.png the names are shot.png, shot.1.png and shot.2.png.
                const QString path = i == 0 ? file
                                            : OutputFiles::withoutExtension(file) + QLatin1Char('.') +
                                                  QString::number(i) + QStringLiteral(".png");
                if (!OutputFiles::writeImage(path, picture, "PNG"))
                    co_return;
            }
            co_return;
        }
    }

    // Reached when capturing is not allowed, the first listing failed or no window had a fitting
    // width. The text list then tells which windows of ours there were.
    QStringList own_windows;
    std::optional<std::vector<CapturableWindow>> all;
    if (allowed) {
        auto listing = onWorker([capture] { return capture->shareableWindows(false); });
        all = *co_await listing;
    }
    // "no content" marks a listing that was not allowed or failed; an empty file means it worked
    // but held no window of ours.
    if (!all)
        own_windows << QStringLiteral("no content");
    else
        for (const CapturableWindow& w : *all)
            if (w.pid == own)
                own_windows << ownWindowLine(w);
    OutputFiles::writeText(file + QStringLiteral(".txt"), own_windows.join(QLatin1Char('\n')));
}

} // namespace bq::Jobs

// The tray panel shot: the real panel with its live content, alone, at
// twice its size in points whatever the screen's scale.
#include "diagnostics/Jobs.h"
#include "diagnostics/OutputFiles.h"

#include "platform/ScreenCapture.h"
#include "platform/Workspace.h"
#include "windows/ScreenRecordingPermission.h"

namespace bq::Jobs {

Script menuShot(DiagnosticsServices* s, QString file) {
    const MenuPanelAccess& menu = s->menuPanel;
    co_await sleepFor{1.5};
    menu.show();
    co_await sleepFor{0.8};
    QWidget* panel = menu.panel ? menu.panel() : nullptr;
    ScreenCapture* capture = s->platform.screenCapture;
    ScreenRecordingPermission* permission = ScreenRecordingPermission::shared();
    if (panel && capture && (!permission || permission->screenCaptureAllowed())) {
        auto listing = onWorker([capture] { return capture->shareableWindows(true); });
        const auto content = *co_await listing;
        panel = menu.panel ? menu.panel() : nullptr;
        if (content && panel) {
            // A panel that the window manager does not manage (a popup) is
            // in no client list: it is then captured by its own window.
            CapturableWindow window;
            window.id = uint32_t(panel->winId());
            window.pid = s->platform.workspace->ownPID();
            window.frame = QRectF(panel->geometry());
            window.onScreen = true;
            for (const CapturableWindow& w : *content)
                if (w.id == window.id)
                    window = w;
            const QSize size(int(2 * window.frame.width()), int(2 * window.frame.height()));
            auto shot = onWorker([capture, window, size] { return capture->captureImage(window, size); });
            const QImage picture = *co_await shot;
            OutputFiles::writeImage(file, picture, "PNG");
        }
    }
    menu.hide();
}

} // namespace bq::Jobs

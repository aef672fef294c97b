// The controller's hover buttons, window spotlight and pointer glide: what
// each reads of a switch, and where the pointer goes after a focus.
#include "switcher/SwitcherController.h"

#include "platform/Permissions.h"
#include "preferences/Preferences.h"
#include "switcher/CardButtonActions.h"
#include "switcher/CardButtonsBinding.h"
#include "switcher/PointerGlide.h"
#include "switcher/ScreenGeometry.h"
#include "switcher/SwitchPictures.h"
#include "switcher/SwitcherPanel.h"
#include "switcher/WindowSpotlight.h"
#include "windows/WindowCapture.h"
#include "windows/WindowSource.h"

#include <QGuiApplication>
#include <QScreen>

namespace bq {

void SwitcherController::makeOverlays() {
    CardButtonsBinding::Hooks hooks;
    hooks.enabled = [this] { return s_.prefs->hoverButtons() && isVisible(); };
    hooks.surface = [this] { return presenter_->surface(); };
    hooks.items = [this]() -> const std::vector<SwitchItem>& { return current().items; };
    hooks.trusted = [this] { return accessibilityTrusted(); };
    hooks.dark = [this] { return last_.dark; };
    hooks.perform = [this](CardButtons::Action action, int index) { perform(itemActionFor(action), index); };
    cardButtons_ = std::make_unique<CardButtonsBinding>(presenter_->panel()->content(), std::move(hooks));

    spotlight_ = std::make_unique<WindowSpotlight>(presenter_->panel()->content());
    // The spotlight lies under the layout view, in the same place.
    spotlight_->view().hiddenRegion = [this] {
        const SwitcherSurface* surface = presenter_->surface();
        if (!surface || !surface->isVisible() || surface->parentWidget() != spotlight_->view().parentWidget())
            return QRegion();
        return surface->opaqueRegion().translated(surface->pos() - spotlight_->view().pos());
    };
    spotlight_->context = [this] {
        SpotlightContext c;
        c.layout = s_.prefs->layout();
        c.background = last_.style.background;
        c.highlightWindow = s_.prefs->highlightWindow();
        c.panelVisible = isVisible();
        c.windowMode = windowMode();
        if (const SwitchItem* selected = current().selected()) {
            c.selected = selected;
            if (c.selected->window) {
                c.isPrivate = !mayShowPicture(*c.selected); // until checked, as good as private
                if (auto t = pictures_->thumbnails().find(c.selected->window->id);
                    t != pictures_->thumbnails().end())
                    c.picture = t->second.image;
            }
        }
        // The panel covers its screen; window frames are in pixels.
        c.screen = QRectF(QPointF(presenter_->panel()->geometry().topLeft()),
                          QSizeF(presenter_->panel()->size()) * last_.scale);
        c.scale = last_.scale;
        c.animations = s_.prefs->animations();
        return c;
    };
    if (s_.capture) {
        WindowCapture* capture = s_.capture;
        spotlight_->capture = [capture](uint32_t id, QSize pixels, std::function<void(QImage)> done,
                                        std::function<bool()> wanted) {
            capture->captureAsync(id, QSizeF(pixels), std::move(done), std::move(wanted));
        };
    }

    if (s_.input)
        pointerGlide_ = std::make_unique<PointerGlide>(*s_.input, [] {
            std::vector<QRectF> screens;
            for (QScreen* s : QGuiApplication::screens())
                screens.push_back(pixelFrame(*s));
            return screens;
        });
}

void SwitcherController::followPointer(const WindowInfo& window) {
    if (!pointerGlide_)
        return;
    WindowSource* source = s_.windows;
    const QRectF listed = window.bounds;
    const bool animate = s_.prefs->animations() && !settings_.reduceMotion;
    pointerGlide_->follow(window, s_.prefs->pointerFollows(), animate,
                          [source, listed](uint32_t id) -> std::optional<QRectF> {
                              // A window that has gone moves nothing.
                              if (!source)
                                  return listed;
                              return source->windowBounds(id);
                          });
}

} // namespace bq

// Read-only summaries of the switcher's state for the developer self-tests.
#include "switcher/SwitcherController.h"

#include "preferences/Preferences.h"
#include "surfaces/CardButtons.h"
#include "surfaces/TileSwitcherView.h"
#include "switcher/CardButtonsBinding.h"
#include "switcher/ItemList.h"
#include "switcher/SwitchPictures.h"
#include "switcher/SwitcherPanel.h"

#include <algorithm>
#include <map>

namespace bq {

namespace {

QString boolText(bool b) {
    return b ? QStringLiteral("true") : QStringLiteral("false");
}

QString kindOf(const SwitchItem& item) {
    if (item.recent)
        return QStringLiteral("quit");
    if (item.tab)
        return QStringLiteral("tab");
    if (item.window)
        return QStringLiteral("window");
    return QStringLiteral("app");
}

} // namespace

QString SwitcherController::debugSummary() const {
    const auto* tiles = dynamic_cast<const TileSwitcherView*>(presenter_->surface());
    return QStringLiteral("visible=") + boolText(isVisible()) + QStringLiteral(" panel=") +
           boolText(panel()->isOrderedIn()) + QStringLiteral(" ") +
           (tiles ? tiles->debugSummary() : QString());
}

std::optional<QPointF> SwitcherController::groupPointerPoint() const {
    if (!cardButtons_ || !cardButtons_->buttons().groupVisible())
        return std::nullopt;
    // On the first light, clear of the capsule's rounded end.
    const QWidget& group = cardButtons_->buttons().group();
    return QPointF(group.mapToGlobal(QPoint(24, group.height() / 2)));
}

QString SwitcherController::selfTestState() const {
    const std::optional<uint32_t> liveID = pictures_->liveWindow();
    const QString liveText = (liveID ? QString::number(*liveID) : QStringLiteral("-")) + QStringLiteral("/") +
                             QString::number(pictures_->liveFrames()) + QStringLiteral("f/raw") +
                             QString::number(pictures_->liveRawFrames());
    const Switch& sw = current();
    std::map<QString, int> kinds;
    for (const SwitchItem& it : sw.items)
        ++kinds[kindOf(it)];
    QStringList counted;
    for (const auto& [kind, n] : kinds)
        counted << kind + QStringLiteral("=") + QString::number(n);
    const SwitchItem* sel = sw.selected();
    QString selKind = QStringLiteral("-");
    if (sel)
        // "none" for an item without a window.
        selKind = sel->window ? kindName(sel->window->kind) : QStringLiteral("none");
    return QStringLiteral("visible=") + boolText(sw.visible) + QStringLiteral(" shown[") +
           counted.join(QLatin1Char(' ')) + QStringLiteral("]") + QStringLiteral(" all=") +
           QString::number(sw.allItems.size()) + QStringLiteral(" tabWindows=") +
           QString::number(sw.tabsByWindow.size()) + QStringLiteral(" ") + QStringLiteral("selected=") +
           QString::number(sw.selection) + QStringLiteral(":") + (sel ? kindOf(*sel) : QStringLiteral("-")) +
           QStringLiteral(" live=") + liveText + QStringLiteral(" thumbs=") +
           QString::number(thumbnails().size()) + QStringLiteral(" selKind=") + selKind +
           QStringLiteral(" query=") + QString::number(sw.query.size()) + QStringLiteral("ch ended=") +
           QLatin1String(endReasonName(last_.endReason));
}

QString SwitcherController::settingsSummary() const {
    int windowless = 0;
    for (const SwitchItem& it : items())
        if (it.app && !it.window && !it.recent)
            ++windowless;
    return QStringLiteral("dockBadges=") + QString::number(badges_.size()) + QStringLiteral(" windowless=") +
           QString::number(windowless) + QStringLiteral(" order=") + rawValue(settings_.windowOrder);
}

QStringList SwitcherController::itemDescriptions() const {
    QStringList out;
    for (const SwitchItem& it : items())
        out << describeItem(it);
    return out;
}

QString SwitcherController::describeItem(const SwitchItem& item) const {
    QString name = item.app && !item.app->localizedName.isEmpty() ? item.app->localizedName
                   : item.recent                                  ? item.recent->name
                                                                  : QStringLiteral("?");
    const QString head = QStringLiteral("  ") + name;
    if (item.tab)
        return head + QStringLiteral(" tab");
    if (item.recent)
        return head + QStringLiteral(" quit");
    if (!item.window)
        return head + QStringLiteral(" app-only");
    const WindowInfo& w = *item.window;
    const bool inList = std::any_of(windowList().begin(), windowList().end(),
                                    [&](const SwitchItem& x) { return x.window && x.window->id == w.id; });
    return head + QStringLiteral(" ") + kindName(w.kind) + QStringLiteral(" thumb=") +
           boolText(thumbnails().count(w.id) > 0) + QStringLiteral(" mayPicture=") +
           boolText(mayShowPicture(item)) + QStringLiteral(" checked=") +
           boolText(privacyChecked_.count(w.id) > 0) + QStringLiteral(" size=") +
           QString::number(int(w.bounds.width())) + QStringLiteral("x") +
           QString::number(int(w.bounds.height())) + QStringLiteral(" inList=") + boolText(inList);
}

void SwitcherController::applyFakeDockBadges() {
    const QString labels[] = {QStringLiteral("3"), QStringLiteral("128"), QStringLiteral("12")};
    std::vector<QString> ids;
    for (const SwitchItem& it : items())
        if (it.app && !it.app->desktopID.isEmpty())
            ids.push_back(it.app->desktopID);
    for (size_t i = 0; i < ids.size() && i < 3; ++i)
        badges_[ids[i]] = labels[i];
    refreshSurface();
}

QString SwitcherController::describeFrame(const CardHover& hover) {
    return QString::number(hover.index) + QStringLiteral(" frame=") + QString::number(int(hover.frame.x())) +
           QStringLiteral(",") + QString::number(int(hover.frame.y())) + QStringLiteral(" ") +
           QString::number(int(hover.frame.width())) + QStringLiteral("x") +
           QString::number(int(hover.frame.height()));
}

QString SwitcherController::cardIndex(QPointF screenPoint) const {
    SwitcherSurface* surface = presenter_->surface();
    if (!surface)
        return QStringLiteral("none");
    // Screen (y down) to the surface's layer coordinates (y up).
    const QPoint local = surface->mapFromGlobal(screenPoint.toPoint());
    const QPointF layerPoint(local.x(), surface->height() - local.y());
    if (auto hover = surface->cardHover(layerPoint))
        return describeFrame(*hover);
    return QStringLiteral("none");
}

} // namespace bq

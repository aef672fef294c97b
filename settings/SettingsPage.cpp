/*
 * Builds the frame around a settings pane and the parts its content is made of. A page puts its
 * header and optional pinned view above a scroll area, so only the content below them moves.
 * Sections wrap their body in a card unless they are plain, and keep one footer label for their
 * whole life. Footer changes go through setFooter, which stores the text, has renderFooter turn it
 * into HTML, and fades the label when its presence changes on screen. The painted parts ask
 * SettingsPalette for their colours on each paint, so a new palette needs no rebuilding here.
 */
#include "settings/SettingsPage.h"

#include "settings/SettingsPalette.h"
#include "settings/SettingsPane.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace bq {

namespace {

// Paints the page background in the widget's appearance.
class PageBackdrop : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).fillRect(rect(), SettingsPalette::pageBackground(SettingsPalette::isDark(this)));
    }
};

// Rows that scroll up fade out under the pinned view; clicks go through.
class TopFade : public QWidget {
public:
    explicit TopFade(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QColor c = SettingsPalette::pageBackground(SettingsPalette::isDark(this));
        // The lower stop is the page colour with its alpha at zero, so down the strip only the
        // opacity changes, from solid page to nothing.
        QColor clear = c;
        clear.setAlphaF(0);
        QLinearGradient g(0, 0, 0, height());
        g.setColorAt(0, c);
        g.setColorAt(1, clear);
        p.fillRect(rect(), g);
    }
};

} // namespace

SettingsPage::SettingsPage(SettingsPane pane, QWidget* pinned, QWidget* content, QWidget* parent)
    : QWidget(parent) {
    // The outer stack has no margins or gaps, so the parts meet edge to edge and the scroll bar
    // reaches the page's side. Header, pinned holder and inner content each bring the same 28
    // pixel side margins, which keeps them lined up; change them together.
    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);

    auto* header = new QWidget(this);
    auto* headerStack = new QVBoxLayout(header);
    headerStack->setContentsMargins(28, 32, 28, 0);
    headerStack->setSpacing(3);
    title_ = new QLabel(paneTitle(pane), header);
    title_->setFont(SettingsPalette::font(22, QFont::Bold));
    title_->setForegroundRole(SettingsPalette::primaryRole);
    auto* subtitle = new QLabel(paneSubtitle(pane), header);
    subtitle->setFont(SettingsPalette::font(12.5));
    subtitle->setForegroundRole(SettingsPalette::secondaryRole);
    subtitle->setWordWrap(true);
    headerStack->addWidget(title_);
    headerStack->addWidget(subtitle);
    stack->addWidget(header);

    // The pinned view gets a holder outside the scroll area, so it stays put while rows move.
    // Adding it to the layout makes it a child of the holder, and so of the page. With null there
    // is neither a holder nor a fade.
    if (pinned) {
        auto* holder = new QWidget(this);
        auto* l = new QVBoxLayout(holder);
        l->setContentsMargins(28, 18, 28, 2);
        l->addWidget(pinned);
        stack->addWidget(holder);
    }

    scroll_ = new QScrollArea(this);
    scroll_->setFrameShape(QFrame::NoFrame);
    // The inner widget takes the viewport's width, so word-wrapped labels reflow with the page.
    // With the horizontal bar off, content whose minimum width is larger would be cut at the side.
    scroll_->setWidgetResizable(true);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->viewport()->setAutoFillBackground(false);
    // A quiet bar: a thin rounded thumb on no track, without arrow buttons,
    // legible on the light and the dark page alike.
    scroll_->verticalScrollBar()->setStyleSheet(QStringLiteral(
        "QScrollBar:vertical { background: transparent; width: 10px; margin: 2px 2px 2px 0; }"
        "QScrollBar::handle:vertical { background: rgba(128, 128, 128, 0.45); border-radius: 3px;"
        " min-height: 32px; margin: 0 1px; }"
        "QScrollBar::handle:vertical:hover { background: rgba(128, 128, 128, 0.7); }"
        "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; border: none; }"
        "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: transparent; }"));
    auto* inner = new PageBackdrop;
    auto* innerStack = new QVBoxLayout(inner);
    innerStack->setContentsMargins(28, 0, 28, 36);
    innerStack->setSpacing(0);
    if (content)
        innerStack->addWidget(content);
    // The stretch takes the spare height, so short content stays at the top instead of being
    // spread over the viewport.
    innerStack->addStretch(1);
    // The scroll area takes ownership of the inner widget, which was made without a parent. Its
    // layout has to be in place before this call, or the widget would not show.
    scroll_->setWidget(inner);
    stack->addWidget(scroll_, 1);

    // The fade is a child of the page but in no layout, because it overlaps the scroll area. Its
    // place comes from resizeEvent alone.
    if (pinned) {
        fade_ = new TopFade(this);
        fade_->raise();
    }
}

void SettingsPage::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    if (fade_) {
        // Over the viewport only, so the scroll bar stays clear.
        const QRect v = scroll_->viewport()->geometry().translated(scroll_->pos());
        // The viewport's geometry is relative to the scroll area, so it was shifted by the scroll
        // area's own position. A viewport at (0, 0), 500 wide, in a scroll area at (0, 120) gives
        // a strip at (0, 120), 500 wide and 20 high.
        fade_->setGeometry(v.x(), v.y(), v.width(), 20);
        fade_->raise();
    }
}

void SettingsPage::paintEvent(QPaintEvent*) {
    QPainter(this).fillRect(rect(), SettingsPalette::pageBackground(SettingsPalette::isDark(this)));
}

// ---------------------------------------------------------------------------

std::optional<QString> footerHtml(const std::optional<QString>& text, const std::optional<FooterLink>& link,
                                  const QString& linkColor) {
    // Only an absent text counts as none. A text that is present but empty, without a link, still
    // returns a value, so setFooter treats that footer as shown.
    if (!text && !link)
        return std::nullopt;
    QString html = text.value_or(QString()).toHtmlEscaped();
    if (!link)
        return html;
    // The space is added only between two parts: "Read on" with a link labelled "Help" reads "Read
    // on Help", while a link alone starts without a space.
    if (!html.isEmpty())
        html += QLatin1Char(' ');
    const QString style =
        linkColor.isEmpty() ? QString() : QStringLiteral(" style=\"color:%1\"").arg(linkColor);
    // The three values go in with one arg call, so a "%20" inside the encoded address is not taken
    // for a place marker, as it could be with chained calls. The address is escaped as well, since
    // it stands inside a quoted attribute.
    html +=
        QStringLiteral("<a href=\"%1\"%2>%3</a>")
            .arg(link->url.toString(QUrl::FullyEncoded).toHtmlEscaped(), style, link->label.toHtmlEscaped());
    return html;
}

SettingsSection::SettingsSection(Options options, QWidget* content, QWidget* parent)
    : QWidget(parent), options_(std::move(options)) {
    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 26, 0, 0);
    stack->setSpacing(9);
    // Without a title or an accessory no header is made, and header() returns null.
    if (options_.title || options_.accessory) {
        header_ = new QWidget(this);
        auto* row = new QHBoxLayout(header_);
        row->setContentsMargins(2, 0, 2, 0);
        if (options_.title) {
            title_ = new QLabel(*options_.title, header_);
            title_->setTextFormat(Qt::PlainText);
            title_->setFont(SettingsPalette::font(13, QFont::DemiBold));
            title_->setForegroundRole(SettingsPalette::primaryRole);
            row->addWidget(title_, 0, Qt::AlignBottom);
        }
        // The stretch holds the title at the start and the accessory at the end, also when only
        // one of them is there.
        row->addStretch(1);
        if (options_.accessory)
            row->addWidget(options_.accessory, 0, Qt::AlignBottom);
        stack->addWidget(header_);
    }
    // For a section that isn't plain, body() returns the card around the content, not the content
    // itself. Null content leaves it null.
    if (content) {
        body_ = options_.plain ? content : new SettingsGroup(content, this);
        stack->addWidget(body_);
    }
    // The label is made even when there is no footer yet, so setFooter can bring one in later. The
    // setFooter call at the end hides it if there is nothing to show.
    footer_ = new QLabel(this);
    footer_->setTextFormat(Qt::RichText);
    footer_->setWordWrap(true);
    footer_->setOpenExternalLinks(true);
    footer_->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    footer_->setFont(SettingsPalette::detailFont());
    footer_->setForegroundRole(SettingsPalette::secondaryRole);
    footer_->setContentsMargins(2, 0, 2, 0);
    stack->addWidget(footer_);
    // Rich text keeps its link colour: it is set again when the appearance flips.
    footer_->installEventFilter(this);
    setFooter(options_.footer);
}

// A section made without a title ignores this, as the label is created only in the constructor.
void SettingsSection::setTitle(const QString& title) {
    if (title_)
        title_->setText(title);
}

bool SettingsSection::eventFilter(QObject* watched, QEvent* event) {
    if (watched == footer_ && event->type() == QEvent::PaletteChange)
        renderFooter();
    return QWidget::eventFilter(watched, event);
}

void SettingsSection::renderFooter() {
    // name() gives the colour as hex text: the dark accent (10, 132, 255) becomes "#0a84ff", the
    // light one (0, 122, 255) "#007aff".
    const QString color = footer_->palette().color(QPalette::Link).name();
    const QString html = footerHtml(options_.footer, options_.footerLink, color).value_or(QString());
    if (footer_->text() != html)
        footer_->setText(html);
}

void SettingsSection::setFooter(const std::optional<QString>& text) {
    options_.footer = text;
    const bool shown = footerHtml(options_.footer, options_.footerLink).has_value();
    // isHidden() tells whether the label itself was hidden, not whether it is on screen. A label
    // waiting in a section that isn't shown yet therefore counts as present, which isVisible()
    // would deny.
    const bool was = !footer_->isHidden();
    // A footer on its way out keeps its text until it has faded.
    if (shown || !was || !isVisible())
        renderFooter();
    // If presence stays the same, a new text has already replaced the old one above and there is
    // nothing to fade.
    if (shown == was)
        return;
    // Off screen there is nothing to animate, so the label switches at once.
    if (!isVisible()) {
        footer_->setVisible(shown);
        return;
    }
    auto* effect = new QGraphicsOpacityEffect(footer_);
    footer_->setGraphicsEffect(effect);
    // Needed in both directions: a footer fading in must be visible from the start, and one fading
    // out keeps its room in the layout until the end.
    footer_->setVisible(true);
    auto* fade = new QPropertyAnimation(effect, "opacity", footer_);
    fade->setDuration(200);
    fade->setStartValue(shown ? 0.0 : 1.0);
    fade->setEndValue(shown ? 1.0 : 0.0);
    connect(fade, &QPropertyAnimation::finished, footer_, [this] {
        footer_->setGraphicsEffect(nullptr);
        // Presence is checked again rather than taken from the start of the fade. A text set
        // during a fade-out finds the label still unhidden, so setFooter returns early, and this
        // check is what keeps the label.
        const bool keep = footerHtml(options_.footer, options_.footerLink).has_value();
        footer_->setVisible(keep);
        if (!keep)
            renderFooter();
    });
    fade->start(QAbstractAnimation::DeleteWhenStopped);
}

// ---------------------------------------------------------------------------

SettingsGroup::SettingsGroup(QWidget* content, QWidget* parent) : QWidget(parent) {
    layout_ = new QVBoxLayout(this);
    // The one pixel margin keeps the rows off the border that paintEvent draws.
    layout_->setContentsMargins(1, 1, 1, 1);
    layout_->setSpacing(0);
    if (content)
        layout_->addWidget(content);
}

// Unlike rowStack, this puts no divider between rows.
void SettingsGroup::addRow(QWidget* row) {
    layout_->addWidget(row);
}

void SettingsGroup::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool dark = SettingsPalette::isDark(this);
    // Half a pixel of inset centres the one pixel pen inside the outermost pixels. A card 300 wide
    // has its left line at 0.5, covering 0 to 1, so the edge is neither cut nor blurred over two
    // pixels.
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setBrush(SettingsPalette::cardFill(dark));
    p.setPen(QPen(SettingsPalette::hairline(dark), 1));
    p.drawRoundedRect(r, 12, 12);
}

// Null rows are skipped, so callers can pass optional rows directly. A divider goes in before each
// row except the first real one: A, null, B gives A, divider, B. The stack comes back without a
// parent, so the caller must place it.
QWidget* rowStack(std::initializer_list<QWidget*> rows, bool icons) {
    auto* w = new QWidget;
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    bool first = true;
    for (QWidget* row : rows) {
        if (!row)
            continue;
        if (!first)
            l->addWidget(new RowDivider(icons, w));
        l->addWidget(row);
        first = false;
    }
    return w;
}

RowDivider::RowDivider(bool icon, QWidget* parent) : QWidget(parent), icon_(icon) {
    setFixedHeight(1);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void RowDivider::paintEvent(QPaintEvent*) {
    // The line starts at the inset and runs to the far edge: in a row 400 wide with icons it
    // starts at 50 and is 350 long.
    QPainter(this).fillRect(QRect(inset(), 0, width() - inset(), 1),
                            SettingsPalette::hairline(SettingsPalette::isDark(this)));
}

VisualEffectBackground::VisualEffectBackground(Material material, QWidget* parent)
    : QWidget(parent), material_(material) {}

void VisualEffectBackground::paintEvent(QPaintEvent*) {
    QPainter(this).fillRect(rect(), SettingsPalette::sidebarFill(SettingsPalette::isDark(this)));
}

} // namespace bq

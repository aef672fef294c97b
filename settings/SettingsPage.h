// The containers every pane is made of: the page (header, optional pinned
// view, scrolling content), sections (title, accessory, body, footer),
// the rounded group card, the hairline between rows and the sidebar's
// backdrop.
#pragma once

#include <QString>
#include <QUrl>
#include <QWidget>

#include <optional>

class QLabel;
class QScrollArea;
class QVBoxLayout;

namespace bq {

enum class SettingsPane;

// One pane: its title and subtitle, the pinned view, then the content in a
// vertical scroll area whose top edge fades under the pinned view.
class SettingsPage : public QWidget {
public:
    SettingsPage(SettingsPane pane, QWidget* pinned, QWidget* content, QWidget* parent = nullptr);
    QScrollArea* scrollArea() const { return scroll_; }
    // The fade over the scroll area's top edge; none without a pinned view.
    QWidget* fade() const { return fade_; }
    QLabel* titleLabel() const { return title_; }

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    QLabel* title_;
    QScrollArea* scroll_;
    QWidget* fade_ = nullptr;
};

struct FooterLink {
    QString label;
    QUrl url;
};

// A section's footer as rich text: the plain text (escaped), one space, and
// the link (in `linkColor` when given); none when there is neither.
std::optional<QString> footerHtml(const std::optional<QString>& text, const std::optional<FooterLink>& link,
                                  const QString& linkColor = QString());

class SettingsSection : public QWidget {
public:
    struct Options {
        std::optional<QString> title;
        std::optional<QString> footer;
        bool plain = false;
        QWidget* accessory = nullptr;
        std::optional<FooterLink> footerLink;
    };
    SettingsSection(Options options, QWidget* content, QWidget* parent = nullptr);
    QWidget* header() const { return header_; }
    QLabel* footer() const { return footer_; }
    QWidget* body() const { return body_; }
    // Changes the footer text (it fades in and out with its presence).
    void setFooter(const std::optional<QString>& text);
    // Changes the title shown in the header (a section made with a title).
    void setTitle(const QString& title);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void renderFooter();
    Options options_;
    QWidget* header_ = nullptr;
    QLabel* title_ = nullptr;
    QWidget* body_ = nullptr;
    QLabel* footer_ = nullptr;
};

// The rounded card that holds rows.
class SettingsGroup : public QWidget {
public:
    explicit SettingsGroup(QWidget* content, QWidget* parent = nullptr);
    // Adds rows to an empty group (content none) one under the other.
    void addRow(QWidget* row);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QVBoxLayout* layout_;
};

// A vertical stack of rows with dividers between them, the usual group content.
QWidget* rowStack(std::initializer_list<QWidget*> rows, bool icons = true);

class RowDivider : public QWidget {
public:
    explicit RowDivider(bool icon, QWidget* parent = nullptr);
    int inset() const { return icon_ ? 50 : 14; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    bool icon_;
};

// The translucent backdrop of the sidebar. Without a compositor's blur on
// this desktop it is the sidebar's own grey.
class VisualEffectBackground : public QWidget {
public:
    enum class Material { sidebar };
    explicit VisualEffectBackground(Material material = Material::sidebar, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Material material_;
};

} // namespace bq

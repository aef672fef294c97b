// The rows a settings card is made of: the coloured icon tile, the generic
// row (icon, title with an optional explanation, a control at the trailing
// edge) with its layout that moves the control under the text when the two
// do not fit on one line, and the switch, slider and picker rows built on it.
#pragma once

#include "settings/ItemLayout.h"
#include <QAbstractButton>
#include <QColor>

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QComboBox;
class QLabel;
class QSlider;

namespace bq {

// A two-way binding: how a control reads its value and writes a change.
template <class T> struct Binding {
    std::function<T()> get;
    std::function<void(const T&)> set;
};

// The icon tile: a rounded square of `tint` with the symbol in white.
class AppIconTile : public QWidget {
public:
    AppIconTile(QString icon, QColor tint, double size, QWidget* parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
    const QString& icon() const { return icon_; }
    // Draws a tile into `rect` (a square) without a widget.
    static void paint(QPainter& p, const QRectF& rect, const QString& icon, QColor tint);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString icon_;
    QColor tint_;
    double size_;
};

// The row layout's measurement, as pure arithmetic over the sizes of its
// parts; the text is measured by a function of the width proposed to it
// (none: unconstrained).
struct RowMetrics {
    bool hasIcon = false;
    double spacing = 12; // icon to text
    double gap = 16;     // text to control
    double minText = 190;
};
struct RowMeasurement {
    bool wrapped = false;
    double lead = 0;
    QSizeF icon;
    std::optional<double> textProposal;
    QSizeF text;
    QSizeF control;
    double height = 0;
    double width = 0; // only meaningful without a proposed width
};
using TextMeasure = std::function<QSizeF(std::optional<double> width)>;
RowMeasurement measureRow(const RowMetrics& metrics, QSizeF icon, std::optional<QSizeF> control,
                          const TextMeasure& text, std::optional<double> width);

// The title above its optional explanation; both wrap.
class RowText : public QWidget {
public:
    RowText(const QString& title, const std::optional<QString>& subtitle, QWidget* parent = nullptr);
    QSizeF measure(std::optional<double> width) const;
    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int w) const override;
    void setSubtitle(const std::optional<QString>& subtitle);
    QLabel* titleLabel() const { return title_; }
    QLabel* subtitleLabel() const { return subtitle_; }

protected:
    void resizeEvent(QResizeEvent*) override;

private:
    QLabel* title_;
    QLabel* subtitle_;
};

// Places the icon, the text and the control of one row (in that order;
// the icon only when the metrics has one). Its contents margins are the row's
// padding; the height is at least `minimumHeight`.
class RowLayout : public ItemLayout {
public:
    RowLayout(RowMetrics metrics, QWidget* parent = nullptr);

    void setParts(QWidget* icon, RowText* text, QWidget* control);
    RowMeasurement measure(std::optional<double> contentWidth) const;
    double minimumHeight = 46;

    QSize sizeHint() const override;
    QSize minimumSize() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    void setGeometry(const QRect& rect) override;

private:
    RowMetrics metrics_;
    QWidget* icon_ = nullptr;
    RowText* text_ = nullptr;
    QWidget* control_ = nullptr;
};

// One setting: optional icon tile, title and subtitle, and a control.
class SettingsRow : public QWidget {
public:
    SettingsRow(const QString& title, const std::optional<QString>& subtitle,
                const std::optional<QString>& icon, QColor tint, QWidget* trailing,
                QWidget* parent = nullptr);
    RowLayout* rowLayout() const { return layout_; }
    RowText* text() const { return text_; }
    QWidget* trailing() const { return trailing_; }
    AppIconTile* iconTile() const { return tile_; }

private:
    RowLayout* layout_;
    RowText* text_;
    QWidget* trailing_;
    AppIconTile* tile_ = nullptr;
};

// The small switch of a toggle row.
class ToggleSwitch : public QAbstractButton {
public:
    explicit ToggleSwitch(QWidget* parent = nullptr);
    QSize sizeHint() const override { return {32, 18}; }

protected:
    void paintEvent(QPaintEvent*) override;
};

class ToggleRow : public SettingsRow {
public:
    ToggleRow(const QString& title, const std::optional<QString>& subtitle,
              const std::optional<QString>& icon, QColor tint, Binding<bool> isOn, QWidget* parent = nullptr);
    // Shows the bound value again, writing nothing.
    void refresh();
    ToggleSwitch* toggle() const { return switch_; }

private:
    Binding<bool> isOn_;
    ToggleSwitch* switch_;
};

class SliderRow : public QWidget {
public:
    using Format = std::function<QString(double)>;
    // The value in per cent, rounded half away from zero: 0.125 -> "13%".
    static QString percentFormat(double value);

    SliderRow(const QString& title, const std::optional<QString>& icon, QColor tint, Binding<double> value,
              double lo, double hi, const std::optional<QString>& hint = std::nullopt,
              Format format = percentFormat, QWidget* parent = nullptr);
    void refresh();
    QSlider* slider() const { return slider_; }
    QLabel* readout() const { return readout_; }
    // The slider's steps: fine enough that a drag looks continuous.
    static constexpr int steps = 1000;

private:
    double toValue(int position) const;
    int toPosition(double value) const;

    Binding<double> value_;
    double lo_, hi_;
    Format format_;
    QSlider* slider_;
    QLabel* readout_;
};

// Segments of equal padding, one of them selected; the picker's first
// presentation.
class SegmentedControl : public QWidget {
public:
    SegmentedControl(QStringList labels, QWidget* parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
    int selected() const { return selected_; }
    void setSelected(int index);
    std::function<void(int)> onSelect;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;

private:
    int segmentAt(double x) const;
    std::vector<double> widths() const;
    QStringList labels_;
    int selected_ = -1;
};

// The picker control: a segmented control at its ideal width, or a pop-up
// menu when the width it is given is narrower than that.
class PickerControl : public QWidget {
public:
    PickerControl(const QString& title, QStringList labels, QWidget* parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool showsSegments() const;
    void setSelected(int index);
    std::function<void(int)> onSelect;
    SegmentedControl* segments() const { return segments_; }
    QComboBox* popup() const { return popup_; }

protected:
    void resizeEvent(QResizeEvent*) override;

private:
    SegmentedControl* segments_;
    QComboBox* popup_;
};

// A picker over options shown by `label`; `Option` is equality-comparable.
class PickerRow : public SettingsRow {
public:
    template <class Option>
    static PickerRow* make(const QString& title, const std::optional<QString>& subtitle,
                           const std::optional<QString>& icon, QColor tint, Binding<Option> selection,
                           std::vector<Option> options, std::function<QString(const Option&)> label,
                           QWidget* parent = nullptr) {
        QStringList labels;
        for (const Option& o : options)
            labels << label(o);
        auto index = [selection, options] {
            const Option current = selection.get();
            for (size_t i = 0; i < options.size(); ++i)
                if (options[i] == current)
                    return int(i);
            return -1;
        };
        auto choose = [selection, options](int i) {
            if (i >= 0 && size_t(i) < options.size() && !(selection.get() == options[size_t(i)]))
                selection.set(options[size_t(i)]);
        };
        return new PickerRow(title, subtitle, icon, tint, labels, index, choose, parent);
    }
    void refresh();
    PickerControl* picker() const { return picker_; }

private:
    PickerRow(const QString& title, const std::optional<QString>& subtitle,
              const std::optional<QString>& icon, QColor tint, QStringList labels, std::function<int()> index,
              std::function<void(int)> choose, QWidget* parent);
    PickerControl* picker_;
    std::function<int()> index_;
};

// The standard tints of icon tiles.
namespace Tint {
QColor indigo();
QColor pink();
QColor blue();
QColor green();
QColor orange();
QColor purple();
QColor red();
QColor teal();
QColor cyan();
QColor mint();
QColor yellow();
QColor grey();
} // namespace Tint

} // namespace bq

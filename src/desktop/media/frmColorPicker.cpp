#include "desktop/media/frmColorPicker.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QPainter>
#include <QStyleOptionFocusRect>

#include "desktop/media/HelpKey.h"
#include "desktop/media/frmMessage.h"

namespace vd {

namespace {

// The palette, 0xRRGGBB, by row from the top and column from the left.
constexpr std::array<uint32_t, frmColorPicker::kSwatches> kPalette = {
    0xFFFFFF, 0xFFC0C0, 0xFFE0C0, 0xFFFFC0, 0xC0FFC0, 0xC0FFFF, 0xC0C0FF, 0xFFC0FF, 0xE0E0E0, 0xFF8080,
    0xFFC080, 0xFFFF80, 0x80FF80, 0x80FFFF, 0x8080FF, 0xFF80FF, 0xC0C0C0, 0xFF0000, 0xC04000, 0xFFFF00,
    0x00FF00, 0x00FFFF, 0x0000FF, 0xFF00FF, 0x808080, 0xC00000, 0x804000, 0xC0C000, 0x00C000, 0x00FFFF,
    0x0000C0, 0xC000C0, 0x404040, 0x800000, 0x804000, 0x808000, 0x008000, 0x00C0C0, 0x000080, 0x800080,
    0x000000, 0x400000, 0x804040, 0x404000, 0x004000, 0x004040, 0x000040, 0x400040,
};

constexpr int kSwatchSize = 26;

// One swatch: a square of its colour in a sunken frame, lit under the mouse.
class ColorSwatch : public QAbstractButton {
public:
    ColorSwatch(const QColor& colour, QWidget* parent) : QAbstractButton(parent), colour_(colour) {
        setFixedSize(kSwatchSize, kSwatchSize);
        setFocusPolicy(Qt::StrongFocus);
        setCursor(Qt::PointingHandCursor);
        setAttribute(Qt::WA_Hover);
        setToolTip(QStringLiteral("#%1").arg(colour.name().mid(1).toUpper()));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QColor highlight = palette().color(QPalette::Highlight);
        painter.fillRect(rect(), underMouse() ? highlight : palette().color(QPalette::Window));
        if (hasFocus() && !underMouse()) {
            painter.setPen(QPen(highlight, 1, Qt::DotLine));
            painter.drawRect(rect().adjusted(0, 0, -1, -1));
        }
        const QRect box = rect().adjusted(2, 2, -3, -3);
        painter.fillRect(box, colour_);
        painter.setPen(QColor(0, 0, 0, 160));
        painter.drawRect(box);
        painter.setPen(QColor(255, 255, 255, 120));
        painter.drawRect(box.adjusted(1, 1, -1, -1));
    }

private:
    QColor colour_;
};

}  // namespace

uint32_t frmColorPicker::SwatchRgb(int index) { return kPalette.at(static_cast<size_t>(index)); }

uint32_t frmColorPicker::SwatchColor(int index) {
    const uint32_t rgb = SwatchRgb(index);
    return SettingFromColor(QColor::fromRgb(static_cast<QRgb>(rgb)));
}

frmColorPicker::frmColorPicker(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("frmColorPicker"));
    InstallHelpKey(this, HelpTopicId::ColorPicker);
    setWindowTitle(QStringLiteral("Choose a Color"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(10, 10, 10, 10);
    grid->setSpacing(3);
    for (int index = 0; index < kSwatches; ++index) {
        auto* swatch = new ColorSwatch(QColor::fromRgb(static_cast<QRgb>(SwatchRgb(index))), this);
        swatch->setObjectName(QStringLiteral("lblColor(%1)").arg(index));
        connect(swatch, &QAbstractButton::clicked, this, [this, index] { Pick(index); });
        swatches_[static_cast<size_t>(index)] = swatch;
        grid->addWidget(swatch, index / kColumns, index % kColumns);
    }
    grid->setSizeConstraint(QLayout::SetFixedSize);
}

void frmColorPicker::Pick(int index) {
    Color = SwatchColor(index);
    picked_ = true;
    accept();
}

uint32_t PickColor(QWidget* owner) {
    frmColorPicker picker(owner);
    picker.exec();
    return picker.Color;
}

std::optional<uint32_t> ChooseColor(QWidget* owner) {
    frmColorPicker picker(owner);
    picker.exec();
    if (!picker.Picked()) return std::nullopt;
    return picker.Color;
}

}  // namespace vd

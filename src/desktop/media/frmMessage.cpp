#include "desktop/media/frmMessage.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>

#include "desktop/media/HelpKey.h"
#include "desktop/paint/PaintHelpers.h"
#include "desktop/paint/TablePictures.h"
#include "desktop/platform/ScreenSettings.h"
#include "engine/core/ProgramFolder.h"
#include "engine/session/GameSession.h"

namespace vd {

namespace {

constexpr int kGap = 5;
constexpr int kInnerWidth = 480;  // the window's inner width as designed
constexpr int kTextPadding = 8;   // room between the area's edge and the words
constexpr int kFontPixels = 14;
constexpr int kSmallChange = 10;
constexpr int kLargeChange = 50;

// The dark green text area; the wheel scrolls it through the scroll bar.
class MessageArea : public QWidget {
public:
    MessageArea(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }
    QScrollBar* scrollBar = nullptr;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        QLinearGradient felt(0, 0, 0, height());
        felt.setColorAt(0, QColor(14, 78, 40));
        felt.setColorAt(1, QColor(6, 50, 26));
        painter.fillRect(rect(), felt);
        painter.setPen(QColor(0, 0, 0, 150));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        painter.setPen(QColor(255, 255, 255, 28));
        painter.drawLine(1, 1, width() - 2, 1);
    }
    void wheelEvent(QWheelEvent* event) override {
        if (scrollBar && scrollBar->isEnabled())
            QCoreApplication::sendEvent(scrollBar, event);
        else
            QWidget::wheelEvent(event);
    }
};

QLabel* MakeTextLabel(QWidget* parent, const QColor& colour) {
    auto* label = new QLabel(parent);
    // Messages are plain text: a "<" in a file name must not start markup.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setContentsMargins(kTextPadding, kTextPadding, kTextPadding, kTextPadding);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

QPixmap MessagePicture(const ProgramFolder& folder, qreal dpr) {
    return TablePictures::LoadPictureOrPaint(folder, TablePictures::kAboutFile,
                                             [dpr] { return TablePictures::AboutPicture(dpr); });
}

}  // namespace

QColor ColorFromSetting(uint32_t colorSetting) {
    return QColor(static_cast<int>(colorSetting & 0xFF), static_cast<int>((colorSetting >> 8) & 0xFF),
                  static_cast<int>((colorSetting >> 16) & 0xFF));
}

uint32_t SettingFromColor(const QColor& color) {
    return static_cast<uint32_t>(color.red()) | (static_cast<uint32_t>(color.green()) << 8) |
           (static_cast<uint32_t>(color.blue()) << 16);
}

frmMessage::frmMessage(QWidget* owner, const ProgramFolder& folder, const QString& title, double statusScaleY)
    : QDialog(owner) {
    setWindowTitle(title);
    setObjectName(QStringLiteral("frmMessage"));
    InstallHelpKey(this, HelpTopicId::MessageWindow);
    // Laid out for 96 dots per inch; on other screens the fonts follow the
    // table's scale as its status texts do.
    if (!ScreenSettings::IsNormalDpi(owner) && statusScaleY > 0.25 && statusScaleY < 4.0) fontScale_ = statusScaleY;
    BuildControls(folder);
    LayOut();
}

void frmMessage::BuildControls(const ProgramFolder& folder) {
    image1_ = new QLabel(this);
    image1_->setObjectName(QStringLiteral("Image1"));
    image1_->setPixmap(MessagePicture(folder, devicePixelRatioF()));

    auto* area = new MessageArea(this);
    area->setObjectName(QStringLiteral("piclabel"));
    picLabel_ = area;

    // The shadow first, so the front label lies above it.
    lblShadow_ = MakeTextLabel(picLabel_, QColor(0, 0, 0));
    lblShadow_->setObjectName(QStringLiteral("lblmessage(1)"));
    lblMessage_ = MakeTextLabel(picLabel_, QColor(255, 255, 255));
    lblMessage_->setObjectName(QStringLiteral("lblmessage(0)"));
    const QFont font = paint::DejaVu(kFontPixels * fontScale_, true);
    lblShadow_->setFont(font);
    lblMessage_->setFont(font);

    vScroll_ = new QScrollBar(Qt::Vertical, this);
    vScroll_->setObjectName(QStringLiteral("VScroll1"));
    vScroll_->setSingleStep(kSmallChange);
    vScroll_->setPageStep(kLargeChange);
    vScroll_->setTracking(true);  // the text follows the thumb while it is dragged
    area->scrollBar = vScroll_;
    connect(vScroll_, &QScrollBar::valueChanged, this, &frmMessage::ScrollTo);

    chkDontShow_ = new QCheckBox(QStringLiteral("&Don't Show This Message Again."), this);
    chkDontShow_->setObjectName(QStringLiteral("chkDontShow"));
    chkDontShow_->setVisible(false);

    cmdOK_ = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK_->setObjectName(QStringLiteral("cmdOK"));
    cmdOK_->setDefault(true);
    cmdOK_->setAutoDefault(true);
    connect(cmdOK_, &QPushButton::clicked, this, &QDialog::accept);
}

void frmMessage::LayOut() {
    const QSize picture = image1_->pixmap().deviceIndependentSize().toSize();
    image1_->setGeometry(QRect(QPoint(kGap, kGap), picture));

    const int scrollWidth = std::max(12, qRound(vScroll_->sizeHint().width() * fontScale_));
    const int areaLeft = kGap + picture.width() + kGap;
    const int areaWidth = std::max(120, kInnerWidth - picture.width() - 15 - scrollWidth - kGap);
    const QRect area(areaLeft, kGap, areaWidth, std::max(60, picture.height()));
    picLabel_->setGeometry(area);
    vScroll_->setGeometry(area.right() + 1 + kGap, area.top(), scrollWidth, area.height());

    const QSize boxSize = chkDontShow_->sizeHint();
    const QSize buttonSize(std::max(88, cmdOK_->sizeHint().width()), cmdOK_->sizeHint().height());
    const int rowTop = area.bottom() + 1 + kGap + 3;
    const int rowHeight = std::max(boxSize.height(), buttonSize.height());
    chkDontShow_->setGeometry(area.left(), rowTop + (rowHeight - boxSize.height()) / 2, boxSize.width(),
                              boxSize.height());
    cmdOK_->setGeometry(vScroll_->geometry().right() + 1 - buttonSize.width(),
                        rowTop + (rowHeight - buttonSize.height()) / 2, buttonSize.width(), buttonSize.height());

    const int width = vScroll_->geometry().right() + 1 + kGap + 2;
    setFixedSize(std::max(width, kInnerWidth), rowTop + rowHeight + 2 * kGap);
    FitText();
}

void frmMessage::SetMessage(const QString& text, uint32_t colorStatus, int messageId) {
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    lblMessage_->setText(shown);
    lblShadow_->setText(shown);
    QPalette palette = lblMessage_->palette();
    palette.setColor(QPalette::WindowText, ColorFromSetting(colorStatus));
    lblMessage_->setPalette(palette);

    MessageID = static_cast<uint16_t>(std::clamp(messageId, 0, 0xFFFF));
    chkDontShow_->setChecked(false);
    chkDontShow_->setVisible(IsOptionalNotice(messageId));
    FitText();
}

void frmMessage::FitText() {
    const int width = picLabel_->width();
    const int textHeight = std::max(lblMessage_->heightForWidth(width), lblMessage_->sizeHint().height());
    lblMessage_->resize(width, textHeight);
    lblShadow_->resize(width, textHeight);
    // The scroll bar runs over the part of the text that does not fit, so the
    // last line comes to rest at the bottom of the area instead of the text
    // scrolling away into an empty area. A text that fits sits in the middle.
    const int overflow = std::max(0, textHeight - picLabel_->height());
    textTop_ = overflow > 0 ? 0 : (picLabel_->height() - textHeight) / 2;
    vScroll_->setRange(0, overflow);
    // Only a text that does not fit has a scroll bar.
    vScroll_->setEnabled(overflow > 0);
    vScroll_->setVisible(overflow > 0);
    vScroll_->setValue(0);
    ScrollTo(vScroll_->value());
}

void frmMessage::ScrollTo(int value) {
    // The text's top is the area's top less the scroll value; the shadow
    // follows one pixel right and down, also while the thumb is dragged.
    lblMessage_->move(0, textTop_ - value);
    lblShadow_->move(1, textTop_ - value + 1);
}

bool frmMessage::DontShowTicked() const {
    return result() == QDialog::Accepted && !chkDontShow_->isHidden() && chkDontShow_->isChecked();
}

bool ShowMessageWindow(QWidget* owner, const ProgramFolder& folder, const QString& text, uint32_t colorStatus,
                       int messageId, const QString& title, double statusScaleY) {
    frmMessage window(owner, folder, title, statusScaleY);
    window.SetMessage(text, colorStatus, messageId);
    window.exec();
    return window.DontShowTicked();
}

bool ShowMessageWindow(QWidget* owner, const Game& game, const std::string& text, int messageId) {
    const QString title = game.st.Title.empty() ? QStringLiteral("Verdelle") : QString::fromStdString(game.st.Title);
    return ShowMessageWindow(owner, game.Folder(), QString::fromStdString(text), game.st.options.ColorStatus, messageId,
                             title);
}

}  // namespace vd

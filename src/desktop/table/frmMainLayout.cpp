// The table window's layout on every resize, the felt's picture at the
// resolution its scale needs, and the painting of what lies over the pictures.
#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "desktop/paint/PaintHelpers.h"
#include "desktop/paint/TablePictures.h"
#include "desktop/table/TableLayout.h"
#include "desktop/table/frmMain.h"
#include "engine/core/SettingsTable.h"
#include "engine/session/GameSession.h"
#include "engine/table/Table.h"

namespace vd {

namespace {

using namespace TableLayout;

// Lays out the table window whenever it is resized or changes window state, and paints what lies
// over the table's pictures. FormResize stores the window state, enforces the least window size,
// places every region in table pixels through LayOutTable, then scales the whole table to fit the
// central widget. After that it rebuilds the felt picture with RenderFelt (or only flags it while
// a command runs) and refits the advice scroll bar. RenderFelt renders the felt, chip and pointer
// pictures again only when the resolution or the printed texts change, and hands the new picture
// to the card library as the felt's surface. The paint helpers draw the felt overlay, the deck
// gauge and the button looks, caching button faces in buttonFaces_ per kind and resolution.
const QSize kFelt = TablePictures::kFeltSize;
const QSize kAction = TablePictures::kActionButtonsSize;
const QSize kRack = TablePictures::kChipRackSize;
const QSize kSideBet = TablePictures::kSideBetAreaSize;

// The cut card shows at the shoe's end of the felt, a red card edge.
const QRectF kCutCard(528, 6, 58, 10);

// 0 normal, 1 minimised, 2 maximised; minimised is tested first, so a maximised window that is
// minimised reports 1.
int16_t WindowStateOf(const QWidget& window) {
    if (window.isMinimized()) return 1;
    if (window.isMaximized()) return 2;
    return 0;
}

}  // namespace

void frmMain::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    FormResize();
}

// Also lays out on a window-state change, so the stored WindowState follows minimise, maximise and
// restore.
void frmMain::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) FormResize();
}

// Before BuildControls there is no container, and the scale reads as 1.0.
double frmMain::TableScale() const { return ui.picContainer ? ui.picContainer->Scale() : 1.0; }

// The scale at which the table fills an inner area of the window.
double frmMain::ScaleFor(QSize inner) {
    // The smaller of the two ratios wins, so the table keeps its shape. For example, a width ratio
    // of 1.5 and a height ratio of 1.2 give 1.2. The result never drops below kMinimumScale, so a
    // tiny window is overfilled rather than shrunk further.
    const double scale = std::min(double(inner.width() - 2 * kGap) / kTable.width(),
                                  double(inner.height() - 2 * kGap) / kTable.height());
    return std::max(kMinimumScale, scale);
}

void frmMain::FormResize() {
    // Nothing to lay out before the controls exist.
    if (!ui.picContainer) return;
    GameState& st = game_->st;
    // The window state, kept with the game options.
    if (loaded_) {
        // Written only after FormLoad and only on a change, so the start-up layout does not
        // overwrite the stored state.
        const int16_t state = WindowStateOf(*this);
        if (state != st.table.WindowState) {
            st.table.WindowState = state;
            try {
                SaveSettingOf(*game_, &GameState::Table::WindowState, st.GameOptionsFile);
            } catch (...) {
                // The layout goes on without the stored state.
            }
        }
    }
    // A minimised window keeps its layout; even Repaint is skipped.
    if (isMinimized()) return;
    // Never smaller than the table needs.
    if (width() < kMinimumWindow.width() || height() < kMinimumWindow.height()) {
        // The resize comes back through resizeEvent with a size that is large enough; laying out
        // now would use the too-small size.
        resize(std::max(width(), kMinimumWindow.width()), std::max(height(), kMinimumWindow.height()));
        return;
    }
    try {
        // The side-bet areas take a slot in the bottom row only for these two side bets.
        LayOutTable(st.rules.sideBet == SideBet::SuperSevens || st.rules.sideBet == SideBet::OverUnder13);
        // The whole table at one scale, centred: what is left is an even margin.
        const QSize inner = centralWidget()->size();
        const double scale = ScaleFor(inner);
        const QSizeF shown = QSizeF(kTable) * scale;
        // The offset is the window margin divided by the scale, in table pixels. For example, an
        // inner width of 1000 with a shown width of 900 at scale 1.5 gives 50/1.5 ≈ 33.3 table
        // pixels, which becomes 50 window pixels once scaled.
        ui.picContainer->SetBaseGeometry(
            QRectF(QPointF((inner.width() - shown.width()) / 2 / scale, (inner.height() - shown.height()) / 2 / scale),
                   QSizeF(kTable)));
        ui.picContainer->ApplyScale(scale);
        // Rebuilding the felt mid-command would swap the picture the running play draws its cards
        // into, so only the flag is set.
        if (CommandRunning())
            rescalePending_ = true;
        else
            RenderFelt(true);
        UpdateAdviceScroll();
    } catch (...) {
        // A layout that fails leaves the window as it was.
    }
    // 5.
    Repaint();
}

// Every region's place in table pixels.
void frmMain::LayOutTable(bool sideBetShown) {
    const int cw = kTable.width(), ch = kTable.height();
    const int statusH = ch - kAction.height() - 15;
    ui.picStatusContainer->SetBaseGeometry(QRectF(kGap, kGap, kStatusWidth, statusH));
    // The felt container fills the width right of the status panel and shares its height.
    ui.picfeltcontainer->SetBaseGeometry(QRectF(kGap + kStatusWidth + kGap, kGap, cw - (kStatusWidth + 15), statusH));
    // The felt centred in its container.
    const QSizeF fc = ui.picfeltcontainer->BaseGeometry().size();
    // The offsets go negative when the container is smaller than the felt.
    ui.picFelt->SetBaseGeometry(
        QRectF(QPointF((fc.width() - kFelt.width()) / 2, (fc.height() - kFelt.height()) / 2), QSizeF(kFelt)));

    const QRectF playerTotal = ui.lblPlayerTotal->BaseGeometry();
    const double adviceTop = playerTotal.bottom() + 15;
    // The advice panel starts 15 pixels under the player's total; its height is what the status
    // picture leaves, never negative.
    ui.picAdvice->SetBaseGeometry(QRectF(5, adviceTop, ui.picStatus->BaseGeometry().width() - 10,
                                         std::max(0.0, statusH - ui.picStatus->BaseGeometry().height() - 8)));

    const int bottomY = kGap + statusH + kGap;
    ui.picAction->SetBaseGeometry(QRectF(QPointF(kGap, bottomY), QSizeF(kAction)));
    // x walks the bottom row from left to right: action buttons, the optional side-bet area, the
    // chip rack, then the spacer. used adds up the width taken, and the spacer gets what remains,
    // clamped at 0.
    int x = kGap + kAction.width() + kGap;
    int used = kAction.width() + kRack.width() + 20;
    if (sideBetShown) {
        ui.picS7->SetBaseGeometry(QRectF(x, bottomY, kSideBet.width(), kAction.height()));
        // Both side-bet areas share one rectangle.
        ui.PicOU->SetBaseGeometry(ui.picS7->BaseGeometry());
        x += kSideBet.width() + kGap;
        used += kSideBet.width() + kGap;
    }
    ui.picChipArea->SetBaseGeometry(QRectF(QPointF(x, bottomY), QSizeF(kRack)));
    ui.picspacer->SetBaseGeometry(QRectF(x + kRack.width() + kGap, bottomY, std::max(0, cw - used), kAction.height()));

    const double spacerW = ui.picspacer->BaseGeometry().width();
    const double betW = ui.picCurrBet->BaseGeometry().width();
    const double decorationW = ui.pic21spacer->BaseGeometry().width();
    // Centres the decoration on the free part of the spacer right of the bet panel. For example,
    // spacer 300, bet 100 and decoration 60 give 200/2 + 100 − 30 = 170; the decoration shows
    // because 170 > 100 and 230 ≤ 300.
    const double decorationX = (spacerW - betW) / 2 + betW - decorationW / 2;
    ui.pic21spacer->setVisible(decorationX > betW && decorationX + decorationW <= spacerW);
    // Moved even when hidden.
    ui.pic21spacer->MoveBase(QPointF(decorationX, 0));
}

void frmMain::Repaint() { ui.picFelt->update(); }

// --- the advice panel ------------------------------------------------------------------

// A long advice is wrapped at the panel's width and scrolled in it.
void frmMain::UpdateAdviceScroll() {
    if (!ui.lblAdvice || !adviceScroll_) return;
    const QRectF panel = ui.picAdvice->BaseGeometry();
    const double scale = TableScale();
    const double barW = 8;
    auto place = [&](double textWidth) {
        ui.lblAdvice->SetBaseGeometry(QRectF(3, 3, std::max(0.0, textWidth), std::max(0.0, panel.height() - 7)));
    };
    // The first try uses the full width; a wider text is never taller.
    place(panel.width() - 7);
    const double overflow = ui.lblAdvice->TextHeight() - ui.lblAdvice->BaseGeometry().height();
    if (overflow <= 0) {
        adviceScroll_->hide();
        adviceScroll_->setValue(0);
        ui.lblAdvice->SetScrollOffset(0);
        return;
    }
    // Room for the scroll bar at the right; the text wraps a little narrower.
    place(panel.width() - 7 - barW);
    const double hidden = ui.lblAdvice->TextHeight() - ui.lblAdvice->BaseGeometry().height();
    adviceScroll_->setGeometry(
        TableControl::Scaled(QRectF(panel.width() - barW - 3, 4, barW, std::max(0.0, panel.height() - 8)), scale));
    // The range is the hidden height rounded up; the bar's current value is kept, so the scroll
    // position survives a relayout within the new range.
    adviceScroll_->setRange(0, int(std::ceil(std::max(0.0, hidden))));
    adviceScroll_->setPageStep(int(ui.lblAdvice->BaseGeometry().height()));
    adviceScroll_->setSingleStep(12);
    adviceScroll_->show();
    ui.lblAdvice->SetScrollOffset(adviceScroll_->value());
}

// --- the felt's picture ----------------------------------------------------------------

void frmMain::RenderFelt(bool keepCards) {
    // The resolution follows the felt's current scale.
    const qreal dpr = ui.picFelt->PictureDpr();
    FeltTexts texts;
    if (game_->st.rules.hitSoft17) texts.dealerRule = QStringLiteral("Dealer must hit soft 17");
    texts.payout = FeltTexts::PayoutLine(game_->st.rules.blackjackPays);
    const bool sameTexts = !felt.clean.isNull() && felt.dealerRule == texts.dealerRule && felt.payout == texts.payout;
    // Nothing to do when resolution and texts are unchanged; the first call always renders because
    // clean is still null.
    if (qFuzzyCompare(dpr, felt.pictureDpr) && sameTexts) return;

    felt.pictureDpr = dpr;
    felt.dealerRule = texts.dealerRule;
    felt.payout = texts.payout;
    felt.clean = TablePictures::Felt(texts, dpr);
    // A separate copy, so cards drawn on picture leave clean without cards.
    felt.picture = felt.clean.copy();
    felt.chipPictures.clear();
    // Only these six values get pictures; drawChips skips a chip of any other value.
    for (int32_t value : {1, 5, 25, 100, 1000, 10000}) felt.chipPictures[value] = TablePictures::FeltChip(value, dpr);
    felt.pointerPicture = TablePictures::HandPointer(dpr);

    CardCanvas canvas;
    canvas.picture = &felt.picture;
    // A felt-pixel area is mapped to widget pixels by the felt's scale, rounded outward and padded
    // by 2 pixels so anti-aliased edges are repainted too.
    canvas.repaint = [this](const QRect& area) {
        const double s = FeltScale();
        ui.picFelt->update(QRectF(area.x() * s, area.y() * s, area.width() * s, area.height() * s)
                               .toAlignedRect()
                               .adjusted(-2, -2, 2, 2));
    };
    cards_.SetSurface(CardSurface::Felt, canvas);
    // The cards of the round go back on the new picture.
    if (keepCards && loaded_) game_->table().Repaint();
    ui.picFelt->update();
}

void frmMain::PaintFeltOverlay(QPainter& painter) {
    // The felt with the cards drawn on it, then what lies over them.
    painter.drawPixmap(QPointF(0, 0), felt.picture);
    if (felt.cutCardShown) {
        painter.setPen(QPen(QColor(90, 0, 0), 1));
        painter.setBrush(QColor(220, 24, 32));
        painter.drawRoundedRect(kCutCard, 3, 3);
    }
    auto drawChips = [&](const std::vector<TableView::ChipPicture>& chips) {
        for (const auto& chip : chips) {
            auto found = felt.chipPictures.find(chip.value);
            if (found != felt.chipPictures.end()) painter.drawPixmap(QPointF(chip.x, chip.y), found->second);
        }
    };
    // Insurance chips first, so the bet chips lie on top of them.
    drawChips(felt.insuranceChips);
    drawChips(felt.betChips);
    if (felt.pointer) painter.drawPixmap(QPointF(*felt.pointer), felt.pointerPicture);
}

void frmMain::PaintGauge(QPainter& painter) {
    // The half-pixel inset puts the 1-pixel pen on pixel centres.
    const QRectF area = QRectF(QPointF(0, 0), ui.PicDeckStatus->BaseGeometry().size()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(QColor(210, 170, 80, 160), 1));
    painter.setBrush(QColor(0, 0, 0, 140));
    painter.drawRoundedRect(area, 3, 3);
    // The percent is clamped, so 150 fills the bar and a negative value leaves it empty.
    const double fraction = std::clamp(gauge.percent / 100.0, 0.0, 1.0);
    if (fraction > 0) {
        QLinearGradient fill(area.topLeft(), area.bottomLeft());
        fill.setColorAt(0, QColor(120, 200, 120));
        fill.setColorAt(1, QColor(30, 110, 50));
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        painter.drawRoundedRect(
            QRectF(area.left() + 1, area.top() + 1, (area.width() - 2) * fraction, area.height() - 2), 2, 2);
    }
    if (gauge.marker >= 0) {
        // A marker past 1 is pinned at the right edge.
        const double x = area.left() + area.width() * std::min(gauge.marker, 1.0);
        painter.setPen(QPen(QColor(255, 40, 40), 2));
        painter.drawLine(QPointF(x, area.top() - 0.5), QPointF(x, area.bottom() + 0.5));
    }
    if (!gauge.caption.isEmpty()) {
        painter.setFont(paint::DejaVu(9, true));
        paint::ShadowedText(painter, area, Qt::AlignCenter, gauge.caption, Qt::white, QColor(0, 0, 0, 220));
    }
}

const QPixmap& frmMain::ButtonFaces(bool actionButtons, bool pressed, qreal dpr) {
    // Kind 0 is action lit, 1 action pressed, 2 rack lit, 3 rack pressed; with dpr in the key,
    // each look is rendered once per resolution and kept.
    const int kind = (actionButtons ? 0 : 2) + (pressed ? 1 : 0);
    auto found = buttonFaces_.find({kind, dpr});
    if (found == buttonFaces_.end()) {
        const vd::ButtonLook look = pressed ? vd::ButtonLook::Pressed : vd::ButtonLook::Lit;
        found = buttonFaces_
                    .emplace(std::make_pair(kind, dpr), actionButtons ? TablePictures::ActionButtons(look, dpr)
                                                                      : TablePictures::ChipRack(look, dpr))
                    .first;
    }
    return found->second;
}

void frmMain::PaintButtonLook(QPainter& painter, const ButtonOverlay& look, bool actionButtons) {
    // Index 0 is the plain look, which the picture already shows.
    if (look.index == 0) return;
    // The button's own area: its art, its hit area and its edge coincide.
    const QRectF area =
        actionButtons ? TablePictures::ActionButtonFace(look.index) : TablePictures::ChipButtonFace(look.index);
    if (area.isEmpty()) return;
    const bool pressed = look.look == TableView::ButtonLook::Pressed;
    // The lit face (pressed: the face one pixel down and right) over the plain picture.
    if (actionButtons || pressed) {
        const qreal dpr = (actionButtons ? ui.picAction : ui.picChipArea)->PictureDpr();
        const QPixmap& source = ButtonFaces(actionButtons, pressed, dpr);
        // The source rectangle is in device pixels: the area times dpr.
        painter.drawPixmap(area, source, QRectF(area.topLeft() * dpr, area.size() * dpr));
    }
    // A one-pixel edge round the face's shape: raised when lit, sunken when pressed.
    const QRectF edge = area.adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath outline;
    outline.addRoundedRect(edge, 5, 5);
    QPainterPath upperLeft;
    upperLeft.addPolygon(QPolygonF() << area.topLeft() << area.topRight() << area.bottomLeft());
    upperLeft.closeSubpath();
    const QColor light(255, 255, 255, 220), dark(0, 0, 0, 220);
    painter.save();
    painter.setBrush(Qt::NoBrush);
    // The diagonal from top-right to bottom-left splits the outline: the upper-left half takes one
    // colour and the lower-right half the other, swapped when pressed.
    painter.setClipPath(upperLeft);
    painter.setPen(QPen(pressed ? dark : light, 1.0));
    painter.drawPath(outline);
    QPainterPath lowerRight;
    lowerRight.addRect(area);
    painter.setClipPath(lowerRight.subtracted(upperLeft));
    painter.setPen(QPen(pressed ? light : dark, 1.0));
    painter.drawPath(outline);
    painter.restore();
}

}  // namespace vd

#include "desktop/table/QtTableView.h"

#include <QMessageBox>
#include <QScrollBar>
#include <map>

#include "desktop/media/frmMessage.h"
#include "desktop/paint/TablePictures.h"
#include "desktop/platform/PausablePlay.h"
#include "desktop/table/frmMain.h"
#include "engine/media/GameMedia.h"
#include "engine/session/GameSession.h"

namespace vd {

namespace {

// Engine texts break lines with CR LF.
QString Text(const std::string& text) {
    QString shown = QString::fromStdString(text);
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return shown;
}

const QColor kRed(255, 0, 0);
const QColor kGreen(0, 255, 0);
const QColor kLightRed(255, 150, 150);

QMessageBox::Icon BoxIcon(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Information:
            return QMessageBox::Information;
        case MessageIcon::Question:
            return QMessageBox::Question;
        case MessageIcon::Warning:
            return QMessageBox::Warning;
        case MessageIcon::Error:
            return QMessageBox::Critical;
        default:
            return QMessageBox::NoIcon;
    }
}

}  // namespace

QtTableView::QtTableView(frmMain& window) : w_(window) {}
QtTableView::~QtTableView() = default;

// --- time and sound -----------------------------------------------------------

void QtTableView::Pause(int32_t milliseconds) { PausablePlay::Pause(milliseconds); }

void QtTableView::PlaySound(const std::string& soundFile) { w_.game().media().sounds().PlaySoundFile(soundFile); }

void QtTableView::PlaySoundToEnd(const std::string& soundFile) { w_.game().media().sounds().PlaySoundToEnd(soundFile); }

// --- messages and questions ---------------------------------------------------

void QtTableView::ShowPanelMessage(const std::string& text) {
    w_.ui.lblAdvice->SetCaption(Text(text));
    // A new text starts at its top; a long one can be scrolled.
    if (w_.adviceScroll_) w_.adviceScroll_->setValue(0);
    w_.UpdateAdviceScroll();
    w_.ui.lblAdvice->repaint();
}

// A message must not hide under the splash, which stays on top.
bool QtTableView::ShowMessageWindow(const std::string& text, int optionalNumber) {
    w_.CloseSplash();
    if (messageWindow) return messageWindow(text, optionalNumber);
    const bool ticked = vd::ShowMessageWindow(&w_, w_.game(), text, optionalNumber);
    w_.update();
    return ticked;
}

void QtTableView::ShowMessageBox(const std::string& title, const std::string& text, MessageIcon icon) {
    w_.CloseSplash();
    if (messageBox) {
        messageBox(Text(title), Text(text), icon);
        return;
    }
    QMessageBox box(BoxIcon(icon), Text(title), Text(text), QMessageBox::Ok, w_.isVisible() ? &w_ : nullptr);
    box.exec();
}

bool QtTableView::AskYesNo(const std::string& title, const std::string& text, MessageIcon icon) {
    w_.CloseSplash();
    if (askYesNo) return askYesNo(Text(title), Text(text));
    QMessageBox box(BoxIcon(icon), Text(title), Text(text), QMessageBox::Yes | QMessageBox::No,
                    w_.isVisible() ? &w_ : nullptr);
    // A question asked as a warning is about to destroy something (replace
    // or delete a file): Enter then answers No.
    box.setDefaultButton(icon == MessageIcon::Warning ? QMessageBox::No : QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

// --- the status panel ---------------------------------------------------------

void QtTableView::SetStatusText(const std::string& text) { w_.ui.lblCurrentStatus->SetCaption(Text(text)); }

void QtTableView::SetTotals(const std::string& playerText, const std::string& dealerText) {
    w_.ui.lblPlayerTotal->SetCaption(Text(playerText));
    w_.ui.lblDealerTotal->SetCaption(Text(dealerText));
    w_.ui.lblPlayerTotal->repaint();
    w_.ui.lblDealerTotal->repaint();
}

void QtTableView::ShowTotals(bool visible) {
    // Hidden totals are blank, so that the next showing never flashes old ones.
    if (!visible) SetTotals("Player:", "Dealer:");
    w_.ui.lblDealerTotal->setVisible(visible);
    w_.ui.lblvsCaption->setVisible(visible);
    w_.ui.lblPlayerTotal->setVisible(visible);
}

void QtTableView::SetWins(const std::string& text) { w_.ui.lblWins->SetCaption(Text(text)); }

void QtTableView::SetCountText(const std::string& text) {
    w_.ui.lblCurrentCount->SetCaption(Text(text));
    const QString tip = QString::fromStdString(w_.game().st.CountDisplay.toolTip);
    w_.ui.lblCurrentCount->setToolTip(tip);
    w_.ui.lblCountCaption->setToolTip(tip);
}

void QtTableView::SetTrainingText(const std::string& text) {
    w_.ui.lblTrainingMode->SetCaption(Text(text));
    w_.ui.lblTrainingMode->repaint();
}

void QtTableView::SetGamblerText(const std::string& text) {
    w_.ui.lblGambler->SetCaption(Text(text));
    w_.ui.lblGambler->repaint();
}

void QtTableView::SetDecksText(const std::string& text) { w_.ui.lblDecks->SetCaption(Text(text)); }

void QtTableView::SetBetText(const std::string& text) {
    w_.ui.lblCurrentBet->SetCaption(Text(text));
    w_.ui.lblCurrentBet->repaint();
}

void QtTableView::SetBalanceText(const std::string& text) {
    w_.ui.lblCurrentBalance->SetCaption(Text(text));
    w_.ui.lblCurrentBalance->repaint();
}

void QtTableView::ApplyStatusColor(uint32_t) {
    // The window takes the colour from ColorStatus, which the game has set.
    w_.ApplyStatusColor();
}

void QtTableView::SetErrorLabel(const std::string& text, bool visible) {
    ShadowLabel* label = w_.ui.lblTrainingMode;
    QFont font = label->LabelFont();
    font.setBold(visible);
    label->SetLabelFont(font);
    if (visible) {
        label->SetFrontColor(kRed);
        if (!text.empty()) label->SetCaption(Text(text));
    } else {
        const GameState& st = w_.game().st;
        label->SetFrontColor(ColorFromSetting(st.StatusLabelColor ? st.StatusLabelColor : st.options.ColorStatus));
        label->SetCaption(Text(text));
    }
    label->repaint();
    w_.SetErrorTimer(visible);
}

// --- the shoe gauge and the felt ---------------------------------------------

void QtTableView::DrawDeckBar(int32_t percent, const std::string& caption) {
    w_.gauge.percent = percent;
    w_.gauge.caption = Text(caption);
    w_.ui.PicDeckStatus->update();
}

void QtTableView::SetShuffleMarker(double fractionOfWidth) {
    w_.gauge.marker = fractionOfWidth;
    w_.ui.PicDeckStatus->update();
}

void QtTableView::ShowCutCard(bool visible) {
    if (w_.felt.cutCardShown == visible) return;
    w_.felt.cutCardShown = visible;
    w_.ui.picFelt->update();
}

void QtTableView::ClearFelt() {
    w_.felt.picture = w_.felt.clean.copy();
    w_.felt.pointer.reset();
    w_.ui.picFelt->update();
}

void QtTableView::RepaintChipArea() { w_.ui.picChipArea->update(); }

void QtTableView::ShowHandPointer(int32_t x, int32_t y) {
    w_.felt.pointer = QPoint(x, y);
    w_.ui.picFelt->update();
}

void QtTableView::DrawBettedChips(const std::vector<ChipPicture>& chips) {
    w_.felt.betChips = chips;
    w_.ui.picFelt->update();
}

void QtTableView::DrawInsuranceChips(const std::vector<ChipPicture>& chips) {
    w_.felt.insuranceChips = chips;
    w_.ui.picFelt->update();
}

// The table money shows only as the "Bal:" figure.
void QtTableView::DrawPlayerChips(const std::vector<ChipPicture>&) {}

// --- side-bet areas -------------------------------------------------------------

void QtTableView::ShowSideBetAreas(bool superSevensVisible, bool overUnderVisible) {
    w_.ui.picS7->setVisible(superSevensVisible);
    w_.ui.PicOU->setVisible(overUnderVisible);
    if (superSevensVisible) w_.ui.picS7->raise();
    if (overUnderVisible) w_.ui.PicOU->raise();
    w_.FormResize();
}

void QtTableView::SetSideBetAmount(SideBetArea area, const std::string& text) {
    ShadowLabel* label = area == SideBetArea::SuperSevens ? w_.ui.lblBetAmount_S7 : w_.ui.lblBetAmount_OU;
    label->SetCaption(Text(text));
    label->repaint();
}

void QtTableView::SetSideBetLook(SideBetArea area, SideBetLook look) {
    const bool sevens = area == SideBetArea::SuperSevens;
    ShadowLabel* winner = sevens ? w_.ui.lblWinner_S7 : w_.ui.lblWinner_OU;
    ShadowLabel* lost = sevens ? w_.ui.lblLost_S7 : w_.ui.lblLost_OU;
    // Only the result that applies shows, in a colour that reads on the
    // dark felt: a bright green win, a light red loss; none before a result.
    winner->SetFrontColor(kGreen);
    lost->SetFrontColor(kLightRed);
    winner->setVisible(look == SideBetLook::Won);
    lost->setVisible(look == SideBetLook::Lost);
    winner->repaint();
    lost->repaint();
}

// --- buttons and cursor -----------------------------------------------------------

void QtTableView::ClearButtonPicture(ButtonPicture picture) {
    frmMain::ButtonOverlay& look = picture == ButtonPicture::Action ? w_.actionLook : w_.chipLook;
    if (look.index == 0) return;
    look.index = 0;
    (picture == ButtonPicture::Action ? w_.ui.picAction : w_.ui.picChipArea)->update();
}

void QtTableView::ShowButtonLook(ButtonPicture picture, int32_t index, const ButtonRect& rect, ButtonLook look) {
    frmMain::ButtonOverlay& overlay = picture == ButtonPicture::Action ? w_.actionLook : w_.chipLook;
    overlay.index = index;
    overlay.rect = rect;
    overlay.look = look;
    PictureArea* area = picture == ButtonPicture::Action ? w_.ui.picAction : w_.ui.picChipArea;
    area->repaint();
}

void QtTableView::SetHandCursor(PointerArea area, bool hand) {
    QWidget* widget = nullptr;
    switch (area) {
        case PointerArea::ActionButtons:
            widget = w_.ui.picAction;
            break;
        case PointerArea::ChipButtons:
            widget = w_.ui.picChipArea;
            break;
        case PointerArea::Felt:
            widget = w_.ui.picFelt;
            break;
        case PointerArea::SuperSevens:
            widget = w_.ui.picS7;
            break;
        case PointerArea::OverUnder:
            widget = w_.ui.PicOU;
            break;
    }
    if (!widget) return;
    if (!hand) {
        widget->unsetCursor();
        return;
    }
    // The cursor is painted once per screen resolution.
    static std::map<qreal, QCursor> cursors;
    const qreal dpr = widget->devicePixelRatioF();
    auto found = cursors.find(dpr);
    if (found == cursors.end()) found = cursors.emplace(dpr, TablePictures::HandCursor(dpr)).first;
    widget->setCursor(found->second);
}

void QtTableView::ShowOverUnderMarker(bool visible, int32_t x, int32_t y) {
    w_.ui.lblOU_X->MoveBase(QPointF(x, y));
    w_.ui.lblOU_X->setVisible(visible);
}

}  // namespace vd

#include "desktop/platform/QtCardLibrary.h"

#include "desktop/paint/CardFaces.h"
#include "desktop/platform/PausablePlay.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPainter>
#include <cmath>

namespace vd {

namespace {

const QSize kCardSize(kCardWidth, kCardHeight);

QRect LogicalBounds(const QPixmap& picture) { return QRect(QPoint(0, 0), picture.deviceIndependentSize().toSize()); }

// Lets the screen catch up until the given moment of the clock: the play
// pauses (outside a play the card goes straight to its place).
void WaitUntil(const QElapsedTimer& clock, qint64 milliseconds) {
    const qint64 remaining = milliseconds - clock.elapsed();
    PausablePlay::Pause(static_cast<int32_t>(std::max<qint64>(1, remaining)));
}

}  // namespace

QtCardLibrary::QtCardLibrary() { status_.fill(1); }

void QtCardLibrary::SetSurface(CardSurface surface, CardCanvas canvas) { canvases_[surface] = std::move(canvas); }

void QtCardLibrary::RemoveSurface(CardSurface surface) { canvases_.erase(surface); }

int32_t QtCardLibrary::InitializeDeck(CardSurface felt) {
    // Pixmaps need the application's screen connection; without it nothing can be drawn.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) return 0;
    try {
        const CardCanvas* canvas = Canvas(felt);
        const qreal dpr = canvas ? canvas->picture->devicePixelRatio() : qGuiApp->devicePixelRatio();
        const Images& images = ImagesFor(dpr);
        return images.faces.size() == 52 && !images.faces.front().isNull() ? 1 : 0;
    } catch (...) {
        return 0;
    }
}

void QtCardLibrary::SetCurrentBack(int32_t backDesign) {
    if (CardFaces::IsBackDesign(backDesign)) currentBack_ = backDesign;
}

void QtCardLibrary::SetCardStatus(int32_t cardIndex, int32_t status) {
    if (CardFaces::IsCardIndex(cardIndex)) status_[static_cast<size_t>(cardIndex)] = status ? 1 : 0;
}

int32_t QtCardLibrary::CardStatus(int32_t cardIndex) const {
    return CardFaces::IsCardIndex(cardIndex) ? status_[static_cast<size_t>(cardIndex)] : 0;
}

QPixmap QtCardLibrary::CardPicture(int32_t cardIndex, qreal dpr) {
    if (!CardFaces::IsCardIndex(cardIndex)) return QPixmap();
    const Images& images = ImagesFor(dpr);
    return CardStatus(cardIndex) ? images.faces[static_cast<size_t>(cardIndex - 1)]
                                 : images.backs[static_cast<size_t>(currentBack_ - 1)];
}

void QtCardLibrary::DrawCard(CardSurface surface, int32_t cardIndex, int32_t x, int32_t y) {
    CardCanvas* canvas = Canvas(surface);
    if (canvas == nullptr || !CardFaces::IsCardIndex(cardIndex)) return;
    Paint(*canvas, CardPicture(cardIndex, canvas->picture->devicePixelRatio()), QPoint(x, y));
}

void QtCardLibrary::DrawBack(CardSurface surface, int32_t backDesign, int32_t x, int32_t y) {
    CardCanvas* canvas = Canvas(surface);
    if (canvas == nullptr || !CardFaces::IsBackDesign(backDesign)) return;
    const Images& images = ImagesFor(canvas->picture->devicePixelRatio());
    Paint(*canvas, images.backs[static_cast<size_t>(backDesign - 1)], QPoint(x, y));
}

void QtCardLibrary::DealCard(CardSurface surface, int32_t cardIndex, int32_t x, int32_t y, CardOwner) {
    CardCanvas* canvas = Canvas(surface);
    if (canvas == nullptr || !CardFaces::IsCardIndex(cardIndex)) return;
    QPixmap& picture = *canvas->picture;
    const qreal dpr = picture.devicePixelRatio();
    const QPixmap card = CardPicture(cardIndex, dpr);
    const QPoint from = ShoeOf(*canvas);
    const QPoint to(x, y);

    // Keep what lies under the card's whole path, so each step can put the
    // felt back before drawing the card a little further on.
    const QRect path = QRect(from, kCardSize).united(QRect(to, kCardSize)).intersected(LogicalBounds(picture));
    QPixmap under;
    if (!path.isEmpty()) {
        const QRect device(QPointF(path.topLeft() * dpr).toPoint(), QSizeF(path.size() * dpr).toSize());
        under = picture.copy(device);
        under.setDevicePixelRatio(dpr);
    }
    auto restoreUnder = [&] {
        if (under.isNull()) return;
        QPainter painter(&picture);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawPixmap(path.topLeft(), under);
    };

    QElapsedTimer clock;
    clock.start();
    for (int frame = 1; frame < kDealFrames; ++frame) {
        // Quick at first, settling gently into place.
        const double t = double(frame) / kDealFrames;
        const double eased = 1.0 - (1.0 - t) * (1.0 - t);
        const QPoint at(from.x() + static_cast<int>(std::lround((to.x() - from.x()) * eased)),
                        from.y() + static_cast<int>(std::lround((to.y() - from.y()) * eased)));
        restoreUnder();
        Paint(*canvas, card, at);
        if (canvas->repaint) canvas->repaint(path);
        WaitUntil(clock, frame * kDealMilliseconds / kDealFrames);
    }
    restoreUnder();
    Paint(*canvas, card, to);
    if (canvas->repaint) canvas->repaint(path);
}

const QtCardLibrary::Images& QtCardLibrary::ImagesFor(qreal dpr) {
    auto found = images_.find(dpr);
    if (found != images_.end()) return found->second;
    Images images;
    for (int index = 1; index <= 52; ++index) images.faces.push_back(CardFaces::Face(index, dpr));
    for (int design = 1; design <= CardFaces::kBackCount; ++design)
        images.backs.push_back(CardFaces::Back(design, dpr));
    return images_.emplace(dpr, std::move(images)).first->second;
}

CardCanvas* QtCardLibrary::Canvas(CardSurface surface) {
    auto found = canvases_.find(surface);
    if (found == canvases_.end() || found->second.picture == nullptr || found->second.picture->isNull()) return nullptr;
    return &found->second;
}

void QtCardLibrary::Paint(CardCanvas& canvas, const QPixmap& card, QPoint at) {
    {
        QPainter painter(canvas.picture);
        painter.drawPixmap(at, card);
    }
    if (canvas.repaint) canvas.repaint(QRect(at, kCardSize));
}

QPoint QtCardLibrary::ShoeOf(const CardCanvas& canvas) const {
    if (canvas.shoe) return *canvas.shoe;
    const QRect bounds = LogicalBounds(*canvas.picture);
    return QPoint(bounds.right() - kCardWidth - 12, -kCardHeight + 24);
}

}  // namespace vd

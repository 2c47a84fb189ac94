// The painted cards and table pictures: every face and back renders sharp at
// 71 x 96 logical pixels, the library keeps one face status per card index,
// dealing leaves the card in place, and program-folder pictures take the
// place of the painted ones. With VERDELLE_PICTURES_DIR set, the test also
// writes PNG sheets of every picture there for a look by eye.

#include "desktop/paint/CardFaces.h"
#include "desktop/paint/TablePictures.h"
#include "desktop/platform/PausablePlay.h"
#include "desktop/platform/QtCardLibrary.h"
#include "engine/core/ProgramFolder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>
#include <set>

using namespace vd;

namespace {

// Checks the painted card faces, backs and table pictures, and QtCardLibrary's drawing onto
// registered surfaces. The helpers at the top turn pictures into measures that can be compared:
// SHA-1 fingerprints of the ARGB32 bytes, counts of distinct colours on a two-pixel grid, and
// counts of strong red pixels. Canvas provides a two-coloured pixmap and counts the repaint
// callbacks made through its registration. The library tests paint the expected face or back by
// hand onto a copy of the earlier canvas and compare pixel for pixel, so any change in placement,
// scale or status fails. AllTablePictures lists each picture with its logical size, for the size
// test and for the sheets.
QByteArray Fingerprint(const QPixmap& pixmap) {
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    return QCryptographicHash::hash(
        QByteArrayView(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()),
        QCryptographicHash::Sha1);
}

// Samples every other pixel both ways. A 71 by 96 image gives 36 × 48 = 1728 samples, which is
// enough to tell a blank picture.
int DistinctColours(const QImage& image) {
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2) colours.insert(image.pixel(x, y));
    return static_cast<int>(colours.size());
}

// The alpha bound leaves out partly transparent edge pixels, and the green and blue bounds leave
// out orange and pink.
bool IsRed(QRgb p) { return qRed(p) > 150 && qGreen(p) < 90 && qBlue(p) < 90 && qAlpha(p) > 200; }

// QRect's right and bottom are inclusive, so a 32 by 56 area scans exactly 32 × 56 pixels.
int RedPixels(const QImage& image, const QRect& area) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) count += IsRed(image.pixel(x, y));
    return count;
}

// A felt-like picture area for the library to draw on.
struct Canvas {
    // The pixmap is allocated at size × dpr device pixels with its ratio set, so drawing uses
    // logical coordinates. For 400 by 300 at dpr 2 it is 800 by 600. The top-left quarter is
    // painted in a second colour so the background is not uniform.
    explicit Canvas(qreal dpr, QSize size = QSize(400, 300)) : picture(size * dpr) {
        picture.setDevicePixelRatio(dpr);
        picture.fill(QColor(10, 100, 50));
        QPainter painter(&picture);
        painter.fillRect(QRect(0, 0, size.width() / 2, size.height() / 2), QColor(200, 180, 40));
    }
    // The repaint callback captures this, so the Canvas must stay alive, and must not be moved,
    // while the library holds the registration.
    CardCanvas Registration() {
        return CardCanvas{&picture, [this](const QRect&) { ++repaints; }, std::nullopt};
    }
    // The picture as it would look with card drawn at a place of an unchanged copy.
    static QImage With(QPixmap base, const QPixmap& card, QPoint at) {
        QPainter painter(&base);
        painter.drawPixmap(at, card);
        // The painter is ended before converting, so all its drawing is in the image.
        painter.end();
        return base.toImage();
    }
    QPixmap picture;
    int repaints = 0;
};

// The name is used both in failure messages and as the sheet's file name.
struct NamedPicture {
    QString name;
    QPixmap picture;
    QSize logicalSize;
};

std::vector<NamedPicture> AllTablePictures(qreal dpr) {
    using T = TablePictures;
    // Default texts. chipsDifferByValue shows that changing them changes the felt.
    FeltTexts texts;
    return {
        {"felt", T::Felt(texts, dpr), T::kFeltSize},
        {"action-buttons-plain", T::ActionButtons(ButtonLook::Plain, dpr), T::kActionButtonsSize},
        {"action-buttons-lit", T::ActionButtons(ButtonLook::Lit, dpr), T::kActionButtonsSize},
        {"action-buttons-pressed", T::ActionButtons(ButtonLook::Pressed, dpr), T::kActionButtonsSize},
        {"chip-rack-plain", T::ChipRack(ButtonLook::Plain, dpr), T::kChipRackSize},
        {"chip-rack-lit", T::ChipRack(ButtonLook::Lit, dpr), T::kChipRackSize},
        {"super-sevens", T::SuperSevensArea(dpr), T::kSideBetAreaSize},
        {"over-under", T::OverUnderArea(dpr), T::kSideBetAreaSize},
        {"hand-pointer", T::HandPointer(dpr), T::kHandPointerSize},
        {"hand-cursor", T::HandCursorPicture(dpr), T::kHandCursorSize},
        {"status-panel", T::StatusPanel(dpr), T::kStatusPanelSize},
        {"bet-panel", T::BetPanel(dpr), T::kBetPanelSize},
        {"decoration-21", T::Decoration(dpr), T::kDecorationSize},
        {"background01-tile", T::StatusBackgroundTile(dpr), T::kTileSize},
        {"background02-tile", T::FeltBackgroundTile(dpr), T::kTileSize},
        {"splash", T::Splash(dpr), T::kSplashSize},
        {"about", T::AboutPicture(dpr), T::kAboutSize},
    };
}

// The six values that IsChipValue accepts and that each get a distinct chip.
const int kChipValues[] = {1, 5, 25, 100, 1000, 10000};

// The pieces put together roughly as the table window lays them out (side
// bet shown), with a split hand, a bet of 137 and insurance.
QPixmap TablePreview(qreal dpr) {
    using T = TablePictures;
    // The cards and chips are drawn straight into this felt pixmap, which is then placed in the
    // window.
    QPixmap felt = T::Felt({}, dpr);
    QtCardLibrary library;
    // Registered with no repaint callback, since nothing is displayed.
    library.SetSurface(CardSurface::Felt, CardCanvas{&felt, {}, std::nullopt});
    library.SetCurrentBack(2);
    library.DrawCard(CardSurface::Felt, 40, 232, 10);  // dealer: ace of spades up
    // Set face down before drawing, so the hole card is drawn with back 2.
    library.SetCardStatus(23, 0);
    library.DrawCard(CardSurface::Felt, 23, 262, 10);  // and the hole card
    library.DrawCard(CardSurface::Felt, 8, 12, 174);   // first hand: 8, 3, K
    library.DrawCard(CardSurface::Felt, 16, 20, 186);
    library.DrawCard(CardSurface::Felt, 52, 28, 198);
    library.DrawCard(CardSurface::Felt, 34, 129, 174);  // split hand: 8, 9
    library.DrawCard(CardSurface::Felt, 48, 137, 186);
    {
        QPainter painter(&felt);
        painter.drawPixmap(QPoint(149, 142), T::HandPointer(dpr));
        // Each stack gives a chip value, the base point and the number of chips. Each chip goes 3
        // pixels higher than the last, so a count of 2 at (290, 372) draws at y 372 and 369.
        const struct {
            int value;
            QPoint base;
            int count;
        } bet[] = {{100, {290, 363}, 1}, {25, {269, 372}, 1}, {5, {290, 372}, 2},
                   {1, {311, 372}, 2},   {25, {130, 108}, 2}, {5, {151, 108}, 1}};
        for (const auto& stack : bet)
            for (int i = 0; i < stack.count; ++i)
                painter.drawPixmap(stack.base - QPoint(0, 3 * i), T::FeltChip(stack.value, dpr));
    }
    QPixmap window(QSize(800, 560) * dpr);
    window.setDevicePixelRatio(dpr);
    QPainter painter(&window);
    painter.fillRect(QRect(0, 0, 800, 560), Qt::black);
    // The top of the bottom row less its 5-pixel gap. For example, with buttons 100 high, bottom
    // is 450, and the row runs from 455 to 555, leaving a 5-pixel margin.
    const int bottom = 560 - 5 - T::kActionButtonsSize.height() - 5;
    painter.fillRect(QRect(10, 10, T::kStatusPanelSize.width(), bottom - 10), QBrush(T::StatusBackgroundTile(dpr)));
    painter.drawPixmap(10, 10, T::StatusPanel(dpr));
    // Starts 5 pixels right of the status panel and runs to x 790, as high as the status column.
    const QRect feltArea(10 + T::kStatusPanelSize.width() + 5, 10, 790 - (10 + T::kStatusPanelSize.width() + 5),
                         bottom - 10);
    painter.fillRect(feltArea, QBrush(T::FeltBackgroundTile(dpr)));
    // The felt is centred in its tiled area.
    painter.drawPixmap(feltArea.center() - QPoint(T::kFeltSize.width() / 2, T::kFeltSize.height() / 2), felt);
    int x = 10;
    const int y = bottom + 5;
    // The pieces are laid left to right with 5-pixel gaps, each advanced by its logical width
    // rounded to whole pixels.
    for (const QPixmap& piece :
         {T::ActionButtons(ButtonLook::Plain, dpr), T::SuperSevensArea(dpr), T::ChipRack(ButtonLook::Plain, dpr)}) {
        painter.drawPixmap(x, y, piece);
        x += qRound(piece.deviceIndependentSize().width()) + 5;
    }
    // The rest of the row, up to x 790, is tiled. The bet panel starts there, and the decoration
    // follows 8 pixels after it.
    painter.fillRect(QRect(x, y, 790 - x, T::kActionButtonsSize.height()), QBrush(T::StatusBackgroundTile(dpr)));
    painter.drawPixmap(x, y, T::BetPanel(dpr));
    painter.drawPixmap(x + T::kBetPanelSize.width() + 8, y, T::Decoration(dpr));
    return window;
}

}  // namespace

class CardPainting : public QObject {
    Q_OBJECT

private slots:
    void facesAndBacksRenderAtCardSize_data();
    void facesAndBacksRenderAtCardSize();
    void suitColoursShowInTheCorners();
    void everyPictureDiffers();
    void statusIsKeptPerCardIndex();
    void drawBackAndCurrentBack();
    void dealCardEndsWithTheCardInPlace();
    void callsOnMissingSurfacesOrBadIndexesDrawNothing();
    void tablePicturesHaveTheirSizes_data();
    void tablePicturesHaveTheirSizes();
    void chipsDifferByValue();
    void tilesMeetSeamlessly();
    void programFolderPictureTakesPrecedence();
    void writePictureSheets();
};

// Runs the face checks at device pixel ratios 1 and 2.
void CardPainting::facesAndBacksRenderAtCardSize_data() {
    QTest::addColumn<qreal>("dpr");
    QTest::newRow("dpr 1") << 1.0;
    QTest::newRow("dpr 2") << 2.0;
}

void CardPainting::facesAndBacksRenderAtCardSize() {
    QFETCH(qreal, dpr);
    // Each picture must be 71 by 96 logical pixels, with device size rounded from that; at dpr 2
    // it is 142 by 192.
    auto check = [&](const QPixmap& card, const QString& what) {
        QVERIFY2(card.deviceIndependentSize() == QSizeF(71, 96), qPrintable(what));
        QCOMPARE(card.size(), QSize(qRound(71 * dpr), qRound(96 * dpr)));
        const QImage image = card.toImage();
        // Rounded corners are transparent, the middle and the border opaque.
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(image.pixel(image.width() / 2, image.height() / 2)), 255);
        QCOMPARE(qAlpha(image.pixel(image.width() / 2, 0)), 255);
        // More than 12 sampled colours, so a face or back painted flat fails.
        QVERIFY2(DistinctColours(image) > 12, qPrintable(what + " looks blank"));
    };
    for (int index = 1; index <= 52; ++index) check(CardFaces::Face(index, dpr), QStringLiteral("face %1").arg(index));
    for (int design = 1; design <= 6; ++design)
        check(CardFaces::Back(design, dpr), "back " + CardFaces::BackName(design));
}

void CardPainting::suitColoursShowInTheCorners() {
    // Diamonds and hearts print their indexes in red, clubs and spades in black.
    for (int index = 1; index <= 52; ++index) {
        const QImage image = CardFaces::Face(index, 2.0).toImage();
        // Suits 2 and 3 are the red ones for this check.
        const bool red = CardFaces::SuitOf(index) == 2 || CardFaces::SuitOf(index) == 3;
        // At dpr 2 each corner area of 32 by 56 device pixels covers 16 by 28 logical pixels.
        const int topLeft = RedPixels(image, QRect(0, 0, 32, 56));
        const int bottomRight = RedPixels(image, QRect(image.width() - 32, image.height() - 56, 32, 56));
        if (red) {
            QVERIFY2(topLeft > 60 && bottomRight > 60, qPrintable(QString::number(index)));
        } else {
            QVERIFY2(topLeft == 0 && bottomRight == 0, qPrintable(QString::number(index)));
        }
        // Ranks above 10 are left out of the whole-card count. For the others, a red suit needs
        // over 400 red pixels and a black suit none.
        if (CardFaces::RankOf(index) <= 10) {
            const int all = RedPixels(image, image.rect());
            QVERIFY2(red ? all > 400 : all == 0, qPrintable(QString::number(index)));
        }
    }
}

void CardPainting::everyPictureDiffers() {
    std::set<QByteArray> seen;
    for (int index = 1; index <= 52; ++index) seen.insert(Fingerprint(CardFaces::Face(index, 1.0)));
    for (int design = 1; design <= 6; ++design) seen.insert(Fingerprint(CardFaces::Back(design, 1.0)));
    // 52 faces plus 6 backs must give 58 different fingerprints.
    QCOMPARE(seen.size(), size_t(58));
    QCOMPARE(CardFaces::BackName(1), QStringLiteral("Dots"));
    QCOMPARE(CardFaces::BackName(6), QStringLiteral("Piano"));
}

void CardPainting::statusIsKeptPerCardIndex() {
    for (const qreal dpr : {1.0, 2.0}) {
        QtCardLibrary library;
        Canvas canvas(dpr);
        library.SetSurface(CardSurface::Felt, canvas.Registration());
        // A registered surface gives 1.
        QCOMPARE(library.InitializeDeck(CardSurface::Felt), 1);
        library.SetCurrentBack(3);
        const QPixmap before = canvas.picture.copy();

        // Two cards of one index from different decks: one face up, one face down.
        library.SetCardStatus(17, 1);
        library.DrawCard(CardSurface::Felt, 17, 10, 12);
        library.SetCardStatus(17, 0);
        library.DrawCard(CardSurface::Felt, 17, 150, 12);
        QCOMPARE(library.CardStatus(17), 0);
        // Index 18 is never set here, yet it reads 1.
        QCOMPARE(library.CardStatus(18), 1);  // others keep their own status

        QPixmap expected = before.copy();
        {
            QPainter painter(&expected);
            painter.drawPixmap(QPoint(10, 12), CardFaces::Face(17, dpr));
            painter.drawPixmap(QPoint(150, 12), CardFaces::Back(3, dpr));
        }
        QCOMPARE(canvas.picture.toImage(), expected.toImage());
        // At least one repaint per drawn card.
        QVERIFY(canvas.repaints >= 2);
    }
}

void CardPainting::drawBackAndCurrentBack() {
    QtCardLibrary library;
    Canvas canvas(1.0, QSize(520, 130));
    library.SetSurface(CardSurface::BackChooser, canvas.Registration());
    QCOMPARE(library.CurrentBack(), 6);  // the default back
    // Design 7 and design 0 are both refused, and the default back 6 stays.
    library.SetCurrentBack(7);           // no such design: the current one stays
    library.SetCurrentBack(0);
    QCOMPARE(library.CurrentBack(), 6);
    library.SetCurrentBack(2);
    QCOMPARE(library.CurrentBack(), 2);

    const QPixmap before = canvas.picture.copy();
    for (int design = 1; design <= 6; ++design)
        library.DrawBack(CardSurface::BackChooser, design, 16 + 83 * (design - 1), 16);
    QPixmap expected = before.copy();
    {
        QPainter painter(&expected);
        for (int design = 1; design <= 6; ++design)
            painter.drawPixmap(QPoint(16 + 83 * (design - 1), 16), CardFaces::Back(design, 1.0));
    }
    QCOMPARE(canvas.picture.toImage(), expected.toImage());
}

void CardPainting::dealCardEndsWithTheCardInPlace() {
    for (const qreal dpr : {1.0, 2.0}) {
        QtCardLibrary library;
        Canvas canvas(dpr);
        library.SetSurface(CardSurface::Felt, canvas.Registration());
        QCOMPARE(library.InitializeDeck(CardSurface::Felt), 1);
        const QPixmap before = canvas.picture.copy();
        library.SetCardStatus(40, 1);

        // The movement's steps are pauses of the play that deals the card.
        QElapsedTimer clock;
        clock.start();
        qint64 took = -1;
        // PausablePlay runs the deal and then calls the second function, which records the elapsed
        // time. took stays -1 until then, and QTRY_VERIFY keeps events flowing so that the deal's
        // pauses can pass.
        PausablePlay::Start([&] { library.DealCard(CardSurface::Felt, 40, 30, 120, {}); },
                            [&] { took = clock.elapsed(); });
        QTRY_VERIFY(took >= 0);

        // The felt under the path is restored: only the card at its place remains.
        QCOMPARE(canvas.picture.toImage(), Canvas::With(before, CardFaces::Face(40, dpr), {30, 120}));
        // At least one repaint per frame of the move.
        QVERIFY2(canvas.repaints >= QtCardLibrary::kDealFrames, "the card should be seen moving");
        // Well inside the shortest pause between cards (50 ms), with room for a busy machine.
        QVERIFY2(took >= QtCardLibrary::kDealMilliseconds * 3 / 4 && took < 250, qPrintable(QString::number(took)));

        // A face-down deal shows the current back.
        const QPixmap second = canvas.picture.copy();
        library.SetCardStatus(40, 0);
        // Called directly, outside PausablePlay. The back must still end up in place at 135, 12.
        library.DealCard(CardSurface::Felt, 40, 135, 12, {});
        QCOMPARE(canvas.picture.toImage(),
                 Canvas::With(second, CardFaces::Back(library.CurrentBack(), dpr), {135, 12}));
    }
}

void CardPainting::callsOnMissingSurfacesOrBadIndexesDrawNothing() {
    QtCardLibrary library;
    Canvas canvas(1.0);
    library.SetSurface(CardSurface::FlashCards, canvas.Registration());
    const QImage before = canvas.picture.toImage();
    // Each call here is refused: an unregistered surface, card indexes 0, 53 and -1, back design
    // 7, and a status for index 53. Neither a pixel nor a repaint may change.
    library.DrawCard(CardSurface::Felt, 5, 0, 0);  // never registered
    library.DealCard(CardSurface::ChipArea, 5, 0, 0, {});
    library.DrawCard(CardSurface::FlashCards, 0, 10, 10);
    library.DrawCard(CardSurface::FlashCards, 53, 10, 10);
    library.DealCard(CardSurface::FlashCards, -1, 10, 10, {});
    library.DrawBack(CardSurface::FlashCards, 7, 10, 10);
    library.SetCardStatus(53, 0);
    QCOMPARE(canvas.picture.toImage(), before);
    QCOMPARE(canvas.repaints, 0);

    // A card partly off the area is clipped, not refused.
    library.DrawCard(CardSurface::FlashCards, 5, 360, 250);
    QVERIFY(canvas.picture.toImage() != before);
    library.RemoveSurface(CardSurface::FlashCards);
    const QImage after = canvas.picture.toImage();
    // Once the surface is removed, drawing on it changes nothing.
    library.DrawCard(CardSurface::FlashCards, 6, 10, 10);
    QCOMPARE(canvas.picture.toImage(), after);
}

void CardPainting::tablePicturesHaveTheirSizes_data() {
    QTest::addColumn<qreal>("dpr");
    QTest::newRow("dpr 1") << 1.0;
    QTest::newRow("dpr 2") << 2.0;
}

void CardPainting::tablePicturesHaveTheirSizes() {
    QFETCH(qreal, dpr);
    for (const NamedPicture& named : AllTablePictures(dpr)) {
        // The logical size must match the list exactly, the device size must be that size times
        // dpr, and there must be more than 8 sampled colours.
        QVERIFY2(named.picture.deviceIndependentSize() == QSizeF(named.logicalSize), qPrintable(named.name));
        QCOMPARE(named.picture.size(), named.logicalSize * dpr);
        QVERIFY2(DistinctColours(named.picture.toImage()) > 8, qPrintable(named.name + " looks blank"));
    }
    QCOMPARE(TablePictures::FeltChip(25, dpr).deviceIndependentSize(), QSizeF(TablePictures::kFeltChipSize));
    // The pointer and the cursor stand on transparent ground.
    QCOMPARE(qAlpha(TablePictures::HandPointer(dpr).toImage().pixel(0, 0)), 0);
    // At dpr 2 this samples device pixel 62 of the top row.
    QCOMPARE(qAlpha(TablePictures::HandCursorPicture(dpr).toImage().pixel(31 * dpr, 0)), 0);
    QCOMPARE(TablePictures::HandCursor(dpr).hotSpot(), TablePictures::HandCursorHotSpot());
}

void CardPainting::chipsDifferByValue() {
    std::set<QByteArray> faces, felt;
    for (const int value : kChipValues) {
        QVERIFY(TablePictures::IsChipValue(value));
        // Each value's chip and felt chip gets a fingerprint, and the sets must reach six each, so
        // no two values look alike.
        faces.insert(Fingerprint(TablePictures::Chip(value, 40, 1.0)));
        felt.insert(Fingerprint(TablePictures::FeltChip(value, 1.0)));
    }
    QCOMPARE(faces.size(), size_t(6));
    QCOMPARE(felt.size(), size_t(6));
    QVERIFY(!TablePictures::IsChipValue(50));
    // The felt's texts follow the house rules.
    FeltTexts texts;
    texts.dealerRule = QStringLiteral("Dealer hits soft 17");
    // Changing only the dealer rule must change the felt's pixels.
    QVERIFY(Fingerprint(TablePictures::Felt(texts)) != Fingerprint(TablePictures::Felt()));
}

void CardPainting::tilesMeetSeamlessly() {
    // Copies of a tile side by side show no seam: the colours along each edge
    // stay close to those just across it on the next copy.
    for (const QPixmap& tile : {TablePictures::StatusBackgroundTile(1.0), TablePictures::FeltBackgroundTile(1.0)}) {
        const QImage image = tile.toImage();
        const int last = image.width() - 1;
        double seam = 0, inside = 0;
        for (int y = 0; y < image.height(); ++y) {
            auto difference = [](QRgb a, QRgb b) {
                return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
            };
            // Compares the last column with the first, which is where two copies meet, and
            // compares columns 31 and 32 inside the tile as the yardstick.
            seam += difference(image.pixel(last, y), image.pixel(0, y));
            inside += difference(image.pixel(31, y), image.pixel(32, y));
        }
        // The seam may be at most twice the inside difference plus 64. An inside difference of 100
        // allows a seam of up to 264.
        QVERIFY2(seam <= inside * 2 + 64, qPrintable(QString("%1 vs %2").arg(seam).arg(inside)));
    }
}

void CardPainting::programFolderPictureTakesPrecedence() {
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const ProgramFolder folder(home.path().toStdString());
    // Counts painter calls. The count stays unchanged whenever a file is used instead.
    int painted = 0;
    auto painter = [&painted] {
        ++painted;
        return TablePictures::StatusBackgroundTile(1.0);
    };

    // No file: the painted picture.
    QPixmap picture = TablePictures::LoadPictureOrPaint(folder, TablePictures::kStatusBackgroundFile, painter);
    QCOMPARE(painted, 1);
    QCOMPARE(picture.size(), TablePictures::kTileSize);

    // A file whose folders and name differ in case is found and used.
    QVERIFY(QDir(home.path()).mkpath("DATA/backgrounds"));
    QImage own(10, 7, QImage::Format_RGB32);
    own.fill(Qt::magenta);
    // Saved as a PNG under an upper-case .GIF name, in folders whose case differs from the
    // loader's name.
    QVERIFY(own.save(home.path() + "/DATA/backgrounds/Background01.GIF", "PNG"));
    picture = TablePictures::LoadPictureOrPaint(folder, TablePictures::kStatusBackgroundFile, painter);
    QCOMPARE(painted, 1);
    // The file's own 10 by 7 size and magenta fill show that it was used.
    QCOMPARE(picture.size(), QSize(10, 7));
    QCOMPARE(picture.toImage().pixel(3, 3), QColor(Qt::magenta).rgb());

    // A file that is not a picture is passed over.
    QFile broken(home.path() + "/DATA/backgrounds/vdlsplash.gif");
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    broken.close();
    picture = TablePictures::LoadPictureOrPaint(folder, TablePictures::kSplashFile, painter);
    // The unreadable file is passed over, and the painter runs a second time.
    QCOMPARE(painted, 2);
}

void CardPainting::writePictureSheets() {
    const QString folder = qEnvironmentVariable("VERDELLE_PICTURES_DIR");
    if (folder.isEmpty()) QSKIP("VERDELLE_PICTURES_DIR not set: no picture sheets written");
    QVERIFY(QDir().mkpath(folder));
    for (const qreal dpr : {1.0, 2.0}) {
        // Sheets at dpr 2 get an "@2x" name suffix.
        const QString suffix = dpr == 1.0 ? "" : "@2x";
        // The deck: a row per suit plus a row of backs, on felt.
        const int gap = 6;
        // 13 columns of 77 plus a 6-pixel margin give 1007 by 516 logical pixels for 5 rows of 102
        // plus 6.
        QPixmap deck(QSize(13 * (71 + gap) + gap, 5 * (96 + gap) + gap) * dpr);
        deck.setDevicePixelRatio(dpr);
        {
            QPainter painter(&deck);
            painter.fillRect(QRect(QPoint(0, 0), deck.deviceIndependentSize().toSize()), QColor(12, 100, 52));
            // Rank picks the column and suit picks the row. The backs fill the fifth row.
            for (int index = 1; index <= 52; ++index)
                painter.drawPixmap(gap + (CardFaces::RankOf(index) - 1) * (71 + gap),
                                   gap + (CardFaces::SuitOf(index) - 1) * (96 + gap), CardFaces::Face(index, dpr));
            for (int design = 1; design <= 6; ++design)
                painter.drawPixmap(gap + (design - 1) * (71 + gap), gap + 4 * (96 + gap), CardFaces::Back(design, dpr));
        }
        QVERIFY(deck.save(folder + "/cards" + suffix + ".png"));

        // Six 60-pixel columns plus a 10-pixel margin, 120 pixels high.
        QPixmap chips(QSize(6 * 60 + 10, 120) * dpr);
        chips.setDevicePixelRatio(dpr);
        {
            QPainter painter(&chips);
            painter.fillRect(QRect(0, 0, chips.width(), chips.height()), QColor(12, 100, 52));
            int x = 10;
            for (const int value : kChipValues) {
                // A large chip at the top. Below it, four felt chips are stacked 3 pixels apart,
                // starting at y 90, 14 pixels in.
                painter.drawPixmap(x, 8, TablePictures::Chip(value, 48, dpr));
                for (int i = 0; i < 4; ++i) painter.drawPixmap(x + 14, 90 - 3 * i, TablePictures::FeltChip(value, dpr));
                x += 60;
            }
        }
        QVERIFY(chips.save(folder + "/chips" + suffix + ".png"));

        for (const NamedPicture& named : AllTablePictures(dpr))
            QVERIFY(named.picture.save(folder + "/" + named.name + suffix + ".png"));
        // The assembled table view is saved with the other sheets.
        QVERIFY(TablePreview(dpr).save(folder + "/table-preview" + suffix + ".png"));
    }
}

QTEST_MAIN(CardPainting)
#include "tst_CardPainting.moc"

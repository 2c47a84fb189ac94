#include "desktop/media/frmAbout.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "desktop/media/HelpKey.h"
#include "desktop/media/SysInfo.h"
#include "desktop/paint/PaintHelpers.h"
#include "desktop/paint/TablePictures.h"
#include "engine/core/ProgramFolder.h"
#include "engine/core/Version.h"

namespace vd {

QString frmAbout::VersionText() { return QStringLiteral("Version ") + QString::fromUtf8(kVersion); }

frmAbout::frmAbout(QWidget* owner, const ProgramFolder& folder, const QString& title) : QDialog(owner) {
    setObjectName(QStringLiteral("frmAbout"));
    InstallHelpKey(this, HelpTopicId::About);
    setWindowTitle(QStringLiteral("About ") + title);

    // The installation's picture when it has one; our own painting otherwise.
    image1_ = new QLabel(this);
    image1_->setObjectName(QStringLiteral("Image1"));
    const qreal dpr = devicePixelRatioF();
    image1_->setPixmap(TablePictures::LoadPictureOrPaint(folder, TablePictures::kAboutFile,
                                                         [dpr] { return TablePictures::AboutPicture(dpr); }));
    image1_->setAlignment(Qt::AlignTop | Qt::AlignLeft);

    lblTitle_ = new QLabel(title, this);
    lblTitle_->setObjectName(QStringLiteral("lblTitle"));
    lblTitle_->setTextFormat(Qt::PlainText);
    QFont titleFont = paint::DejaVu(30, true, paint::Face::Serif);
    titleFont.setItalic(true);
    lblTitle_->setFont(titleFont);
    QPalette titlePalette = lblTitle_->palette();
    titlePalette.setColor(QPalette::WindowText, QColor(16, 82, 44));
    lblTitle_->setPalette(titlePalette);

    lblVersion_ = new QLabel(VersionText(), this);
    lblVersion_->setObjectName(QStringLiteral("lblVersion"));
    lblVersion_->setFont(paint::DejaVu(13));

    auto* rule = new QFrame(this);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);

    cmdOK_ = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK_->setObjectName(QStringLiteral("cmdOK"));
    cmdOK_->setDefault(true);
    cmdOK_->setMinimumWidth(110);
    connect(cmdOK_, &QPushButton::clicked, this, &QDialog::accept);  // Escape closes too (reject)

    cmdSysInfo_ = new QPushButton(QStringLiteral("&System Info..."), this);
    cmdSysInfo_->setObjectName(QStringLiteral("cmdSysInfo"));
    cmdSysInfo_->setAutoDefault(false);
    cmdSysInfo_->setMinimumWidth(110);
    connect(cmdSysInfo_, &QPushButton::clicked, this, [this, folder] { StartSysInfo(this, folder); });

    auto* buttons = new QVBoxLayout;
    buttons->setSpacing(6);
    buttons->addWidget(cmdOK_);
    buttons->addWidget(cmdSysInfo_);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch(1);
    buttonRow->addLayout(buttons);

    auto* text = new QVBoxLayout;
    text->setSpacing(4);
    text->addSpacing(8);
    text->addWidget(lblTitle_);
    text->addWidget(lblVersion_);
    text->addStretch(1);
    text->addWidget(rule);
    text->addSpacing(6);
    text->addLayout(buttonRow);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(10, 10, 12, 10);
    layout->setSpacing(16);
    layout->addWidget(image1_, 0, Qt::AlignTop);
    layout->addLayout(text, 1);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setMinimumWidth(380);
}

void RunAboutBox(QWidget* owner, const ProgramFolder& folder, const QString& title) {
    frmAbout about(owner, folder, title);
    about.exec();
}

}  // namespace vd

#include "desktop/training/frmErrorLog.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "desktop/media/HelpKey.h"
#include "engine/core/Game.h"
#include "engine/training/ErrorLogging.h"

namespace vd {

frmErrorLog::frmErrorLog(Game& game, QWidget* owner) : QDialog(owner), game_(game) {
    setObjectName(QStringLiteral("frmErrorLog"));
    InstallHelpKey(this, HelpTopicId::ErrorLogging);
    setWindowTitle(QString::fromStdString(ErrorLogCaption(game_)));

    txtLog_ = new QPlainTextEdit(this);
    txtLog_->setObjectName(QStringLiteral("txtLog"));
    txtLog_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtLog_->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Arial 11.25 points, as the log has always been shown; Liberation Sans
    // or DejaVu Sans stand in where Arial is not installed.
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(11.25);
    font.setStyleHint(QFont::SansSerif);
    txtLog_->setFont(font);
    QPalette palette = txtLog_->palette();
    palette.setColor(QPalette::Base, QColor(0, 128, 0));
    palette.setColor(QPalette::Text, Qt::white);
    txtLog_->setPalette(palette);
    // Edits in the box are not kept: the log is what the advisor wrote.
    txtLog_->setPlainText(QString::fromStdString(game_.st.ErrorLogText));
    txtLog_->setMinimumSize(620, 300);

    cmdClear_ = new QPushButton(QStringLiteral("&Clear Log"), this);
    cmdClear_->setObjectName(QStringLiteral("cmdClear"));
    cmdClear_->setAutoDefault(false);
    cmdOK_ = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK_->setObjectName(QStringLiteral("cmdOK"));
    cmdOK_->setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdClear_);
    buttons->addStretch(1);
    buttons->addWidget(cmdOK_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(txtLog_, 1);
    layout->addLayout(buttons);

    connect(cmdClear_, &QPushButton::clicked, this, [this] {
        ClearErrorLog(game_);
        txtLog_->clear();
    });
    connect(cmdOK_, &QPushButton::clicked, this, &QDialog::accept);
    // Return closes the window: the box takes the focus only when clicked.
    txtLog_->setFocusPolicy(Qt::ClickFocus);
    cmdOK_->setFocus();
}

void RunErrorLog(Game& game, QWidget* owner) {
    frmErrorLog window(game, owner);
    window.exec();
}

}  // namespace vd

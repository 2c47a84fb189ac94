#pragma once
// For widget tests of windows shown with exec(): exec() returns only when
// the window closes, so what the test does in it is queued beforehand.

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

namespace vd {

// Runs act on the next modal window once it is up (or gives up after five
// seconds, so that a window that never comes fails the test, not hangs it).
inline void WhenModal(std::function<void(QWidget*)> act) {
    auto* poll = new QTimer;
    auto tries = std::make_shared<int>(0);
    QObject::connect(poll, &QTimer::timeout, [poll, tries, act] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal && ++*tries < 500) return;
        poll->stop();
        poll->deleteLater();
        if (modal) act(modal);
    });
    poll->start(10);
}

}  // namespace vd

// The table window's keys: the table's own keys and hot keys handed to the
// engine, and the keys that belong to the menus.
#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>

#include "desktop/table/frmMain.h"
#include "engine/session/GameSession.h"
#include "engine/table/TableControls.h"

namespace vd {

namespace {

bool Shifted(Qt::KeyboardModifiers modifiers) {
    return (modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) != 0;
}

}  // namespace

TableKey frmMain::ToTableKey(int qtKey, Qt::KeyboardModifiers modifiers) {
    const bool keypad = modifiers & Qt::KeypadModifier;
    switch (qtKey) {
        case Qt::Key_Escape:
            return TableKey::Escape;
        case Qt::Key_Left:
            return TableKey::Left;
        case Qt::Key_Right:
            return TableKey::Right;
        case Qt::Key_B:
            return TableKey::B;
        case Qt::Key_D:
            return TableKey::D;
        case Qt::Key_H:
            return TableKey::H;
        case Qt::Key_O:
            return TableKey::O;
        case Qt::Key_P:
            return TableKey::P;
        case Qt::Key_R:
            return TableKey::R;
        case Qt::Key_S:
            return TableKey::S;
        case Qt::Key_U:
            return TableKey::U;
        case Qt::Key_V:
            return TableKey::V;
        case Qt::Key_Plus:
            return keypad ? TableKey::NumPadPlus : TableKey::Plus;
        case Qt::Key_Equal:
            return TableKey::Plus;
        case Qt::Key_Minus:
            return keypad ? TableKey::NumPadMinus : TableKey::Minus;
        case Qt::Key_Underscore:
            return TableKey::Minus;
        case Qt::Key_Comma:
        case Qt::Key_Less:
            return TableKey::Comma;
        case Qt::Key_Period:
        case Qt::Key_Greater:
            return TableKey::Period;
        default:
            return TableKey::Other;
    }
}

// A key combination that a menu item carries (enabled or not), or a menu's
// Alt+letter: it belongs to the menus, never to the table.
bool frmMain::IsMenuAccelerator(const QKeyEvent* event) const {
    const Qt::KeyboardModifiers modifiers =
        event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (!(modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) return false;
    const QKeySequence pressed(QKeyCombination(modifiers, Qt::Key(event->key())));
    for (const auto& [caption, action] : actions_)
        if (!action->shortcut().isEmpty() && action->shortcut().matches(pressed) == QKeySequence::ExactMatch)
            return true;
    if (modifiers == Qt::AltModifier)
        for (const QAction* menu : menuBar()->actions())
            if (QKeySequence::mnemonic(menu->text()).matches(pressed) == QKeySequence::ExactMatch) return true;
    return false;
}

namespace {

// Shift, Ctrl and Alt alone are no table keys: they only shift the key they
// are held with. (Else the Ctrl of Ctrl+N would let the next play pass the
// advisor unjudged.)
bool IsModifierKey(int key) {
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_AltGr ||
           key == Qt::Key_Meta || key == Qt::Key_Super_L || key == Qt::Key_Super_R;
}

}  // namespace

bool frmMain::TableKeyPress(QKeyEvent* event) {
    if (!loaded_ || IsModifierKey(event->key())) return false;
    if (IsMenuAccelerator(event)) {
        swallowedKey_ = event->key();
        return false;
    }
    const TableKey key = ToTableKey(event->key(), event->modifiers());
    const bool shift = Shifted(event->modifiers());
    RunCommand([this, key, shift] { game_->controls().HotKeyDown(key, shift); });
    return true;
}

bool frmMain::TableKeyRelease(QKeyEvent* event) {
    // A held key repeats its press only, as the table has always had it.
    if (!loaded_ || event->isAutoRepeat() || IsModifierKey(event->key())) return false;
    if (swallowedKey_ != 0 && event->key() == swallowedKey_) {
        swallowedKey_ = 0;
        return false;
    }
    // The release of an enabled menu item's keys: the item's shortcut took
    // the press, and the release is no shifted table key either.
    if (IsMenuAccelerator(event)) return false;
    const TableKey key = ToTableKey(event->key(), event->modifiers());
    const bool shift = Shifted(event->modifiers());
    RunCommand([this, key, shift] { game_->controls().HotKeyUp(key, shift); });
    return true;
}

void frmMain::keyPressEvent(QKeyEvent* event) {
    if (!TableKeyPress(event)) QMainWindow::keyPressEvent(event);
}

void frmMain::keyReleaseEvent(QKeyEvent* event) {
    if (!TableKeyRelease(event)) QMainWindow::keyReleaseEvent(event);
}

bool frmMain::MenuBarKey(QEvent* event) {
    // The menu bar keeps the keyboard after its menus were browsed with the
    // keys and closed with Escape. While no menu is open, the table's keys
    // go to the table and the menu bar lets the keyboard go; the arrows,
    // Return and Escape still move along a highlighted menu title.
    if ((event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) &&
        !QApplication::activePopupWidget()) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool navigation = key->key() == Qt::Key_Left || key->key() == Qt::Key_Right || key->key() == Qt::Key_Up ||
                                key->key() == Qt::Key_Down || key->key() == Qt::Key_Return ||
                                key->key() == Qt::Key_Enter || key->key() == Qt::Key_Escape ||
                                key->key() == Qt::Key_Alt;
        if ((navigation && menuBar()->activeAction()) || IsMenuAccelerator(key)) return false;
        if (event->type() == QEvent::KeyPress) {
            setFocus(Qt::OtherFocusReason);
            TableKeyPress(key);
        } else {
            TableKeyRelease(key);
        }
        return true;
    }
    return false;
}

}  // namespace vd

#include "guievents.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QWidget>

namespace guievents {

namespace {

// Every event later than the one before; clicks far apart in time, so that two clicks make a double click
// only where it is asked for.
quint64 timestamp = 0;
constexpr quint64 apart = 1000;

void sendMouse(QWidget* widget, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held,
               Qt::KeyboardModifiers modifiers, QPoint at) {
    QMouseEvent event(type, QPointF(at), QPointF(widget->mapToGlobal(at)), button, held, modifiers,
                      QPointingDevice::primaryPointingDevice());
    event.setTimestamp(++timestamp);
    QApplication::sendEvent(widget, &event);
}

void press(QWidget* widget, Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint at) {
    sendMouse(widget, QEvent::MouseButtonPress, button, button, modifiers, at);
}

void release(QWidget* widget, Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint at) {
    sendMouse(widget, QEvent::MouseButtonRelease, button, Qt::NoButton, modifiers, at);
}

QString keyText(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return {};
    if (key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde) {
        const QChar c(static_cast<char16_t>(key));
        return modifiers & Qt::ShiftModifier ? QString(c) : QString(c.toLower());
    }
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QStringLiteral("\r");
    case Qt::Key_Tab:
        return QStringLiteral("\t");
    case Qt::Key_Escape:
        return QStringLiteral("\x1b");
    case Qt::Key_Backspace:
        return QStringLiteral("\b");
    default:
        return {};
    }
}

} // namespace

void mouseClick(QWidget* widget, Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint at) {
    timestamp += apart;
    press(widget, button, modifiers, at);
    release(widget, button, modifiers, at);
}

void mouseDoubleClick(QWidget* widget, Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint at) {
    timestamp += apart;
    press(widget, button, modifiers, at);
    release(widget, button, modifiers, at);
    press(widget, button, modifiers, at);
    sendMouse(widget, QEvent::MouseButtonDblClick, button, button, modifiers, at);
    release(widget, button, modifiers, at);
}

void keyClick(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    const QString text = keyText(key, modifiers);
    QKeyEvent pressEvent(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(widget, &pressEvent);
    QKeyEvent releaseEvent(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(widget, &releaseEvent);
}

} // namespace guievents

#pragma once

// Mouse and key input for the window tests, delivered to a widget as Qt delivers a person's input.

#include <QPoint>
#include <Qt>

class QWidget;

namespace guievents {

// Press and release of a button at a point of the widget.
void mouseClick(QWidget* widget, Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint at);

// A double click: press and release, the second press followed by the double-click event, and its release.
void mouseDoubleClick(QWidget* widget, Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint at);

// Press and release of a key on the widget (and, unless taken, its parents); printable keys carry their text.
void keyClick(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = {});

} // namespace guievents

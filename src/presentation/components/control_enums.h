#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The sizes a button comes in; QML reads them as ButtonSize.Small, .Medium, .Large.
namespace ButtonSize {
Q_NAMESPACE
QML_ELEMENT
enum Value { Small, Medium, Large };
Q_ENUM_NS(Value)
} // namespace ButtonSize

// Every button takes a state; only Normal exists, and the look does not depend on it.
namespace ButtonState {
Q_NAMESPACE
QML_ELEMENT
enum Value { Normal };
Q_ENUM_NS(Value)
} // namespace ButtonState

// LabeledInputField takes a size; only Large exists, and the look does not depend on it.
namespace InputFieldSize {
Q_NAMESPACE
QML_ELEMENT
enum Value { Large };
Q_ENUM_NS(Value)
} // namespace InputFieldSize

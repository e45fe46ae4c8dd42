#pragma once
// The order in which Tab goes through a window's controls.
#include <QList>

class QWidget;

namespace forms {

// Tab goes from each control to the next in this order.
void setTabOrder(const QList<QWidget*>& order);

} // namespace forms

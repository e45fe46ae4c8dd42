/*
 * Chains consecutive pairs, so fewer than two widgets change nothing.
 */
#include "tab_order.h"

#include <QWidget>

namespace forms {

void setTabOrder(const QList<QWidget*>& order) {
    for (qsizetype i = 0; i + 1 < order.size(); ++i)
        QWidget::setTabOrder(order[i], order[i + 1]);
}

} // namespace forms

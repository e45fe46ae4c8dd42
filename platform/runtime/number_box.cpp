#include "number_box.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>

namespace forms {

namespace {
class KeypadComma : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!isKeypadDecimal(*key))
            return false;
        // The comma as the main keyboard types it, through the box's filters
        // again (a Ctrl combination still types nothing): the box replaces a
        // selection and moves the caret as for any typed comma.
        QKeyEvent comma(QEvent::KeyPress, Qt::Key_Comma, key->modifiers() & ~Qt::KeypadModifier,
                        QStringLiteral(","), key->isAutoRepeat(), key->count());
        QCoreApplication::sendEvent(watched, &comma);
        return true;
    }
};
} // namespace

bool isKeypadDecimal(const QKeyEvent& event) {
    const bool decimalKey = event.key() == Qt::Key_Period || event.key() == Qt::Key_Comma;
    const bool decimalText = event.text() == QLatin1String(".") || event.text() == QLatin1String(",");
    return (event.modifiers() & Qt::KeypadModifier) && decimalKey && decimalText;
}

void typeNumbersIn(QLineEdit* box) {
    static QPointer<KeypadComma> filter;
    if (!filter)
        filter = new KeypadComma(QCoreApplication::instance());
    box->installEventFilter(filter);
}

} // namespace forms

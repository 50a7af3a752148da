#include "app/editor/TranslatedText.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>

namespace trq::app::editor {

namespace {

constexpr char kContext[] = "trqTextContext";
constexpr char kSource[] = "trqTextSource";
constexpr char kNumber[] = "trqTextNumber";

void showText(QWidget* widget) {
    const QByteArray context = widget->property(kContext).toByteArray();
    const QByteArray source = widget->property(kSource).toByteArray();
    QString text = QCoreApplication::translate(context.constData(), source.constData());
    if (source.contains("%1")) text = text.arg(widget->property(kNumber).toInt());
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        label->setText(text);
    } else if (auto* box = qobject_cast<QGroupBox*>(widget)) {
        box->setTitle(text);
    }
}

}  // namespace

void setTranslatedText(QWidget* widget, const char* context, const char* source, int number) {
    widget->setProperty(kContext, QByteArray(context));
    widget->setProperty(kSource, QByteArray(source));
    widget->setProperty(kNumber, number);
    showText(widget);
}

void retranslateTexts(QWidget* root) {
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        if (widget->property(kSource).isValid()) showText(widget);
    }
}

}  // namespace trq::app::editor

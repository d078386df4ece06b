#pragma once
// A translator that puts every text it is asked for in brackets, and a search for the texts of
// a window that did not come through it. A text a person reads that is not bracketed was never
// given to the translation system, so no translation would reach it either.

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QRegularExpression>
#include <QSet>
#include <QTabBar>
#include <QTranslator>
#include <QWidget>

class TBracketTranslator : public QTranslator {
public:
    TBracketTranslator() { QCoreApplication::installTranslator(this); }
    ~TBracketTranslator() override { QCoreApplication::removeTranslator(this); }
    TBracketTranslator(const TBracketTranslator&) = delete;
    TBracketTranslator& operator=(const TBracketTranslator&) = delete;

    bool isEmpty() const override { return false; }

    QString translate(const char*, const char* sourceText, const char*, int) const override
    {
        return sourceText ? "[" + QString::fromUtf8(sourceText) + "]" : QString();
    }
};

// Each text of `window` and its children that a person reads (titles, captions, list entries,
// menu items, hints) that has letters but no brackets, named by the widget it is on. `data` lists texts that
// are the user's data or come from elsewhere (locale month names, font names) and are not
// translated; `dataWidgets` names the widgets that show only such texts (a list of fonts).
inline QStringList UntranslatedTexts(const QWidget& window, const QSet<QString>& data = {},
                                     const QSet<QString>& dataWidgets = {})
{
    QStringList found;
    const auto check = [&](const QWidget& widget, const QString& text) {
        static const QRegularExpression letter("\\p{L}");
        const QString shown = text.trimmed();
        if (!shown.contains(letter) || data.contains(shown))
            return;
        if (!(shown.startsWith('[') && shown.endsWith(']')))
            found += widget.objectName() + " (" + widget.metaObject()->className() + "): " + shown;
    };
    QList<const QWidget*> widgets{&window};
    for (const QWidget* child : window.findChildren<QWidget*>())
        widgets += child;
    for (const QWidget* widget : std::as_const(widgets)) {
        // Qt's own parts of a widget (a calendar's month button) show Qt's texts.
        if (widget->objectName().startsWith("qt_") || dataWidgets.contains(widget->objectName()))
            continue;
        if (widget->isWindow())
            check(*widget, widget->windowTitle());
        check(*widget, widget->toolTip());
        check(*widget, widget->whatsThis());
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            check(*widget, label->text());
        else if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            check(*widget, button->text());
        else if (const auto* group = qobject_cast<const QGroupBox*>(widget))
            check(*widget, group->title());
        else if (const auto* combo = qobject_cast<const QComboBox*>(widget)) {
            if (!combo->isEditable()) {
                for (int i = 0; i < combo->count(); ++i)
                    check(*widget, combo->itemText(i));
            }
        } else if (const auto* list = qobject_cast<const QListWidget*>(widget)) {
            for (int i = 0; i < list->count(); ++i)
                check(*widget, list->item(i)->text());
        } else if (const auto* tabs = qobject_cast<const QTabBar*>(widget)) {
            for (int i = 0; i < tabs->count(); ++i)
                check(*widget, tabs->tabText(i));
        } else if (const auto* menu = qobject_cast<const QMenu*>(widget)) {
            check(*widget, menu->title());
            for (const QAction* action : menu->actions())
                check(*widget, action->text());
        }
    }
    return found;
}

#pragma once
// The accessibility tree as a screen reader or desktop automation sees it: the controls an
// operator can press, tick, choose or type into that have no name, and a control worked by
// its accessible action (what AT-SPI's DoAction does).

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QStringList>
#include <QWidget>
#include <algorithm>

inline bool IsOperatedRole(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
    case QAccessible::PageTab:
    case QAccessible::MenuItem:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::Link:
    case QAccessible::List:
    case QAccessible::Tree:
    case QAccessible::Table:
        return true;
    default:
        return false;
    }
}

namespace accessible_tree_detail {

inline QString describe(QAccessibleInterface* node)
{
    QString what = QStringLiteral("role %1").arg(int(node->role()));
    if (QObject* object = node->object())
        what = QString::fromLatin1(object->metaObject()->className()) + QLatin1Char(' ') +
               object->objectName() + QStringLiteral(" (") + what + QLatin1Char(')');
    return what;
}

inline void collect(QAccessibleInterface* node, const QString& path, int depth, QStringList& out)
{
    if (!node || depth > 40)
        return;
    const QString here = path + QLatin1Char('/') + describe(node);
    if (IsOperatedRole(node->role()) && node->text(QAccessible::Name).trimmed().isEmpty())
        out << here;
    // The rows of a list or a tree, and a combo box's drop-down list, are their content, not
    // controls of their own.
    const QAccessible::Role role = node->role();
    if (role == QAccessible::List || role == QAccessible::Tree || role == QAccessible::Table ||
        role == QAccessible::ComboBox)
        return;
    for (int i = 0; i < node->childCount(); ++i)
        collect(node->child(i), here, depth + 1, out);
}

} // namespace accessible_tree_detail

// Every operated control under the widget (shown or not) whose accessible name is empty.
inline QStringList UnnamedControls(QWidget* root)
{
    QStringList found;
    accessible_tree_detail::collect(QAccessible::queryAccessibleInterface(root), QString(), 0,
                                    found);
    return found;
}

// Runs the named action (QAccessibleActionInterface::pressAction() and the like) of the
// object's accessible interface; false when it does not offer that action.
inline bool DoAccessibleAction(QObject* object, const QString& action)
{
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(object);
    QAccessibleActionInterface* actions = node ? node->actionInterface() : nullptr;
    if (!actions || !actions->actionNames().contains(action))
        return false;
    actions->doAction(action);
    return true;
}

// The same for the entry of a shown menu (or another container) with the given name.
inline bool DoAccessibleChildAction(QObject* container, const QString& name, const QString& action)
{
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(container);
    for (int i = 0; node && i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        QAccessibleActionInterface* actions = child ? child->actionInterface() : nullptr;
        if (actions && child->text(QAccessible::Name) == name &&
            actions->actionNames().contains(action)) {
            actions->doAction(action);
            return true;
        }
    }
    return false;
}

namespace accessible_tree_detail {

inline void collectPolish(QAccessibleInterface* node, int depth, QStringList& out)
{
    static const QString letters = QStringLiteral("ąćęłńóśźżĄĆĘŁŃÓŚŹŻ");
    if (!node || depth > 40)
        return;
    for (QAccessible::Text kind :
         {QAccessible::Name, QAccessible::Description, QAccessible::Value}) {
        const QString text = node->text(kind);
        if (std::any_of(text.begin(), text.end(), [](QChar c) { return letters.contains(c); }))
            out << describe(node) + QStringLiteral(": ") + text;
    }
    for (int i = 0; i < node->childCount(); ++i)
        collectPolish(node->child(i), depth + 1, out);
}

} // namespace accessible_tree_detail

// Every name, description and value under the widget, its lists' rows included, that holds a
// Polish letter: what an English interface must not show.
inline QStringList PolishTexts(QWidget* root)
{
    QStringList found;
    accessible_tree_detail::collectPolish(QAccessible::queryAccessibleInterface(root), 0, found);
    return found;
}

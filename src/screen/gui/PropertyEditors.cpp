#include "screen/gui/PropertyEditors.h"

#include "screen/FileDialogFilter.h"
#include "screen/gui/ScreenElementStyle.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QWheelEvent>

#include <limits>

namespace {

// The whole value cell toggles the box, not only its mark and text.
class TCellCheckBox : public QCheckBox
{
public:
    using QCheckBox::QCheckBox;

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

// Turning the wheel over the grid scrolls it: a number or a list changes by the wheel only
// once the operator has put the focus in it, never in passing.
template <class T> class TFocusedWheel : public T
{
public:
    explicit TFocusedWheel(QWidget* parent) : T(parent) { this->setFocusPolicy(Qt::StrongFocus); }

protected:
    void wheelEvent(QWheelEvent* event) override
    {
        if (this->hasFocus())
            T::wheelEvent(event);
        else
            event->ignore();
    }
};

void name(QWidget* widget, const QString& objectName, const QString& accessibleName)
{
    widget->setObjectName(objectName);
    widget->setAccessibleName(accessibleName);
}

QWidget* row(QWidget* parent, QHBoxLayout*& layout)
{
    auto* holder = new QWidget(parent);
    layout = new QHBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return holder;
}

QString fontText(const TScreenFont& font)
{
    const QFont shown = ScreenFont(font);
    return QStringLiteral("%1, %2 pt").arg(shown.family()).arg(shown.pointSize());
}

QIcon colorSwatch(int32_t color)
{
    QPixmap swatch(14, 14);
    swatch.fill(ScreenColor(color));
    QPainter(&swatch).drawRect(0, 0, 13, 13);
    return QIcon(swatch);
}

QWidget* lineEditor(TPropertyItem& item, const QString& accessible, const QString& object,
                    const std::function<void()>& changed, QWidget* parent)
{
    auto* edit = new QLineEdit(item.Value.Text, parent);
    name(edit, object, accessible);
    QObject::connect(edit, &QLineEdit::textChanged, edit, [&item, changed](const QString& t) {
        item.Value.Text = t;
        changed();
    });
    return edit;
}

QWidget* fileEditor(TPropertyItem& item, const QString& accessible, const QString& object,
                    const TPropertyChoosers& choosers, const std::function<void()>& changed,
                    QWidget* parent)
{
    QHBoxLayout* layout = nullptr;
    QWidget* holder = row(parent, layout);
    auto* edit = static_cast<QLineEdit*>(lineEditor(item, accessible, object, changed, holder));
    auto* browse = new QToolButton(holder);
    browse->setText(QStringLiteral("…"));
    browse->setToolTip(QCoreApplication::translate("PropertyEditors", "Wybierz plik"));
    name(browse, object + QStringLiteral("Button"),
         QCoreApplication::translate("PropertyEditors", "Wybierz plik: ") + item.Caption);
    QObject::connect(browse, &QToolButton::clicked, edit, [&item, &choosers, edit] {
        if (!choosers.ChooseFile)
            return;
        if (auto file = choosers.ChooseFile(edit->window(), item.Caption, edit->text(),
                                            QtFileDialogFilter(item.Filter)))
            edit->setText(*file);
    });
    layout->addWidget(edit, 1);
    layout->addWidget(browse);
    return holder;
}

QWidget* integerEditor(TPropertyItem& item, const QString& accessible, const QString& object,
                       const std::function<void()>& changed, QWidget* parent)
{
    auto* spin = new TFocusedWheel<QSpinBox>(parent);
    name(spin, object, accessible);
    spin->setRange(std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
    spin->setValue(item.Value.Integer);
    // A 20-pixel row leaves no room for arrows; the arrow keys and the wheel still step.
    spin->setButtonSymbols(QAbstractSpinBox::NoButtons);
    // The value is taken on Enter, on leaving the field, or when the dialog closes with "Ok".
    spin->setKeyboardTracking(false);
    QObject::connect(spin, &QSpinBox::valueChanged, spin, [&item, changed](int value) {
        item.Value.Integer = value;
        changed();
    });
    return spin;
}

QWidget* booleanEditor(TPropertyItem& item, const QString& accessible, const QString& object,
                       const std::function<void()>& changed, QWidget* parent)
{
    auto* box = new TCellCheckBox(parent);
    name(box, object, accessible);
    box->setChecked(item.Value.Boolean);
    box->setText(item.Value.Boolean ? QCoreApplication::translate("PropertyEditors", "Tak")
                                    : QCoreApplication::translate("PropertyEditors", "Nie"));
    QObject::connect(box, &QCheckBox::toggled, box, [&item, changed, box](bool on) {
        item.Value.Boolean = on;
        box->setText(on ? QCoreApplication::translate("PropertyEditors", "Tak")
                        : QCoreApplication::translate("PropertyEditors", "Nie"));
        changed();
    });
    return box;
}

QWidget* fontEditor(TPropertyItem& item, const QString& accessible, const QString& object,
                    const TPropertyChoosers& choosers, const std::function<void()>& changed,
                    QWidget* parent)
{
    QHBoxLayout* layout = nullptr;
    QWidget* holder = row(parent, layout);
    auto* font = new QPushButton(holder);
    name(font, object, accessible);
    font->setAutoDefault(false);
    auto* color = new QToolButton(holder);
    name(color, object + QStringLiteral("Color"),
         accessible + QCoreApplication::translate("PropertyEditors", ": kolor"));
    color->setToolTip(QCoreApplication::translate("PropertyEditors", "Kolor czcionki"));
    auto show = [font, color, &item] {
        font->setText(fontText(item.Value.Font));
        QFont face = ScreenFont(item.Value.Font);
        face.setPointSize(QFont().pointSize());
        font->setFont(face);
        color->setIcon(colorSwatch(item.Value.Font.Color));
    };
    show();
    QObject::connect(font, &QPushButton::clicked, font, [&item, &choosers, changed, show, font] {
        if (!choosers.ChooseFont)
            return;
        if (auto chosen = choosers.ChooseFont(font->window(), item.Value.Font)) {
            item.Value.Font = *chosen;
            show();
            changed();
        }
    });
    QObject::connect(color, &QToolButton::clicked, color, [&item, &choosers, changed, show, color] {
        if (!choosers.ChooseColor)
            return;
        if (auto chosen = choosers.ChooseColor(color->window(), item.Value.Font.Color)) {
            item.Value.Font.Color = *chosen;
            show();
            changed();
        }
    });
    layout->addWidget(font, 1);
    layout->addWidget(color);
    return holder;
}

QWidget* comboEditor(TPropertyItem& item, const QString& accessible, const QString& object,
                     const std::function<void()>& changed, QWidget* parent)
{
    auto* combo = new TFocusedWheel<QComboBox>(parent);
    name(combo, object, accessible);
    combo->addItems(item.Choices);
    if (item.Type == TPropertyType::Values) {
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->setCurrentText(item.Value.Text);
        QObject::connect(combo, &QComboBox::currentTextChanged, combo,
                         [&item, changed](const QString& text) {
                             item.Value.Text = text;
                             changed();
                         });
    } else {
        combo->setCurrentIndex(int(item.Choices.indexOf(item.Value.Text)));
        QObject::connect(combo, &QComboBox::currentIndexChanged, combo,
                         [&item, changed, combo](int index) {
                             item.Value.Text = index >= 0 ? combo->itemText(index) : QString();
                             changed();
                         });
    }
    return combo;
}

} // namespace

QWidget* CreatePropertyEditor(TPropertyItem& item, const QString& accessibleName,
                              const QString& objectName, const TPropertyChoosers& choosers,
                              const std::function<void()>& changed, QWidget* parent)
{
    switch (item.Type) {
    case TPropertyType::Text:
        return lineEditor(item, accessibleName, objectName, changed, parent);
    case TPropertyType::File:
        return fileEditor(item, accessibleName, objectName, choosers, changed, parent);
    case TPropertyType::Integer:
        return integerEditor(item, accessibleName, objectName, changed, parent);
    case TPropertyType::Boolean:
        return booleanEditor(item, accessibleName, objectName, changed, parent);
    case TPropertyType::Font:
        return fontEditor(item, accessibleName, objectName, choosers, changed, parent);
    case TPropertyType::Values:
    case TPropertyType::List:
        return comboEditor(item, accessibleName, objectName, changed, parent);
    }
    return nullptr;
}

void CommitPropertyEditor(QWidget* editor)
{
    if (auto* spin = qobject_cast<QSpinBox*>(editor))
        spin->interpretText();
}

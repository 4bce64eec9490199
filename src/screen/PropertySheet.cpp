#include "screen/PropertySheet.h"

namespace {

bool sameText(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

TPropertyItem makeItem(const QString& caption, TPropertyType type, const TPropertyValue& value)
{
    TPropertyItem item;
    item.Caption = caption;
    item.Type = type;
    item.Value = value;
    item.Initial = value;
    return item;
}

TPropertyValue textValue(const QString& text)
{
    TPropertyValue value;
    value.Text = text;
    return value;
}

} // namespace

void TPropertySheet::add(const QString& category, TPropertyItem item)
{
    for (TPropertyCategory& c : m_categories) {
        if (sameText(c.Caption, category)) {
            c.Items.push_back(std::move(item));
            return;
        }
    }
    m_categories.push_back({category, {std::move(item)}});
}

const TPropertyItem* TPropertySheet::find(const QString& category, const QString& item,
                                          TPropertyType type) const
{
    for (const TPropertyCategory& c : m_categories) {
        if (!sameText(c.Caption, category))
            continue;
        for (const TPropertyItem& i : c.Items) {
            if (i.Type == type && sameText(i.Caption, item))
                return &i;
        }
    }
    return nullptr;
}

void TPropertySheet::AddTextItem(const QString& category, const QString& item, const QString& value)
{
    add(category, makeItem(item, TPropertyType::Text, textValue(value)));
}

void TPropertySheet::AddFileItem(const QString& category, const QString& item, const QString& value,
                                 const QString& filter)
{
    TPropertyItem file = makeItem(item, TPropertyType::File, textValue(value));
    file.Filter = filter;
    add(category, std::move(file));
}

void TPropertySheet::AddIntegerItem(const QString& category, const QString& item, int32_t value)
{
    TPropertyValue v;
    v.Integer = value;
    add(category, makeItem(item, TPropertyType::Integer, v));
}

void TPropertySheet::AddBooleanItem(const QString& category, const QString& item, bool value)
{
    TPropertyValue v;
    v.Boolean = value;
    add(category, makeItem(item, TPropertyType::Boolean, v));
}

void TPropertySheet::AddFontItem(const QString& category, const QString& item,
                                 const TScreenFont& value)
{
    TPropertyValue v;
    v.Font = value;
    add(category, makeItem(item, TPropertyType::Font, v));
}

void TPropertySheet::AddValuesItem(const QString& category, const QString& item,
                                   const QString& value, const QStringList& suggestions)
{
    TPropertyItem values = makeItem(item, TPropertyType::Values, textValue(value));
    values.Choices = suggestions;
    add(category, std::move(values));
}

void TPropertySheet::AddListItem(const QString& category, const QString& item, const QString& value,
                                 const QStringList& choices)
{
    TPropertyItem list = makeItem(item, TPropertyType::List, textValue(value));
    list.Choices = choices;
    add(category, std::move(list));
}

QString TPropertySheet::GetTextItem(const QString& category, const QString& item) const
{
    const TPropertyItem* found = find(category, item, TPropertyType::Text);
    return found ? found->Value.Text : QString();
}

QString TPropertySheet::GetFileItem(const QString& category, const QString& item) const
{
    const TPropertyItem* found = find(category, item, TPropertyType::File);
    return found ? found->Value.Text : QString();
}

int32_t TPropertySheet::GetIntegerItem(const QString& category, const QString& item) const
{
    const TPropertyItem* found = find(category, item, TPropertyType::Integer);
    return found ? found->Value.Integer : 0;
}

bool TPropertySheet::GetBooleanItem(const QString& category, const QString& item) const
{
    const TPropertyItem* found = find(category, item, TPropertyType::Boolean);
    return found && found->Value.Boolean;
}

TScreenFont TPropertySheet::GetFontItem(const QString& category, const QString& item) const
{
    const TPropertyItem* found = find(category, item, TPropertyType::Font);
    return found ? found->Value.Font : TScreenFont{};
}

QString TPropertySheet::GetValuesItem(const QString& category, const QString& item) const
{
    const TPropertyItem* found = find(category, item, TPropertyType::Values);
    return found ? found->Value.Text : QString();
}

int TPropertySheet::GetListIndex(const QString& category, const QString& item) const
{
    const TPropertyItem* found = find(category, item, TPropertyType::List);
    return found ? int(found->Choices.indexOf(found->Value.Text)) : -1;
}

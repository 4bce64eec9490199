#pragma once
// The content of the property editor: categories in the order of their first use, each a
// list of typed items in the order added. The editor's grid shows it and writes edits back
// into it; the property dialogs fill it from an element and read the values back.
//
// Lookups compare category and item captions without regard to case and take the first
// item of that caption and type; a missing item reads as empty text, 0, false, an empty
// font, or -1 for a list (no chosen text).

#include "screen/ScreenElement.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

enum class TPropertyType
{
    Text,
    File, // text with a file-dialog filter ("Opis|*.a;*.b")
    Integer,
    Boolean, // shown as "Tak" / "Nie"
    Font,
    Values, // text with suggested values
    List,   // one of its choices
};

struct TPropertyValue
{
    QString Text; // text, file, values, list (the chosen text)
    int32_t Integer = 0;
    bool Boolean = false;
    TScreenFont Font;
    friend bool operator==(const TPropertyValue&, const TPropertyValue&) = default;
};

struct TPropertyItem
{
    QString Caption;
    TPropertyType Type = TPropertyType::Text;
    QString Filter;      // file items
    QStringList Choices; // suggestions of a values item, choices of a list item
    TPropertyValue Value;
    TPropertyValue Initial; // as added: a value that differs is marked as modified

    bool Modified() const { return !(Value == Initial); }
};

struct TPropertyCategory
{
    QString Caption;
    std::vector<TPropertyItem> Items;
};

class TPropertySheet
{
public:
    // Removes every category, item and filter.
    void ClearItems() { m_categories.clear(); }

    void AddTextItem(const QString& category, const QString& item, const QString& value);
    void AddFileItem(const QString& category, const QString& item, const QString& value,
                     const QString& filter);
    void AddIntegerItem(const QString& category, const QString& item, int32_t value);
    void AddBooleanItem(const QString& category, const QString& item, bool value);
    void AddFontItem(const QString& category, const QString& item, const TScreenFont& value);
    void AddValuesItem(const QString& category, const QString& item, const QString& value,
                       const QStringList& suggestions);
    void AddListItem(const QString& category, const QString& item, const QString& value,
                     const QStringList& choices);

    QString GetTextItem(const QString& category, const QString& item) const;
    QString GetFileItem(const QString& category, const QString& item) const;
    int32_t GetIntegerItem(const QString& category, const QString& item) const;
    bool GetBooleanItem(const QString& category, const QString& item) const;
    TScreenFont GetFontItem(const QString& category, const QString& item) const;
    QString GetValuesItem(const QString& category, const QString& item) const;
    // The index of the chosen text among the item's choices; -1 when the item is missing
    // or its text is none of them.
    int GetListIndex(const QString& category, const QString& item) const;

    const std::vector<TPropertyCategory>& Categories() const { return m_categories; }
    // The grid writes the operator's edits here.
    TPropertyItem& Item(int category, int item)
    {
        return m_categories[size_t(category)].Items[size_t(item)];
    }

private:
    void add(const QString& category, TPropertyItem item);
    const TPropertyItem* find(const QString& category, const QString& item,
                              TPropertyType type) const;

    std::vector<TPropertyCategory> m_categories;
};

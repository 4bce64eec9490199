#pragma once
// The settings page "Kanały": the hall's channel map as a table (number, name, rest value,
// maximum, lead time, what a pause does) with "Dodaj" and "Usuń". The rows are typed freely;
// "OK" of the window checks them (TChannelMapEdit) and writes "channels.xml".

#include "screen/ChannelMapEdit.h"

#include <QWidget>

class QAction;
class QTableWidget;

class TChannelMapPage : public QWidget
{
    Q_OBJECT
public:
    TChannelMapPage(const QString& fileName, QWidget* parent = nullptr);

    std::vector<TChannelRow> Rows() const;
    // The window's "OK": false after the notice for a wrong row.
    bool Check() const { return m_edit.Check(Rows()); }
    bool Save() { return m_edit.Save(Rows()); }

signals:
    void Changed();

private:
    void addRow(const TChannelRow& row);
    void actDodajTriggered();
    void actUsunTriggered();

    TChannelMapEdit m_edit;
    QTableWidget* m_table = nullptr;
    QAction* m_actUsun = nullptr;
};

#pragma once
// A page that a layer above adds to the settings window "Opcje" (the remote control's, from
// the program): its tab, its widget, and its part in "OK".

#include <QString>

class QWidget;

class ISettingsPage
{
public:
    virtual ~ISettingsPage() = default;
    virtual QString Caption() const = 0;    // the tab's text
    virtual QString ObjectName() const = 0; // the tab's object name
    // Made once, when the window is built; the window owns it from then on.
    virtual QWidget* CreateWidget() = 0;
    // "OK": false when a value is refused (the page has told the operator); nothing is
    // written then, by any page.
    virtual bool Check() = 0;
    // "OK" after every check passed.
    virtual void Save() = 0;
};

// The two ways into the editor.
#include "editor/gui/EditorEnvironment.h"
#include "editor/gui/EditorWnd.h"

#include "core/FileSystem.h"
#include "core/Messages.h"
#include "core/Paths.h"
#include "editor/EditorRules.h"

#include <QCoreApplication>

namespace {

QString runEditor(TwndEditor& editor)
{
    editor.exec();
    return editor.Session().Document().FileName();
}

} // namespace

QString EditNewScenario(const TEditorEnvironment& environment, const QString& title,
                        const QString& leftFileName, const QString& rightFileName,
                        const QString& codecName)
{
    TwndEditor editor(environment);
    editor.NewScenario(title, leftFileName, rightFileName, codecName);
    return runEditor(editor);
}

QString EditScenarioFile(const TEditorEnvironment& environment, const QString& fileName)
{
    const QString found = ResolveScenarioFile(
        fileName, GetAppDataFolder(false), [](const QString& name) { return IsRegularFile(name); });
    if (found.isEmpty()) {
        ShowMessageDialog(QCoreApplication::translate("EditorEntry", "Błąd!"),
                          QCoreApplication::translate("EditorEntry", "Nie znaleziono pliku:") +
                              QChar(13) + EscapedText(fileName));
        return QString();
    }
    TwndEditor editor(environment);
    editor.LoadScenario(found);
    return runEditor(editor);
}

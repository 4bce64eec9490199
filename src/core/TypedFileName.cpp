#include "core/TypedFileName.h"

#include "core/FileName.h"
#include "core/FileSystem.h"
#include "core/NameFilters.h"

#include <QDir>
#include <pwd.h>
#include <unistd.h>

namespace {

QString absoluteTyped(const QString& typed, const QString& folder)
{
    if (typed == u'~' || typed.startsWith(QLatin1String("~/")))
        return QDir::cleanPath(HomeFolder() + typed.mid(1));
    if (typed.startsWith(u'/'))
        return QDir::cleanPath(typed);
    return QDir::cleanPath(AbsoluteFileName(folder) + u'/' + typed);
}

bool hasSuffix(const QString& path)
{
    const QString base = path.mid(path.lastIndexOf(u'/') + 1);
    return base.lastIndexOf(u'.') > 0;
}

} // namespace

QString HomeFolder()
{
    const QByteArray home = qgetenv("HOME");
    if (!home.isEmpty())
        return DecodeFileName(home);
    const passwd* user = ::getpwuid(::getuid());
    return DecodeFileName(user && user->pw_dir ? user->pw_dir : "/");
}

TTypedName ResolveTypedName(const QString& typed, const QString& folder, TFileDialogMode mode,
                            const QString& defaultSuffix)
{
    if (typed.isEmpty())
        return {};
    if (IsWildcardPattern(typed) && !typed.contains(u'/'))
        return {TTypedName::Filter, typed};
    QString path = absoluteTyped(typed, folder);
    TFileKind kind = KindOfFile(path);
    if (kind == TFileKind::Folder)
        return {TTypedName::EnterFolder, path};
    if (typed.endsWith(u'/')) // meant a folder that is not there
        return {mode == TFileDialogMode::Save ? TTypedName::MissingFolder : TTypedName::MissingFile,
                path};
    if (!defaultSuffix.isEmpty() && !hasSuffix(path)) {
        const QString suffixed = path + u'.' + defaultSuffix;
        const TFileKind suffixedKind = KindOfFile(suffixed);
        if (mode == TFileDialogMode::Save ||
            (kind == TFileKind::Missing && suffixedKind != TFileKind::Missing)) {
            path = suffixed;
            kind = suffixedKind;
        }
    }
    if (mode == TFileDialogMode::Save) {
        if (kind == TFileKind::Folder)
            return {TTypedName::EnterFolder, path};
        return {IsFolder(FolderOfFile(path)) ? TTypedName::Accept : TTypedName::MissingFolder,
                path};
    }
    switch (kind) {
    case TFileKind::Regular:
        return {TTypedName::Accept, path};
    case TFileKind::Folder:
        return {TTypedName::EnterFolder, path};
    case TFileKind::Other:
        return {TTypedName::NotAFile, path};
    case TFileKind::Missing:
        break;
    }
    return {TTypedName::MissingFile, path};
}

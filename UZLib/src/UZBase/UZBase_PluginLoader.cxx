#include <UZBase_PluginLoader.hxx>

#include <UZBase_Plugin.hxx>
#include <UZBase_Utils.hxx>

#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace velto {

const std::shared_ptr<UZBase_PluginLoader>& UZBase_PluginLoader::DefaultLoader()
{
    static const std::shared_ptr<UZBase_PluginLoader> aLoader (new UZBase_PluginLoader());
    return aLoader;
}

UZBase_PluginLoader::UZBase_PluginLoader() = default;

UZBase_PluginLoader::~UZBase_PluginLoader()
{
    // The folder first, then the plug-ins from the last kept to the first,
    // then the map: a root object goes when both containers let it go.
    myFolder.clear();
    while (!myLoaded.isEmpty()) {
        myLoaded.removeLast();
    }
    myPlugins.clear();
}

void UZBase_PluginLoader::SetDirectory (const QString& theFolder)
{
    myFolder = theFolder;
}

bool UZBase_PluginLoader::LoadPlugin (const QString& theName, std::shared_ptr<UZBase_Plugin>& thePlugin)
{
    // A name from a settings file must not pick a library elsewhere: no path
    // separators, no parent folders, and no retry through the linker's search
    // when the folder's own file does not load.
    if (theName.isEmpty() || theName.contains (QLatin1Char ('/')) || theName.contains (QLatin1Char ('\\'))
        || theName.contains (QChar (0)) || theName == QLatin1String (".") || theName == QLatin1String ("..")) {
        return false;
    }
    QString aFileName = theName;
    if (QFileInfo (theName).suffix().isEmpty()) {
        aFileName = UZBase_Utils::DynamicLibraryPrefix() + theName + UZBase_Utils::DynamicLibraryExtension();
    }
    const QString aPath = myFolder.isEmpty() ? aFileName : myFolder + QLatin1Char ('/') + aFileName;

    QLibrary aLibrary (aPath);
    if (!aLibrary.load()) {
        return false;
    }
    auto anEntry = reinterpret_cast<UZBase_CreatePluginFunction> (aLibrary.resolve ("uzlib_createplugin"));
    if (!anEntry) {
        return false;
    }
    std::shared_ptr<UZBase_Plugin> aPlugin (anEntry());
    if (!aPlugin) {
        return false;
    }
    const QUuid anId = aPlugin->ID();
    auto anIt = myPlugins.constFind (anId);
    if (anIt != myPlugins.constEnd()) {
        thePlugin = anIt.value();
        return true;
    }
    myPlugins.insert (anId, aPlugin);
    myLoaded.append (aPlugin);
    thePlugin = aPlugin;
    return true;
}

bool UZBase_PluginLoader::LoadPlugins()
{
    QDir aDir (myFolder.isEmpty() ? QStringLiteral (".") : myFolder);
    const QString aMask = UZBase_Utils::DynamicLibraryPrefix() + QLatin1Char ('*') + UZBase_Utils::DynamicLibraryExtension();
    const QStringList aFiles = aDir.entryList (QStringList (aMask), QDir::Files, QDir::Name | QDir::IgnoreCase);
    bool isAnyLoaded = false;
    for (const QString& aFile : aFiles) {
        std::shared_ptr<UZBase_Plugin> aPlugin;
        isAnyLoaded = LoadPlugin (aFile, aPlugin) || isAnyLoaded;
    }
    return isAnyLoaded;
}

bool UZBase_PluginLoader::IsLoaded (const QUuid& theId) const
{
    return myPlugins.contains (theId);
}

std::shared_ptr<UZBase_Plugin> UZBase_PluginLoader::Plugin (const QUuid& theId) const
{
    return myPlugins.value (theId);
}

} // namespace velto

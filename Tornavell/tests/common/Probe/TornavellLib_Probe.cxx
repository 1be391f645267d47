// Runs the application object as a program does and reports on it, so that
// tests can watch start-up in a process of its own. Commands, run in order
// after the application object is created (readonly comes before it):
//   readonly         settings are only read
//   loaded           the plug-in libraries mapped into the process
//   lists            the cache's kind lists
//   object <id>      asks the cache for an object, created on demand
//   write            writes the user's public and private settings
//   env              the kernel variables the environment set-up made
//   plugins          the plug-in folder

#include <TornavellLib.hxx>
#include <TornavellLib_Application.hxx>
#include <TornavellLib_PluginCache.hxx>
#include <TornavellLib_PluginObject.hxx>

#include <QCoreApplication>
#include <QStringList>

#include <link.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

namespace {

int TornavellLib_Probe_AddLibrary (struct dl_phdr_info* theInfo, size_t, void* theData)
{
    const std::string aPath = theInfo->dlpi_name ? theInfo->dlpi_name : "";
    const std::string::size_type aSlash = aPath.rfind ('/');
    const std::string aName = aSlash == std::string::npos ? aPath : aPath.substr (aSlash + 1);
    if (aName.size() > 9 && aName.compare (aName.size() - 9, 9, "Bridge.so") == 0) {
        static_cast<std::vector<std::string>*> (theData)->push_back (aName);
    }
    return 0;
}

void TornavellLib_Probe_PrintIds (const char* theName, const QList<QUuid>& theIds)
{
    std::cout << theName;
    for (const QUuid& anId : theIds) {
        std::cout << " " << anId.toString().toStdString();
    }
    std::cout << std::endl;
}

} // namespace

int main (int theArgc, char** theArgv)
{
    using namespace velto;
    QCoreApplication aQtApp (theArgc, theArgv);
    QStringList aCommands = aQtApp.arguments().mid (1);
    if (!aCommands.isEmpty() && aCommands.first() == QLatin1String ("readonly")) {
        TornavellLib_Application::SetReadOnlySettings (true);
        aCommands.removeFirst();
    }
    TornavellLib::InitEnvironment (nullptr);
    const std::shared_ptr<TornavellLib_Application>& anApp = TornavellLib_Application::Instance();
    const std::shared_ptr<TornavellLib_PluginCache>& aCache = TornavellLib_PluginCache::DefaultCache();
    for (int i = 0; i < aCommands.size(); ++i) {
        const QString& aCommand = aCommands.at (i);
        if (aCommand == QLatin1String ("loaded")) {
            std::vector<std::string> aNames;
            dl_iterate_phdr (&TornavellLib_Probe_AddLibrary, &aNames);
            std::sort (aNames.begin(), aNames.end());
            std::cout << "loaded";
            for (const std::string& aName : aNames) {
                std::cout << " " << aName;
            }
            std::cout << std::endl;
        } else if (aCommand == QLatin1String ("lists")) {
            TornavellLib_Probe_PrintIds ("importers", aCache->myImporters);
            TornavellLib_Probe_PrintIds ("exporters", aCache->myExporters);
            TornavellLib_Probe_PrintIds ("meshers", aCache->myMeshers);
            TornavellLib_Probe_PrintIds ("others", aCache->myOtherObjects);
        } else if (aCommand == QLatin1String ("object") && i + 1 < aCommands.size()) {
            const QUuid anId (aCommands.at (++i));
            const std::shared_ptr<TornavellLib_PluginObject> anObject = aCache->PluginObject (anId, anApp->ListOfPublicSettings(), true);
            std::cout << "object " << anId.toString().toStdString() << " "
                      << (anObject ? anObject->DisplayName().toStdString() : std::string ("null")) << std::endl;
        } else if (aCommand == QLatin1String ("write")) {
            anApp->WritePublicSettings (TornavellLib_Application::PublicSettings (true));
            anApp->WritePrivateSettings (TornavellLib_Application::PrivateSettings (true));
            std::cout << "written" << std::endl;
        } else if (aCommand == QLatin1String ("env")) {
            for (const char* aName : { "CASROOT", "CSF_LANGUAGE", "CSF_EXCEPTION_PROMPT" }) {
                const char* aValue = std::getenv (aName);
                std::cout << "env " << aName << "=" << (aValue ? aValue : "(unset)") << std::endl;
            }
        } else if (aCommand == QLatin1String ("plugins")) {
            std::cout << "plugins " << TornavellLib_Application::PluginsDirPath().toStdString() << std::endl;
        } else {
            std::cout << "unknown command " << aCommand.toStdString() << std::endl;
            return 2;
        }
    }
    return 0;
}

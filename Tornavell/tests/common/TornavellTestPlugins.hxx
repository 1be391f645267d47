#ifndef _TornavellTestPlugins_HeaderFile
#define _TornavellTestPlugins_HeaderFile

// Helpers of the plug-in tests: a plug-in library of the test tree loaded
// as the applications load it, and an object's settings written and read
// through a settings file of its own.

#include <TornavellLib_PluginObject.hxx>
#include <TornavellTest.hxx>
#include <UZBase_Plugin.hxx>

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <map>
#include <memory>

namespace TornavellTest {

//! The library's root object; the library stays loaded.
inline std::shared_ptr<velto::UZBase_Plugin> LoadPlugin (const char* theLibrary)
{
    const QByteArray aPath = (PluginsDir() + QStringLiteral ("/") + QString::fromLatin1 (theLibrary)).toLocal8Bit();
    void*            aLibrary = ::dlopen (aPath.constData(), RTLD_NOW);
    if (!aLibrary) {
        ADD_FAILURE() << ::dlerror();
        return nullptr;
    }
    const auto anEntry = reinterpret_cast<UZBase_CreatePluginFunction> (::dlsym (aLibrary, "uzlib_createplugin"));
    if (!anEntry) {
        ADD_FAILURE() << "no entry";
        return nullptr;
    }
    return std::shared_ptr<velto::UZBase_Plugin> (anEntry());
}

//! The object's settings as written, key to value text.
inline std::map<QString, QString> WrittenSettings (const velto::TornavellLib_PluginObject& theObject)
{
    QTemporaryDir aDir;
    QSettings     aSettings (aDir.path() + QStringLiteral ("/out.ini"), QSettings::IniFormat);
    theObject.WriteSettings (&aSettings);
    std::map<QString, QString> aValues;
    for (const QString& aKey : aSettings.allKeys()) {
        aValues[aKey] = aSettings.value (aKey).toString();
    }
    return aValues;
}

//! The object's settings read from a settings file holding theText.
inline void ReadSettings (velto::TornavellLib_PluginObject& theObject, const QString& theText)
{
    QTemporaryDir aDir;
    const QString aFile = aDir.path() + QStringLiteral ("/in.ini");
    ASSERT_TRUE (WriteText (aFile, theText));
    QSettings aSettings (aFile, QSettings::IniFormat);
    theObject.ReadSettings (&aSettings);
}

} // namespace TornavellTest

#endif

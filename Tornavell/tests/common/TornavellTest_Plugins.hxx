#ifndef _TornavellTest_Plugins_HeaderFile
#define _TornavellTest_Plugins_HeaderFile

// A format plug-in as the applications load it, and its objects' settings
// as text, for the plug-ins' own tests.

#include <Base_Settings.hxx>
#include <Base_UTF16String.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PolyRepresentation.hxx>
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

//! Sets the process-wide viewpoint setting of the scene exporters while it lives.
class ViewpointSetting
{
public:
    explicit ViewpointSetting (bool theValue)
    : myOld (velto::Base_Settings::Default()->BoolValue (velto::Base_Settings::GUI_SaveViewpoint, false))
    {
        velto::Base_Settings::Default()->SetValue (velto::Base_Settings::GUI_SaveViewpoint, theValue);
    }
    ~ViewpointSetting() { velto::Base_Settings::Default()->SetValue (velto::Base_Settings::GUI_SaveViewpoint, myOld); }

private:
    bool myOld;
};

//! A model of one part "tri": one triangle with corners at the origin,
//! x = 1000 and y = 1000 (millimetres).
inline velto::ModelData_Model TriangleModel()
{
    const velto::ModelData_Point        aPoints[] = { { 0., 0., 0. }, { 1000., 0., 0. }, { 0., 1000., 0. } };
    velto::ModelData_IndexedTriangleSet aSet ((velto::ModelData_BaseObject::initialized()));
    aSet.AddCoordinates (aPoints, 3);
    velto::ModelData_Model aModel;
    aModel.AddRoot (velto::ModelData_Part (velto::ModelData_PolyRepresentation (aSet), velto::Base_UTF16String ("tri")));
    return aModel;
}

//! The library's root object from the test program's plugins folder; the
//! library stays loaded. Null (and a test failure) when it cannot be had.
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
inline std::map<QString, QString> SettingsOf (const velto::TornavellLib_PluginObject& theObject)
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

//! Reads the settings of an INI text into the object.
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

/*
 * Registers the JT importer and exporter with the plug-in base class, each as an id, an interface
 * type, a display name and a function that makes the object. The exported C function at the end
 * creates the plug-in.
 */
#include <JTBridge_Plugin.hxx>

#include <Base_Macro.hxx>
#include <JTBridge_Exporter.hxx>
#include <JTBridge_Importer.hxx>

namespace velto {

namespace {

const QUuid THE_JTBridge_PluginId ("225a4fa6-c9fe-4437-9721-5b604c659f6a");
const QUuid THE_JTBridge_ImporterId ("af537d0d-3882-4e45-b947-767a4fc46a49");
const QUuid THE_JTBridge_ExporterId ("5129dc5b-43dc-4a18-a041-964a7440339e");

} // namespace

JTBridge_Plugin::JTBridge_Plugin()
    : BridgeFrame_Plugin (THE_JTBridge_PluginId,
                          { { THE_JTBridge_ImporterId, TornavellLib_Importer::GetTypeId(), QString::fromUtf8 ("JT importer"),
                              &Make<JTBridge_Importer> },
                            { THE_JTBridge_ExporterId, TornavellLib_Exporter::GetTypeId(), QString::fromUtf8 ("JT exporter"),
                              &Make<JTBridge_Exporter> } })
{}

// Returns the constant the constructor registers, so the two cannot differ; the reference holds
// while the library is loaded.
const QUuid& JTBridge_Plugin::PluginId()
{
    return THE_JTBridge_PluginId;
}

const QUuid& JTBridge_Plugin::ImporterId()
{
    return THE_JTBridge_ImporterId;
}

const QUuid& JTBridge_Plugin::ExporterId()
{
    return THE_JTBridge_ExporterId;
}

} // namespace velto

// C linkage keeps the name unmangled, so it can be looked up by that name. No pointer to the new
// object is kept here, so it belongs to the caller.
extern "C" VELTO_EXPORT velto::UZBase_Plugin* uzlib_createplugin()
{
    return new velto::JTBridge_Plugin();
}

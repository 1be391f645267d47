/*
 * Offers an FBX importer and exporter to the host: the C entry point builds the plug-in, whose
 * constructor gives its base class one row per object, and the static getters return the ids used
 * in those rows.
 */
#include <FBXBridge_Plugin.hxx>

#include <Base_Macro.hxx>
#include <FBXBridge_Exporter.hxx>
#include <FBXBridge_Importer.hxx>

namespace velto {

namespace {

const QUuid THE_FBXBridge_PluginId ("B1C78596-5640-43D3-98AB-961BFD8CD93A");
const QUuid THE_FBXBridge_ImporterId ("CD73333A-433D-4C6E-ACEA-2372842D5532");
const QUuid THE_FBXBridge_ExporterId ("8711BA5C-E40C-469E-9C64-147421C4B723");

} // namespace

// Each row pairs an id with the type id of the library interface it serves, a shown name and the
// function that makes the object.
FBXBridge_Plugin::FBXBridge_Plugin()
    : BridgeFrame_Plugin (THE_FBXBridge_PluginId,
                          {
                            { THE_FBXBridge_ImporterId, TornavellLib_Importer::GetTypeId(), QString::fromUtf8 ("FBX importer"), &Make<FBXBridge_Importer> },
                            { THE_FBXBridge_ExporterId, TornavellLib_Exporter::GetTypeId(), QString::fromUtf8 ("FBX exporter"), &Make<FBXBridge_Exporter> } })
{}

const QUuid& FBXBridge_Plugin::PluginId()
{
    return THE_FBXBridge_PluginId;
}

const QUuid& FBXBridge_Plugin::ImporterId()
{
    return THE_FBXBridge_ImporterId;
}

const QUuid& FBXBridge_Plugin::ExporterId()
{
    return THE_FBXBridge_ExporterId;
}

} // namespace velto

// C linkage keeps the name unmangled, so that it can be looked up as plain text.
extern "C" VELTO_EXPORT velto::UZBase_Plugin* uzlib_createplugin()
{
    return new velto::FBXBridge_Plugin();
}

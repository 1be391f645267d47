/*
 * Describes a VRML importer and exporter to the plug-in base and hands the plug-in out through a C
 * entry point. The constructor's table and the static accessors use the same id constants, so the
 * two agree.
 */
#include <VRMLBridge_Plugin.hxx>

#include <Base_Macro.hxx>
#include <VRMLBridge_Exporter.hxx>
#include <VRMLBridge_Importer.hxx>

namespace velto {

namespace {

const QUuid THE_VRMLBridge_PluginId ("82241183-87cb-4b96-93d1-2ab711990903");
const QUuid THE_VRMLBridge_ImporterId ("d8cac077-fb49-4572-a6f4-6470c1c6a8da");
const QUuid THE_VRMLBridge_ExporterId ("d13caad8-9ef2-4403-88d7-cc365cd77461");

} // namespace

// Each row ties an object's id and base type to its shown name and the function that makes it.
VRMLBridge_Plugin::VRMLBridge_Plugin()
    : BridgeFrame_Plugin (THE_VRMLBridge_PluginId,
                          { { THE_VRMLBridge_ImporterId, TornavellLib_Importer::GetTypeId(),
                              QString::fromUtf8 ("Virtual Reality Mark-up Language importer"), &Make<VRMLBridge_Importer> },
                            { THE_VRMLBridge_ExporterId, TornavellLib_Exporter::GetTypeId(),
                              QString::fromUtf8 ("Virtual Reality Mark-up Language exporter"), &Make<VRMLBridge_Exporter> } })
{}

const QUuid& VRMLBridge_Plugin::PluginId()
{
    return THE_VRMLBridge_PluginId;
}

const QUuid& VRMLBridge_Plugin::ImporterId()
{
    return THE_VRMLBridge_ImporterId;
}

const QUuid& VRMLBridge_Plugin::ExporterId()
{
    return THE_VRMLBridge_ExporterId;
}

} // namespace velto

// C linkage keeps the name unmangled, so it can be looked up as plain text.
extern "C" VELTO_EXPORT velto::UZBase_Plugin* uzlib_createplugin()
{
    return new velto::VRMLBridge_Plugin();
}

/*
 * Offers a DXF exporter to the host through a root object whose table has a single row, so there
 * is no importer id to ask for.
 */
#include <DXFBridge_Plugin.hxx>

#include <Base_Macro.hxx>
#include <DXFBridge_Exporter.hxx>

namespace velto {

namespace {

const QUuid THE_DXFBridge_PluginId ("94A74572-B8D8-453C-8474-1080FF8336BE");
const QUuid THE_DXFBridge_ExporterId ("A4F98586-445E-437B-9B01-3B7CB29921D9");

} // namespace

DXFBridge_Plugin::DXFBridge_Plugin()
    : BridgeFrame_Plugin (THE_DXFBridge_PluginId,
                          {
                            { THE_DXFBridge_ExporterId, TornavellLib_Exporter::GetTypeId(), QString::fromUtf8 ("DXF exporter"), &Make<DXFBridge_Exporter> } })
{}

const QUuid& DXFBridge_Plugin::PluginId()
{
    return THE_DXFBridge_PluginId;
}

const QUuid& DXFBridge_Plugin::ExporterId()
{
    return THE_DXFBridge_ExporterId;
}

} // namespace velto

// The host needs this exact exported name, hence the C linkage; each call creates a new root
// object.
extern "C" VELTO_EXPORT velto::UZBase_Plugin* uzlib_createplugin()
{
    return new velto::DXFBridge_Plugin();
}

/*
 * Publishes the OBJ importer and exporter as one plug-in. The exported C function builds the
 * plug-in object, whose constructor hands the base class a table giving each converter an id, an
 * interface type, a display name and a factory. The static accessors return the same constants as
 * the table uses.
 */
#include <OBJBridge_Plugin.hxx>

#include <Base_Macro.hxx>
#include <OBJBridge_Exporter.hxx>
#include <OBJBridge_Importer.hxx>

namespace velto {

namespace {

const QUuid THE_OBJBridge_PluginId ("45C2A0F4-9FF6-4125-812A-888424409439");
const QUuid THE_OBJBridge_ImporterId ("3BAFD3B1-B3ED-4B97-B396-6218CEBF4D6D");
const QUuid THE_OBJBridge_ExporterId ("8D6BE5E6-C724-4D69-822E-C11DF1FAAC7F");

} // namespace

OBJBridge_Plugin::OBJBridge_Plugin()
    : BridgeFrame_Plugin (THE_OBJBridge_PluginId,
                          { { THE_OBJBridge_ImporterId, TornavellLib_Importer::GetTypeId(), QString::fromUtf8 ("OBJ importer"),
                              &Make<OBJBridge_Importer> },
                            { THE_OBJBridge_ExporterId, TornavellLib_Exporter::GetTypeId(), QString::fromUtf8 ("OBJ exporter"),
                              &Make<OBJBridge_Exporter> } })
{}

const QUuid& OBJBridge_Plugin::PluginId()
{
    return THE_OBJBridge_PluginId;
}

const QUuid& OBJBridge_Plugin::ImporterId()
{
    return THE_OBJBridge_ImporterId;
}

const QUuid& OBJBridge_Plugin::ExporterId()
{
    return THE_OBJBridge_ExporterId;
}

} // namespace velto

// C linkage keeps the symbol unmangled, so a host can look it up by this name.
extern "C" VELTO_EXPORT velto::UZBase_Plugin* uzlib_createplugin()
{
    return new velto::OBJBridge_Plugin();
}

/*
 * Publishes the Rhino importer and exporter as one plug-in. The constructor describes both to the
 * base class, pairing each id with the interface it serves and a factory for the concrete class.
 * The exported C function is where a host obtains the plug-in object.
 */
#include <RhinoBridge_Plugin.hxx>

#include <Base_Macro.hxx>
#include <RhinoBridge_Exporter.hxx>
#include <RhinoBridge_Importer.hxx>

namespace velto {

namespace {

// Used both in the table and by the static accessors, so an id from ImporterId() or ExporterId()
// matches its table row. The accessors return references, valid while this library stays loaded.
const QUuid THE_RhinoBridge_PluginId ("9001A3B8-5E9B-4FEA-9320-4DD7CA3E3057");
const QUuid THE_RhinoBridge_ImporterId ("1186B46F-B3FC-4AE6-92A1-62A4409E0870");
const QUuid THE_RhinoBridge_ExporterId ("2D3D3A68-5A9D-443D-824A-054F80186E2E");

} // namespace

RhinoBridge_Plugin::RhinoBridge_Plugin()
    : BridgeFrame_Plugin (THE_RhinoBridge_PluginId,
                          { { THE_RhinoBridge_ImporterId, TornavellLib_Importer::GetTypeId(), QString::fromUtf8 ("Rhino importer"),
                              &Make<RhinoBridge_Importer> },
                            { THE_RhinoBridge_ExporterId, TornavellLib_Exporter::GetTypeId(), QString::fromUtf8 ("Rhino exporter"),
                              &Make<RhinoBridge_Exporter> } })
{}

const QUuid& RhinoBridge_Plugin::PluginId()
{
    return THE_RhinoBridge_PluginId;
}

const QUuid& RhinoBridge_Plugin::ImporterId()
{
    return THE_RhinoBridge_ImporterId;
}

const QUuid& RhinoBridge_Plugin::ExporterId()
{
    return THE_RhinoBridge_ExporterId;
}

} // namespace velto

extern "C" VELTO_EXPORT velto::UZBase_Plugin* uzlib_createplugin()
{
    return new velto::RhinoBridge_Plugin();
}

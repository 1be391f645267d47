/*
 * Publishes the BRep importer and exporter as one plug-in: the entry function builds the root
 * object, and the table given to its base class links each id to a type id, a description and a
 * maker.
 */
#include <BRepBridge_Plugin.hxx>

#include <BRepBridge_Exporter.hxx>
#include <BRepBridge_Importer.hxx>
#include <Base_Macro.hxx>

namespace velto {

namespace {

const QUuid THE_BRepBridge_PluginId ("2b8d38bd-c4fd-481f-ae5a-e2ce2236fa60");
const QUuid THE_BRepBridge_ImporterId ("633d57ab-5714-4900-8264-71f48d840cfc");
const QUuid THE_BRepBridge_ExporterId ("1ee77af1-f872-4387-9f13-3b3d685d23f5");

} // namespace

// Row order is also the order in which IDs() lists the objects. Make is stored as a function
// pointer, so no importer or exporter exists until Create is called.
BRepBridge_Plugin::BRepBridge_Plugin()
    : BridgeFrame_Plugin (THE_BRepBridge_PluginId,
                          { { THE_BRepBridge_ImporterId, TornavellLib_Importer::GetTypeId(),
                              QString::fromUtf8 ("Open CASCADE BRep importer"), &Make<BRepBridge_Importer> },
                            { THE_BRepBridge_ExporterId, TornavellLib_Exporter::GetTypeId(),
                              QString::fromUtf8 ("Open CASCADE BRep exporter"), &Make<BRepBridge_Exporter> } })
{}

const QUuid& BRepBridge_Plugin::PluginId()
{
    return THE_BRepBridge_PluginId;
}

const QUuid& BRepBridge_Plugin::ImporterId()
{
    return THE_BRepBridge_ImporterId;
}

const QUuid& BRepBridge_Plugin::ExporterId()
{
    return THE_BRepBridge_ExporterId;
}

} // namespace velto

extern "C" VELTO_EXPORT velto::UZBase_Plugin* uzlib_createplugin()
{
    return new velto::BRepBridge_Plugin();
}

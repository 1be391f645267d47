/*
 * Offers an IGES importer and exporter to the host: the C entry point builds the plug-in, whose
 * constructor gives its base class one row per object, and the static getters return the ids used
 * in those rows.
 */
#include <IGESBridge_Plugin.hxx>

#include <Base_Macro.hxx>
#include <IGESBridge_Exporter.hxx>
#include <IGESBridge_Importer.hxx>

namespace velto {

namespace {

const QUuid THE_IGESBridge_PluginId ("785e732f-f9de-4cac-b37e-1ff751c12e36");
const QUuid THE_IGESBridge_ImporterId ("d6f6ce88-394e-498c-ba1e-392bd2fb47ad");
const QUuid THE_IGESBridge_ExporterId ("212ba5d0-1b69-4aaf-9509-44f406db9301");

} // namespace

// The importer and the exporter are told apart by the interface type id in the second column, so
// it must match the class that Make builds in the same row.
IGESBridge_Plugin::IGESBridge_Plugin()
    : BridgeFrame_Plugin (THE_IGESBridge_PluginId,
                          { { THE_IGESBridge_ImporterId, TornavellLib_Importer::GetTypeId(), QString::fromUtf8 ("IGES importer"),
                              &Make<IGESBridge_Importer> },
                            { THE_IGESBridge_ExporterId, TornavellLib_Exporter::GetTypeId(), QString::fromUtf8 ("IGES exporter"),
                              &Make<IGESBridge_Exporter> } })
{}

const QUuid& IGESBridge_Plugin::PluginId()
{
    return THE_IGESBridge_PluginId;
}

const QUuid& IGESBridge_Plugin::ImporterId()
{
    return THE_IGESBridge_ImporterId;
}

const QUuid& IGESBridge_Plugin::ExporterId()
{
    return THE_IGESBridge_ExporterId;
}

} // namespace velto

extern "C" VELTO_EXPORT velto::UZBase_Plugin* uzlib_createplugin()
{
    return new velto::IGESBridge_Plugin();
}

/*
 * Offers an ACIS importer and exporter to the host: the C entry function creates the root object,
 * whose constructor passes a two-row table to BridgeFrame_Plugin, which then answers queries and
 * makes objects by id.
 */
#include <ACISBridge_Plugin.hxx>

#include <ACISBridge_Exporter.hxx>
#include <ACISBridge_Importer.hxx>
#include <Base_Macro.hxx>

namespace velto {

namespace {

// The base class looks objects up by comparing ids and stops at the first match, so the importer
// and exporter ids must differ.
const QUuid THE_ACISBridge_PluginId ("19b6289f-29a0-46d2-b74e-7688e2e5ca19");
const QUuid THE_ACISBridge_ImporterId ("693077cd-6689-4a6c-ae9c-844d48d8c400");
const QUuid THE_ACISBridge_ExporterId ("62c7c279-ae3a-47ac-9342-d471ec37c2b8");

} // namespace

ACISBridge_Plugin::ACISBridge_Plugin()
    : BridgeFrame_Plugin (THE_ACISBridge_PluginId,
                          { { THE_ACISBridge_ImporterId, TornavellLib_Importer::GetTypeId(), QString::fromUtf8 ("ACIS importer"),
                              &Make<ACISBridge_Importer> },
                            { THE_ACISBridge_ExporterId, TornavellLib_Exporter::GetTypeId(), QString::fromUtf8 ("ACIS exporter"),
                              &Make<ACISBridge_Exporter> } })
{}

const QUuid& ACISBridge_Plugin::PluginId()
{
    return THE_ACISBridge_PluginId;
}

const QUuid& ACISBridge_Plugin::ImporterId()
{
    return THE_ACISBridge_ImporterId;
}

const QUuid& ACISBridge_Plugin::ExporterId()
{
    return THE_ACISBridge_ExporterId;
}

} // namespace velto

// C linkage keeps the exported name unmangled.
extern "C" VELTO_EXPORT velto::UZBase_Plugin* uzlib_createplugin()
{
    return new velto::ACISBridge_Plugin();
}

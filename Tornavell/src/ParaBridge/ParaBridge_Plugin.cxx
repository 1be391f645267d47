/*
 * Publishes the Parasolid importer and exporter as one plug-in. A host calls the exported C
 * function, and the constructor passes both converters to the base class as table rows, each with
 * a factory that makes the object when called. Ids in the table and ids from the static accessors
 * come from the same constants.
 */
#include <ParaBridge_Plugin.hxx>

#include <Base_Macro.hxx>
#include <ParaBridge_Exporter.hxx>
#include <ParaBridge_Importer.hxx>

namespace velto {

namespace {

const QUuid THE_ParaBridge_PluginId ("995e7e96-f62e-4eb5-87a3-d261ed320c74");
const QUuid THE_ParaBridge_ImporterId ("5e84d515-82d3-4ac8-8312-55dae48f1f97");
const QUuid THE_ParaBridge_ExporterId ("41f7d2d6-79dd-44a9-9de1-330e96942a01");

} // namespace

ParaBridge_Plugin::ParaBridge_Plugin()
    : BridgeFrame_Plugin (THE_ParaBridge_PluginId,
                          { { THE_ParaBridge_ImporterId, TornavellLib_Importer::GetTypeId(), QString::fromUtf8 ("Parasolid importer"),
                              &Make<ParaBridge_Importer> },
                            { THE_ParaBridge_ExporterId, TornavellLib_Exporter::GetTypeId(), QString::fromUtf8 ("Parasolid exporter"),
                              &Make<ParaBridge_Exporter> } })
{}

const QUuid& ParaBridge_Plugin::PluginId()
{
    return THE_ParaBridge_PluginId;
}

const QUuid& ParaBridge_Plugin::ImporterId()
{
    return THE_ParaBridge_ImporterId;
}

const QUuid& ParaBridge_Plugin::ExporterId()
{
    return THE_ParaBridge_ExporterId;
}

} // namespace velto

// The name must stay unmangled for lookup by a host. Nothing here keeps or deletes the new object.
extern "C" VELTO_EXPORT velto::UZBase_Plugin* uzlib_createplugin()
{
    return new velto::ParaBridge_Plugin();
}

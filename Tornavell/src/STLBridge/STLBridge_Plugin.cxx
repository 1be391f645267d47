/*
 * Makes the STL importer and exporter available through one plug-in object. The exported C
 * function creates the plug-in, whose constructor hands its base a table with the id, service
 * type, name and factory of both objects.
 */
#include <STLBridge_Plugin.hxx>

#include <Base_Macro.hxx>
#include <STLBridge_Exporter.hxx>
#include <STLBridge_Importer.hxx>

namespace velto {

namespace {

// Settings files group keys by object id, so changing an id would cut an object off from its
// stored settings.
const QUuid THE_STLBridge_PluginId ("81c925ce-d16b-4854-a51c-08da47b7fb41");
const QUuid THE_STLBridge_ImporterId ("823eabbe-9ee7-4ad1-a195-12252fb3623e");
const QUuid THE_STLBridge_ExporterId ("ef0714ca-fd0e-4d98-9fd5-94648099af56");

} // namespace

STLBridge_Plugin::STLBridge_Plugin()
    : BridgeFrame_Plugin (THE_STLBridge_PluginId,
                          { { THE_STLBridge_ImporterId, TornavellLib_Importer::GetTypeId(), QString::fromUtf8 ("Stereolithography importer"),
                              &Make<STLBridge_Importer> },
                            { THE_STLBridge_ExporterId, TornavellLib_Exporter::GetTypeId(), QString::fromUtf8 ("Stereolithography exporter"),
                              &Make<STLBridge_Exporter> } })
{}

const QUuid& STLBridge_Plugin::PluginId()
{
    return THE_STLBridge_PluginId;
}

const QUuid& STLBridge_Plugin::ImporterId()
{
    return THE_STLBridge_ImporterId;
}

const QUuid& STLBridge_Plugin::ExporterId()
{
    return THE_STLBridge_ExporterId;
}

} // namespace velto

// C linkage keeps the name unmangled for lookup by name. Each call makes a new plug-in, which
// nothing here deletes.
extern "C" VELTO_EXPORT velto::UZBase_Plugin* uzlib_createplugin()
{
    return new velto::STLBridge_Plugin();
}

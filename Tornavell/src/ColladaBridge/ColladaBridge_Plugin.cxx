/*
 * Makes the Collada importer and exporter available to the host: the entry function returns a root
 * object whose base class holds the table of both and serves every lookup from it.
 */
#include <ColladaBridge_Plugin.hxx>

#include <Base_Macro.hxx>
#include <ColladaBridge_Exporter.hxx>
#include <ColladaBridge_Importer.hxx>

namespace velto {

namespace {

const QUuid THE_ColladaBridge_PluginId ("76417D81-6248-4977-980B-F1DE77670F03");
const QUuid THE_ColladaBridge_ImporterId ("2850FC0B-67ED-447C-B2F3-3EF3004CE904");
const QUuid THE_ColladaBridge_ExporterId ("6BB3931D-6B9A-422D-A0B3-301E058780C5");

} // namespace

// The type id tells the host which kind of object a row makes, so each must match the class its
// maker creates. An id found in neither row yields type 0, an empty description and a null object.
ColladaBridge_Plugin::ColladaBridge_Plugin()
    : BridgeFrame_Plugin (THE_ColladaBridge_PluginId,
                          {
                            { THE_ColladaBridge_ImporterId, TornavellLib_Importer::GetTypeId(), QString::fromUtf8 ("Collada importer"), &Make<ColladaBridge_Importer> },
                            { THE_ColladaBridge_ExporterId, TornavellLib_Exporter::GetTypeId(), QString::fromUtf8 ("Collada exporter"), &Make<ColladaBridge_Exporter> } })
{}

const QUuid& ColladaBridge_Plugin::PluginId()
{
    return THE_ColladaBridge_PluginId;
}

const QUuid& ColladaBridge_Plugin::ImporterId()
{
    return THE_ColladaBridge_ImporterId;
}

const QUuid& ColladaBridge_Plugin::ExporterId()
{
    return THE_ColladaBridge_ExporterId;
}

} // namespace velto

// No pointer is kept here, so the caller receives the only one.
extern "C" VELTO_EXPORT velto::UZBase_Plugin* uzlib_createplugin()
{
    return new velto::ColladaBridge_Plugin();
}

// libTextBridge: the text format's importer and exporter, and a mesher.
#include <TestBridge_Ids.hxx>
#include <TestBridge_Objects.hxx>

// Returns a new Plugin whose table pairs each object id with a type id, a display name and the
// Make function for its class.
extern "C" __attribute__((visibility("default"))) velto::UZBase_Plugin* uzlib_createplugin()
{
    using namespace TestBridge;
    // Without a third argument, the objects listed here report THE_VERSION as their version.
    return new Plugin (TextPluginId(),
                       { { TextImporterId(), velto::TornavellLib_Importer::GetTypeId(), QStringLiteral ("Test text importer"), &Plugin::Make<TextImporter> },
                         { TextExporterId(), velto::TornavellLib_Exporter::GetTypeId(), QStringLiteral ("Test text exporter"), &Plugin::Make<TextExporter> },
                         { MesherId(), velto::TornavellLib_PluginMesher::GetTypeId(), QStringLiteral ("Test mesher"), &Plugin::Make<Mesher> } });
}

// libThrowBridge: an importer and an exporter that throw the kit's exceptions.
#include <TestBridge_Ids.hxx>
#include <TestBridge_Objects.hxx>

// Builds only the object table, which raises none of the test exceptions: those come from
// Transfer, where ThrowImporter adds its part before throwing and ThrowExporter throws without
// writing a file.
extern "C" __attribute__((visibility("default"))) velto::UZBase_Plugin* uzlib_createplugin()
{
    using namespace TestBridge;
    return new Plugin (ThrowPluginId(),
                       { { ThrowImporterId(), velto::TornavellLib_Importer::GetTypeId(), QStringLiteral ("Test throw importer"), &Plugin::Make<ThrowImporter> },
                         { ThrowExporterId(), velto::TornavellLib_Exporter::GetTypeId(), QStringLiteral ("Test throw exporter"), &Plugin::Make<ThrowExporter> } });
}

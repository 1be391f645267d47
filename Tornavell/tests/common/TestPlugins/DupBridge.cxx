// libDupV1Bridge and libDupV2Bridge: one object id offered by two plug-ins,
// in the version TESTBRIDGE_DUP_VERSION.
#include <TestBridge_Ids.hxx>
#include <TestBridge_Objects.hxx>

extern "C" __attribute__((visibility("default"))) velto::UZBase_Plugin* uzlib_createplugin()
{
    using namespace TestBridge;
    return new Plugin (TESTBRIDGE_DUP_VERSION == 1 ? DupV1PluginId() : DupV2PluginId(),
                       { { DupObjectId(), velto::TornavellLib_Importer::GetTypeId(), QStringLiteral ("Dup importer"),
                           &Plugin::Make<DupImporter<TESTBRIDGE_DUP_VERSION> > } },
                       TESTBRIDGE_DUP_VERSION);
}

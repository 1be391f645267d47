// libwrongcasebridge: a working plug-in whose file name does not match the
// case-sensitive plug-in mask, so the cache must never load it.
#include <TestBridge_Ids.hxx>
#include <TestBridge_Objects.hxx>

extern "C" __attribute__((visibility("default"))) velto::UZBase_Plugin* uzlib_createplugin()
{
    using namespace TestBridge;
    return new Plugin (WrongCasePluginId(),
                       { { WrongCaseObjectId(), velto::TornavellLib_Importer::GetTypeId(), QStringLiteral ("Wrong case importer"),
                           &Plugin::Make<DupImporter<9> > } });
}

// libOtherBridge: an exporter of a kind of its own, like the image exporter.
#include <TestBridge_Ids.hxx>
#include <TestBridge_Objects.hxx>

extern "C" __attribute__((visibility("default"))) velto::UZBase_Plugin* uzlib_createplugin()
{
    using namespace TestBridge;
    return new Plugin (OtherPluginId(),
                       { { OtherExporterId(), THE_OTHER_TYPE_ID, QStringLiteral ("Test image exporter"), &Plugin::Make<OtherExporter> } });
}

// One of the start-up benchmark's plug-ins: an importer and an exporter of
// the test text format under ids of their own (BENCHBRIDGE_INDEX).
#include <TestPlugins/TestBridge_Objects.hxx>

extern "C" __attribute__((visibility("default"))) velto::UZBase_Plugin* uzlib_createplugin()
{
    using namespace TestBridge;
    const QString anIndex = QStringLiteral ("%1").arg (BENCHBRIDGE_INDEX, 2, 10, QLatin1Char ('0'));
    const QUuid aPlugin (QStringLiteral ("bbbbbbbb-0000-4000-8000-0000000000") + anIndex);
    const QUuid anImporter (QStringLiteral ("bbbbbbbb-0001-4000-8000-0000000000") + anIndex);
    const QUuid anExporter (QStringLiteral ("bbbbbbbb-0002-4000-8000-0000000000") + anIndex);
    return new Plugin (aPlugin,
                       { { anImporter, velto::TornavellLib_Importer::GetTypeId(), QStringLiteral ("Bench importer"), &Plugin::Make<TextImporter> },
                         { anExporter, velto::TornavellLib_Exporter::GetTypeId(), QStringLiteral ("Bench exporter"), &Plugin::Make<TextExporter> } });
}

/*
 * Supplies what the shared scene exporter needs to know of VRML: its options page, format name,
 * single extension and icon id.
 */
#include <VRMLBridge_Exporter.hxx>

namespace velto {

VRMLBridge_Exporter::VRMLBridge_Exporter() : BridgeFrame_SceneExporter ("qrc:/qml/desktop/options/VRMLBridge_ExporterOptions.qml")
{}

QString VRMLBridge_Exporter::Format() const
{
    return QStringLiteral ("VRML");
}

QStringList VRMLBridge_Exporter::FileExtensions() const
{
    return { QStringLiteral (".wrl") };
}

QString VRMLBridge_Exporter::IconId() const
{
    return QStringLiteral ("ID_VRML");
}

} // namespace velto

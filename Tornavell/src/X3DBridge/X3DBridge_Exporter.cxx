/*
 * Names the X3D format, its suffix and its icon, and passes the scene exporter base the resource
 * address of its options page.
 */
#include <X3DBridge_Exporter.hxx>

namespace velto {

X3DBridge_Exporter::X3DBridge_Exporter() : BridgeFrame_SceneExporter ("qrc:/qml/desktop/options/X3DBridge_ExporterOptions.qml")
{}

QString X3DBridge_Exporter::Format() const
{
    return QStringLiteral ("X3D");
}

QStringList X3DBridge_Exporter::FileExtensions() const
{
    return { QStringLiteral (".x3d") };
}

QString X3DBridge_Exporter::IconId() const
{
    return QStringLiteral ("ID_X3D");
}

} // namespace velto

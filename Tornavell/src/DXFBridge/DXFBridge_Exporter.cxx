/*
 * Describes the DXF format and exports a model through a DXF_Writer with its default parameters.
 */
#include <DXFBridge_Exporter.hxx>

#include <BridgeFrame_Transfer.hxx>
#include <DXF_Writer.hxx>

namespace velto {

QString DXFBridge_Exporter::Format() const
{
    return QStringLiteral ("DXF");
}

QStringList DXFBridge_Exporter::FileExtensions() const
{
    return { QStringLiteral (".dxf") };
}

QString DXFBridge_Exporter::IconId() const
{
    return QStringLiteral ("ID_DXF");
}

bool DXFBridge_Exporter::Transfer (const QString& thePath, ModelData_Model& theModel, Base_ProgressStatus& theProgress)
{
    DXF_Writer anObject;
    // Conversion and writing each get half of the progress, and writing starts only after a
    // successful conversion.
    return BridgeFrame_Transfer::Export (anObject, thePath, theModel, theProgress, BridgeFrame_Transfer::Weights::Of (50.f, 50.f));
}

} // namespace velto

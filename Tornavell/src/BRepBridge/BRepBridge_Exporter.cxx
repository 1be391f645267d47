/*
 * Describes the BRep format to the host and exports a model by configuring a BRep_Writer and
 * passing it to BridgeFrame_Transfer.
 */
#include <BRepBridge_Exporter.hxx>

#include <BRep_Writer.hxx>
#include <BridgeFrame_Transfer.hxx>

namespace velto {

QString BRepBridge_Exporter::Format() const
{
    return QStringLiteral ("BRep");
}

QStringList BRepBridge_Exporter::FileExtensions() const
{
    return { QStringLiteral (".brep") };
}

QString BRepBridge_Exporter::IconId() const
{
    return QStringLiteral ("ID_BREP");
}

bool BRepBridge_Exporter::CheckBRepRep() const
{
    return true;
}

bool BRepBridge_Exporter::Transfer (const QString& thePath, ModelData_Model& theModel, Base_ProgressStatus& theProgress)
{
    BRep_Writer aWriter;
    SetupWriterParameters (aWriter.Parameters());
    // Export converts the model first and calls WriteFile only if that succeeded; None() opens no
    // progress scopes here.
    return BridgeFrame_Transfer::Export (aWriter, thePath, theModel, theProgress, BridgeFrame_Transfer::Weights::None());
}

} // namespace velto

/*
 * Describes the Collada format and exports a model through a Collada_Writer with its default
 * parameters.
 */
#include <ColladaBridge_Exporter.hxx>

#include <BridgeFrame_Transfer.hxx>
#include <Collada_Writer.hxx>

namespace velto {

QString ColladaBridge_Exporter::Format() const
{
    return QStringLiteral ("Collada");
}

QStringList ColladaBridge_Exporter::FileExtensions() const
{
    return { QStringLiteral (".dae") };
}

QString ColladaBridge_Exporter::IconId() const
{
    return QStringLiteral ("ID_Collada");
}

bool ColladaBridge_Exporter::Transfer (const QString& thePath, ModelData_Model& theModel, Base_ProgressStatus& theProgress)
{
    Collada_Writer anObject;
    // Conversion gets 10 parts of the progress and writing 90; if conversion fails, WriteFile is
    // not called.
    return BridgeFrame_Transfer::Export (anObject, thePath, theModel, theProgress, BridgeFrame_Transfer::Weights::Of (10.f, 90.f));
}

} // namespace velto

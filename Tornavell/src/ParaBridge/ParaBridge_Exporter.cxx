/*
 * Exports to Parasolid XT: the model is flattened first, then the result goes with a configured
 * writer to the shared export routine, whose success or failure Transfer returns.
 */
#include <ParaBridge_Exporter.hxx>

#include <BridgeFrame_Transfer.hxx>
#include <ModelAlgo_DepthFlattener.hxx>
#include <Para_Writer.hxx>

namespace velto {

QString ParaBridge_Exporter::Format() const
{
    return QStringLiteral ("Parasolid");
}

QStringList ParaBridge_Exporter::FileExtensions() const
{
    return { QStringLiteral (".x_t"), QStringLiteral (".x_b") };
}

QString ParaBridge_Exporter::IconId() const
{
    return QStringLiteral ("ID_PARASOLID");
}

bool ParaBridge_Exporter::Transfer (const QString& thePath, ModelData_Model& theModel, Base_ProgressStatus& theProgress)
{
    Para_Writer aWriter;
    // Called before the version is set, so that the 12 below stands whatever this setup puts
    // there.
    SetupWriterParameters (aWriter.Parameters());
    // The version every XT reader of the last decades reads.
    aWriter.Parameters().TargetParasolidVersion() = 12;
    // Written no deeper than its reader reads.
    ModelData_Model aModel = internal::ModelAlgo_DepthFlattener::Flatten (theModel, "XT writer");
    // The flattened aModel is exported, not theModel; flattening is over before the 30/70 progress
    // split begins.
    return BridgeFrame_Transfer::Export (aWriter, thePath, aModel, theProgress, BridgeFrame_Transfer::Weights::Of (30.f, 70.f));
}

} // namespace velto

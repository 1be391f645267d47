/*
 * Reads a .jt file into the caller's model through JT_Reader and the shared import routine, with
 * PMI switched on.
 */
#include <JTBridge_Importer.hxx>

#include <BridgeFrame_Transfer.hxx>
#include <JT_Reader.hxx>

namespace velto {

QString JTBridge_Importer::Format() const
{
    return QStringLiteral ("JT");
}

QStringList JTBridge_Importer::FileExtensions() const
{
    return { QStringLiteral (".jt") };
}

QString JTBridge_Importer::IconId() const
{
    return QStringLiteral ("ID_JT");
}

bool JTBridge_Importer::Transfer (const QString& thePath, ModelData_Model& theModel, Base_ProgressStatus& theProgress)
{
    JT_Reader aReader;
    aReader.Parameters().ReadPMI() = true;
    const bool isDelayed           = aReader.Parameters().DelayedConversion();
    // The weights share the progress between two stages and sum to 100: with delayed conversion
    // the first stage takes 90 of it, otherwise only 15.
    return BridgeFrame_Transfer::Import (aReader, thePath, theModel, theProgress,
                                         isDelayed ? BridgeFrame_Transfer::Weights::Of (90.f, 10.f)
                                                   : BridgeFrame_Transfer::Weights::Of (15.f, 85.f));
}

} // namespace velto

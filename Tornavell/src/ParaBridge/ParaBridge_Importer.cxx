/*
 * Imports XT files through a reader made for each Transfer and the shared import routine, with a
 * progress split that depends on the reader's conversion mode.
 */
#include <ParaBridge_Importer.hxx>

#include <BridgeFrame_Transfer.hxx>
#include <Para_Reader.hxx>

namespace velto {

QString ParaBridge_Importer::Format() const
{
    return QStringLiteral ("Parasolid");
}

QStringList ParaBridge_Importer::FileExtensions() const
{
    return { QStringLiteral (".x_t"),     QStringLiteral (".x_b"),     QStringLiteral (".xmt_txt"),
             QStringLiteral (".xmt_bin"), QStringLiteral (".xmp_txt"), QStringLiteral (".xmp_bin") };
}

QString ParaBridge_Importer::IconId() const
{
    return QStringLiteral ("ID_PARASOLID");
}

bool ParaBridge_Importer::Transfer (const QString& thePath, ModelData_Model& theModel, Base_ProgressStatus& theProgress)
{
    Para_Reader aReader;
    // Nothing here sets the mode, so the reader's own default decides. With delayed conversion
    // reading takes 90 of 100 parts of the progress; otherwise it takes 15, leaving 85 for the
    // transfer.
    const bool  isDelayed = aReader.Parameters().DelayedConversion();
    return BridgeFrame_Transfer::Import (aReader, thePath, theModel, theProgress,
                                         isDelayed ? BridgeFrame_Transfer::Weights::Of (90.f, 10.f)
                                                   : BridgeFrame_Transfer::Weights::Of (15.f, 85.f));
}

} // namespace velto

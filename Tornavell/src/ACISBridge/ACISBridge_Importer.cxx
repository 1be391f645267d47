/*
 * Reads an ACIS file into the model by handing BridgeFrame_Transfer::Import a thin wrapper around
 * ACIS_Reader. The wrapper forwards each call to the reader, but looks at the caller's progress
 * status before the transfer.
 */
#include <ACISBridge_Importer.hxx>

#include <ACIS_Reader.hxx>
#include <BridgeFrame_Transfer.hxx>

namespace velto {

namespace {

//! The reader with a transfer that does not start after a cancelled read.
class ACISBridge_ImporterReader
{
public:
    ACISBridge_ImporterReader (ACIS_Reader& theReader, const Base_ProgressStatus& theStatus) : myReader (theReader), myStatus (theStatus) {}

    Base_ProgressStatus& ProgressStatus() { return myReader.ProgressStatus(); }
    bool                 ReadFile (const Base_UTF16String& thePath) { return myReader.ReadFile (thePath); }
    // A cancel gives true without calling the reader, so the model is left alone and the skipped
    // step does not count as a failure.
    bool                 Transfer (ModelData_Model& theModel) { return myStatus.WasCanceled() || myReader.Transfer (theModel); }

private:
    // References only: the reader and the status must outlive the wrapper.
    ACIS_Reader&               myReader;
    const Base_ProgressStatus& myStatus;
};

} // namespace

QString ACISBridge_Importer::Format() const
{
    return QStringLiteral ("ACIS");
}

QStringList ACISBridge_Importer::FileExtensions() const
{
    return { QStringLiteral (".sat"), QStringLiteral (".sab") };
}

QString ACISBridge_Importer::IconId() const
{
    return QStringLiteral ("ID_ACIS");
}

bool ACISBridge_Importer::Transfer (const QString& thePath, ModelData_Model& theModel, Base_ProgressStatus& theProgress)
{
    ACIS_Reader               aReader;
    ACISBridge_ImporterReader aCancellable (aReader, theProgress);
    // Picks the progress weights, 90 and 10 with delayed conversion, else 15 and 85.
    const bool                isDelayed = aReader.Parameters().DelayedConversion();
    return BridgeFrame_Transfer::Import (aCancellable, thePath, theModel, theProgress,
                                         isDelayed ? BridgeFrame_Transfer::Weights::Of (90.f, 10.f)
                                                   : BridgeFrame_Transfer::Weights::Of (15.f, 85.f));
}

} // namespace velto

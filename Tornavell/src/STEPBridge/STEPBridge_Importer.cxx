/*
 * Imports STEP files with PMI and a chosen body type. The constructor ties the body type to its
 * settings key; Transfer translates it to the reader's numbering, picks a progress split by
 * conversion mode and runs the shared import routine.
 */
#include <STEPBridge_Importer.hxx>

#include <BridgeFrame_Transfer.hxx>
#include <STEP_Reader.hxx>

namespace velto {

STEPBridge_Importer::STEPBridge_Importer()
    : BridgeFrame_OptionsObject ("qrc:/qml/desktop/options/STEPBridge_ImporterOptions.qml"),
      myBodyType (Auto)
{
    // The count is the last enumerator plus one, so indices 0 to 4 are valid; a type added after
    // Wireframe must change this bound.
    myOptions.Index ("brep.type", "brepType", myBodyType, Wireframe + 1);
}

QString STEPBridge_Importer::Format() const
{
    return QStringLiteral ("STEP");
}

QStringList STEPBridge_Importer::FileExtensions() const
{
    return { QStringLiteral (".stp"), QStringLiteral (".step") };
}

QString STEPBridge_Importer::IconId() const
{
    return QStringLiteral ("ID_STEP");
}

int STEPBridge_Importer::ReaderRepresentationType (int theBodyType)
{
    // Auto to Surface, 0 to 3, pass unchanged; Wireframe, 4, becomes 5.
    return theBodyType == Wireframe ? 5 : theBodyType;
}

bool STEPBridge_Importer::Transfer (const QString& thePath, ModelData_Model& theModel, Base_ProgressStatus& theProgress)
{
    STEP_Reader aReader;
    aReader.Parameters().ReadPMI() = true;
    // A value above Wireframe leaves the reader's own default in place.
    if (myBodyType <= Wireframe) {
        aReader.Parameters().PreferredBRepRepresentationType() = ReaderRepresentationType (myBodyType);
    }
    // With delayed conversion the transfer only links the parsed entities; the
    // geometry is built later, so reading is most of the work.
    const bool isDelayed = aReader.Parameters().DelayedConversion();
    return BridgeFrame_Transfer::Import (aReader, thePath, theModel, theProgress,
                                         isDelayed ? BridgeFrame_Transfer::Weights::Of (90.f, 10.f)
                                                   : BridgeFrame_Transfer::Weights::Of (20.f, 80.f));
}

} // namespace velto

/*
 * Exports a model to STL with the chosen encoding, part handling and length unit. The constructor
 * registers these members as options, and Transfer copies their current values into a writer made
 * afresh for each call, so no writer state passes from one export to the next.
 */
#include <STLBridge_Exporter.hxx>

#include <BridgeFrame_Transfer.hxx>
#include <STL_Writer.hxx>

namespace velto {

STLBridge_Exporter::STLBridge_Exporter()
    : BridgeFrame_OptionsObject ("qrc:/qml/desktop/options/STLBridge_ExporterOptions.qml"),
      myIsAscii (false),
      myUnitIndex (0),
      myMultiPart (true)
{
    myOptions.Flag ("ascii.mode", "isAscii", myIsAscii)
        .Index ("units", "unitIndex", myUnitIndex, 11)
        .Flag ("ismultiPart.mode", "ismultiPart", myMultiPart);
}

QString STLBridge_Exporter::Format() const
{
    return QStringLiteral ("STL");
}

QStringList STLBridge_Exporter::FileExtensions() const
{
    return { QStringLiteral (".stl") };
}

QString STLBridge_Exporter::IconId() const
{
    return QStringLiteral ("ID_STL");
}

bool STLBridge_Exporter::Transfer (const QString& thePath, ModelData_Model& theModel, Base_ProgressStatus& theProgress)
{
    STL_Writer aWriter;
    SetupWriterParameters (aWriter.Parameters());
    // Set after SetupWriterParameters, so that these values win over any it gives the same
    // parameters.
    aWriter.Parameters().IsText()     = myIsAscii;
    aWriter.Parameters().MultiPart()  = myMultiPart;
    // The index is cast as it stands, so the option's choices must follow the values of
    // Base_LengthUnit: index 0 gives the enumerator of value 0.
    aWriter.Parameters().LengthUnit() = static_cast<Base_LengthUnit> (myUnitIndex);
    return BridgeFrame_Transfer::Export (aWriter, thePath, theModel, theProgress, BridgeFrame_Transfer::Weights::Of (30.f, 70.f));
}

} // namespace velto

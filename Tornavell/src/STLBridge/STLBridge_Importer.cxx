/*
 * Imports STL files into the model, reading their coordinates in the unit chosen as an option. STL
 * coordinates carry no standard unit, so the choice has to reach the reader before the transfer
 * starts.
 */
#include <STLBridge_Importer.hxx>

#include <BridgeFrame_Transfer.hxx>
#include <STL_Reader.hxx>

namespace velto {

STLBridge_Importer::STLBridge_Importer()
    : BridgeFrame_OptionsObject ("qrc:/qml/desktop/options/STLBridge_ImporterOptions.qml"),
      myUnitIndex (0)
{
    myOptions.Index ("units", "unitIndex", myUnitIndex, 11);
}

QString STLBridge_Importer::Format() const
{
    return QStringLiteral ("STL");
}

QStringList STLBridge_Importer::FileExtensions() const
{
    return { QStringLiteral (".stl") };
}

QString STLBridge_Importer::IconId() const
{
    return QStringLiteral ("ID_STL");
}

bool STLBridge_Importer::Transfer (const QString& thePath, ModelData_Model& theModel, Base_ProgressStatus& theProgress)
{
    STL_Reader aReader;
    // Index 0 selects the Base_LengthUnit of value 0; reordering that enumeration would change
    // what a stored index means.
    aReader.Parameters().SetLengthUnit (static_cast<Base_LengthUnit> (myUnitIndex));
    return BridgeFrame_Transfer::Import (aReader, thePath, theModel, theProgress, BridgeFrame_Transfer::Weights::Of (90.f, 10.f));
}

} // namespace velto

/*
 * Imports a .wrl file with a reader made anew for each transfer, in the length unit chosen in the
 * options. The unit is held as an index, registered with the option list in the constructor and
 * read again by Transfer.
 */
#include <VRMLBridge_Importer.hxx>

#include <BridgeFrame_Transfer.hxx>
#include <VRML_Reader.hxx>

namespace velto {

VRMLBridge_Importer::VRMLBridge_Importer()
    : BridgeFrame_OptionsObject ("qrc:/qml/desktop/options/VRMLBridge_ImporterOptions.qml"),
      myUnitIndex (2)
{
    // A stored index outside the eleven units falls back to metres.
    myOptions.Index ("units", "unitIndex", myUnitIndex, 11);
}

QString VRMLBridge_Importer::Format() const
{
    return QStringLiteral ("VRML");
}

QStringList VRMLBridge_Importer::FileExtensions() const
{
    return { QStringLiteral (".wrl") };
}

QString VRMLBridge_Importer::IconId() const
{
    return QStringLiteral ("ID_VRML");
}

bool VRMLBridge_Importer::Transfer (const QString& thePath, ModelData_Model& theModel, Base_ProgressStatus& theProgress)
{
    VRML_Reader aReader;
    // The index is cast as it stands, so it must match the enumerator's value.
    aReader.Parameters().SetLengthUnit (static_cast<Base_LengthUnit> (myUnitIndex));
    return BridgeFrame_Transfer::Import (aReader, thePath, theModel, theProgress, BridgeFrame_Transfer::Weights::Of (90.f, 10.f));
}

} // namespace velto

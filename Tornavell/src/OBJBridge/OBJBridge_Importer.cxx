/*
 * Imports OBJ files through a reader made anew for each Transfer. The constructor ties the option
 * members to their settings keys, and Transfer copies the current values into the reader before
 * the shared import routine runs, so settings have to be read before Transfer to count.
 */
#include <OBJBridge_Importer.hxx>

#include <BridgeFrame_Transfer.hxx>
#include <OBJ_Reader.hxx>

namespace velto {

OBJBridge_Importer::OBJBridge_Importer()
    : BridgeFrame_OptionsObject ("qrc:/qml/desktop/options/OBJBridge_ImporterOptions.qml"),
      myUnitIndex (0),
      myEnforceGrouping (false)
{
    myOptions.Index ("units", "unitIndex", myUnitIndex, 11).Flag ("enforceGrouping", "enforceGrouping", myEnforceGrouping);
}

QString OBJBridge_Importer::Format() const
{
    return QStringLiteral ("OBJ");
}

QStringList OBJBridge_Importer::FileExtensions() const
{
    return { QStringLiteral (".obj") };
}

QString OBJBridge_Importer::IconId() const
{
    return QStringLiteral ("ID_OBJ");
}

bool OBJBridge_Importer::Transfer (const QString& thePath, ModelData_Model& theModel, Base_ProgressStatus& theProgress)
{
    OBJ_Reader aReader;
    // The cast keeps the number, so the unit indices must follow the order of Base_LengthUnit.
    aReader.Parameters().SetLengthUnit (static_cast<Base_LengthUnit> (myUnitIndex));
    aReader.Parameters().EnforceGrouping() = myEnforceGrouping;
    return BridgeFrame_Transfer::Import (aReader, thePath, theModel, theProgress, BridgeFrame_Transfer::Weights::Of (90.f, 10.f));
}

} // namespace velto

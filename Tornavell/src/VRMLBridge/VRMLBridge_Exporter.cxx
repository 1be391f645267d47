#include <VRMLBridge_Exporter.hxx>

#include <BridgeFrame_Transfer.hxx>
#include <Base_Settings.hxx>
#include <VRML_Writer.hxx>

namespace velto {

VRMLBridge_Exporter::VRMLBridge_Exporter()
    : BridgeFrame_OptionsObject ("qrc:/qml/desktop/options/VRMLBridge_ExporterOptions.qml"),
      mySaveViewpoint (Base_Settings::Default()->BoolValue (Base_Settings::GUI_SaveViewpoint, false)),
      myUnitIndex (2)
{
    // The viewpoint switch has no page property: it changes through the
    // settings only, and stored settings without it turn it off. A stored
    // unit outside the eleven falls back to metres.
    myOptions.SettingsFlag ("saveviewpoint", mySaveViewpoint, false).Index ("units", "unitIndex", myUnitIndex, 11);
}

QString VRMLBridge_Exporter::Format() const
{
    return QStringLiteral ("VRML");
}

QStringList VRMLBridge_Exporter::FileExtensions() const
{
    return { QStringLiteral (".wrl") };
}

QString VRMLBridge_Exporter::IconId() const
{
    return QStringLiteral ("ID_VRML");
}

bool VRMLBridge_Exporter::Transfer (const QString& thePath, ModelData_Model& theModel, Base_ProgressStatus& theProgress)
{
    VRML_Writer aWriter;
    aWriter.Parameters().SaveViewpoint() = mySaveViewpoint;
    aWriter.Parameters().LengthUnit()    = static_cast<Base_LengthUnit> (myUnitIndex);
    SetupWriterParameters (aWriter.Parameters());
    return BridgeFrame_Transfer::Export (aWriter, thePath, theModel, theProgress, BridgeFrame_Transfer::Weights::Of (20.f, 80.f));
}

} // namespace velto

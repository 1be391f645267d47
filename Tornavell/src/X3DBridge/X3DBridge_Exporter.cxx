#include <X3DBridge_Exporter.hxx>

#include <BridgeFrame_Transfer.hxx>
#include <Base_Settings.hxx>
#include <X3D_Writer.hxx>

namespace velto {

X3DBridge_Exporter::X3DBridge_Exporter()
    : BridgeFrame_OptionsObject ("qrc:/qml/desktop/options/X3DBridge_ExporterOptions.qml"),
      mySaveViewpoint (Base_Settings::Default()->BoolValue (Base_Settings::GUI_SaveViewpoint, false)),
      myUnitIndex (2)
{
    // The viewpoint switch has no page property: it changes through the
    // settings only, and stored settings without it turn it off.
    myOptions.SettingsFlag ("saveviewpoint", mySaveViewpoint, false).Index ("units", "unitIndex", myUnitIndex, 11);
}

QString X3DBridge_Exporter::Format() const
{
    return QStringLiteral ("X3D");
}

QStringList X3DBridge_Exporter::FileExtensions() const
{
    return { QStringLiteral (".x3d") };
}

QString X3DBridge_Exporter::IconId() const
{
    return QStringLiteral ("ID_X3D");
}

bool X3DBridge_Exporter::Transfer (const QString& thePath, ModelData_Model& theModel, Base_ProgressStatus& theProgress)
{
    X3D_Writer aWriter;
    aWriter.Parameters().SaveViewpoint() = mySaveViewpoint;
    aWriter.Parameters().LengthUnit()    = static_cast<Base_LengthUnit> (myUnitIndex);
    SetupWriterParameters (aWriter.Parameters());
    return BridgeFrame_Transfer::Export (aWriter, thePath, theModel, theProgress, BridgeFrame_Transfer::Weights::Of (20.f, 80.f));
}

} // namespace velto

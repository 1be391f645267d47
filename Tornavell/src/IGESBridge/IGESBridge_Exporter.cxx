#include <IGESBridge_Exporter.hxx>

#include <BridgeFrame_Transfer.hxx>
#include <ModelAlgo_DepthFlattener.hxx>
#include <IGES_Writer.hxx>
#include <IGES_WriterParameters.hxx>

namespace velto {

IGESBridge_Exporter::IGESBridge_Exporter()
    : BridgeFrame_OptionsObject ("qrc:/qml/desktop/options/IGESBridge_ExporterOptions.qml"),
      // The writer's own default, which the library's settings give; the
      // writer writes every mode but 0 as 1, and the page offers just these.
      myWriteMode (IGES_WriterParameters().WriteMode() == 0 ? 0 : 1),
      myUnitIndex (0)
{
    // A stored value outside a list falls back to its default, with a
    // warning: never past the unit table.
    myOptions.Index ("writer.writemode", "writeModeIndex", myWriteMode, 2).Index ("units", "unitIndex", myUnitIndex, 11);
}

QString IGESBridge_Exporter::Format() const
{
    return QStringLiteral ("IGES");
}

QStringList IGESBridge_Exporter::FileExtensions() const
{
    return { QStringLiteral (".igs"), QStringLiteral (".iges") };
}

QString IGESBridge_Exporter::IconId() const
{
    return QStringLiteral ("ID_IGES");
}

bool IGESBridge_Exporter::Transfer (const QString& thePath, ModelData_Model& theModel, Base_ProgressStatus& theProgress)
{
    IGES_Writer aWriter;
    SetupWriterParameters (aWriter.Parameters());
    aWriter.Parameters().WriteMode()  = myWriteMode;
    aWriter.Parameters().LengthUnit() = static_cast<Base_LengthUnit> (myUnitIndex);
    // Written no deeper than its reader reads.
    ModelData_Model aModel = internal::ModelAlgo_DepthFlattener::Flatten (theModel, "IGES writer");
    return BridgeFrame_Transfer::Export (aWriter, thePath, aModel, theProgress, BridgeFrame_Transfer::Weights::Of (70.f, 30.f));
}

} // namespace velto

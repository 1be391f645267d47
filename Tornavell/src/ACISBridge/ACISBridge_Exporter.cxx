#include <ACISBridge_Exporter.hxx>

#include <ACIS_Writer.hxx>
#include <BridgeFrame_Transfer.hxx>

namespace velto {

ACISBridge_Exporter::ACISBridge_Exporter()
    : BridgeFrame_OptionsObject ("qrc:/qml/desktop/options/ACISBridge_ExporterOptions.qml"),
      myFormatIndex (1)
{
    // A stored index outside the two choices falls back to 7.0.
    myOptions.Index ("format", "currentIndex", myFormatIndex, 2);
}

QString ACISBridge_Exporter::Format() const
{
    return QStringLiteral ("ACIS");
}

QStringList ACISBridge_Exporter::FileExtensions() const
{
    return { QStringLiteral (".sat") };
}

QString ACISBridge_Exporter::IconId() const
{
    return QStringLiteral ("ID_ACIS");
}

bool ACISBridge_Exporter::Transfer (const QString& thePath, ModelData_Model& theModel, Base_ProgressStatus& theProgress)
{
    ACIS_Writer aWriter;
    SetupWriterParameters (aWriter.Parameters());
    aWriter.Parameters().TargetACISVersion() = TargetVersion (myFormatIndex);
    return BridgeFrame_Transfer::Export (aWriter, thePath, theModel, theProgress, BridgeFrame_Transfer::Weights::Of (30.f, 70.f));
}

} // namespace velto

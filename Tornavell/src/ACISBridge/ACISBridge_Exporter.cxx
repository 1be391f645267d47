/*
 * Writes a model as ACIS text through ACIS_Writer, in a version picked by one stored index. The
 * constructor ties that index to the "format" option, ReadSettings fills it, and Transfer turns it
 * into the writer's target version, so settings take effect only if they are read before Transfer.
 */
#include <ACISBridge_Exporter.hxx>

#include <Base_Logger.hxx>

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

void ACISBridge_Exporter::ReadSettings (QSettings* theSettings)
{
    const QString aKey  = QStringLiteral ("format");
    const QString aText = theSettings && theSettings->contains (aKey) ? theSettings->value (aKey).toString().trimmed() : QString();
    // The trimmed text must match exactly: "700" gives 1, while "0", "1", "7.0" and the empty text
    // of a missing key give -1 and go to the base class.
    const int     anIndex = (aText == QLatin1String ("4") || aText == QLatin1String ("400"))   ? 0
                          : (aText == QLatin1String ("7") || aText == QLatin1String ("700")) ? 1
                                                                                             : -1;
    if (anIndex < 0) {
        BridgeFrame_OptionsObject::ReadSettings (theSettings);
        return;
    }
    // Set without the base class, since 4 taken as a plain index lies outside the two choices and
    // would end as 7.0.
    myFormatIndex = anIndex;
    VELTO_LOG_WARNING ("Option \"format\": " << aText.toStdString() << " from the settings is no index of the choices (0 writes 4.0, 1 writes 7.0); "
                                             << "it is read as version " << (anIndex == 0 ? "4.0" : "7.0") << ", index " << anIndex);
}

bool ACISBridge_Exporter::Transfer (const QString& thePath, ModelData_Model& theModel, Base_ProgressStatus& theProgress)
{
    ACIS_Writer aWriter;
    SetupWriterParameters (aWriter.Parameters());
    // Comes after the general setup so that the chosen version has the last word.
    aWriter.Parameters().TargetACISVersion() = TargetVersion (myFormatIndex);
    return BridgeFrame_Transfer::Export (aWriter, thePath, theModel, theProgress, BridgeFrame_Transfer::Weights::Of (30.f, 70.f));
}

} // namespace velto

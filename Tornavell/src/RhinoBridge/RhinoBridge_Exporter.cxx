/*
 * Exports to 3dm with a version, unit and representations chosen by options. The constructor sets
 * defaults and ties the members to settings keys, ReadSettings then brings a stored version into
 * range, and Transfer copies the members into a new writer before exporting a flattened model.
 * Settings must be read through ReadSettings, since Transfer does not check the version again.
 */
#include <RhinoBridge_Exporter.hxx>

#include <Base_Logger.hxx>
#include <BridgeFrame_Transfer.hxx>
#include <ModelAlgo_DepthFlattener.hxx>
#include <Rhino_Writer.hxx>

namespace velto {

RhinoBridge_Exporter::RhinoBridge_Exporter()
    : BridgeFrame_OptionsObject ("qrc:/qml/desktop/options/RhinoBridge_ExporterOptions.qml"),
      myVersionIndex (4),
      myUnitIndex (0),
      mySaveBRep (true),
      mySavePoly (true)
{
    // The version is always index + 2; ReadSettings keeps the index to the
    // writer's versions. A unit past the table reads as millimetres, with a
    // warning.
    myOptions.Number ("format", "versionIndex", myVersionIndex)
        .Index ("units", "unitIndex", myUnitIndex, 11)
        .Flag ("savebrep.mode", "saveBRep", mySaveBRep)
        .Flag ("savepoly.mode", "savePoly", mySavePoly);
}

QString RhinoBridge_Exporter::Format() const
{
    return QStringLiteral ("Rhino");
}

QStringList RhinoBridge_Exporter::FileExtensions() const
{
    return { QStringLiteral (".3dm") };
}

QString RhinoBridge_Exporter::IconId() const
{
    return QStringLiteral ("ID_3DM");
}

void RhinoBridge_Exporter::ReadSettings (QSettings* theSettings)
{
    // The base fills myVersionIndex from the settings, so it has to run before the range check.
    // Number is used for this option because Index would already have turned a stored 7 or 8 into
    // 0.
    BridgeFrame_OptionsObject::ReadSettings (theSettings);
    // The writer writes the versions 2 to 8, the indices 0 to 6.
    constexpr int THE_FIRST = 2, THE_LAST = 8, THE_DEFAULT = 4;
    const int     aValue = myVersionIndex;
    if (aValue >= 0 && aValue <= THE_LAST - THE_FIRST) {
        return;
    }
    // Only 7 and 8 get here: 8 becomes index 6, which writes version 8. A stored 6 is a valid
    // index and was kept above, so it also writes version 8, not version 6.
    if (aValue > THE_LAST - THE_FIRST && aValue <= THE_LAST) {
        myVersionIndex = aValue - THE_FIRST;
        VELTO_LOG_WARNING ("Option \"format\": " << aValue << " from the settings is no version index (0 to 6 write the 3dm versions 2 to 8); "
                                                 << "it is read as version " << aValue << ", index " << myVersionIndex);
        return;
    }
    // Reached by negative values and by 9 or more. Only the member changes; the stored setting is
    // left as it is.
    myVersionIndex = THE_DEFAULT;
    VELTO_LOG_WARNING ("Option \"format\": " << aValue << " from the settings is no version index (0 to 6 write the 3dm versions 2 to 8); "
                                             << THE_DEFAULT << " (version " << THE_DEFAULT + THE_FIRST << ") is used");
}

bool RhinoBridge_Exporter::Transfer (const QString& thePath, ModelData_Model& theModel, Base_ProgressStatus& theProgress)
{
    Rhino_Writer aWriter;
    aWriter.Parameters().Version()                 = myVersionIndex + 2;
    aWriter.Parameters().LengthUnit()              = static_cast<Base_LengthUnit> (myUnitIndex);
    aWriter.Parameters().WriteBRepRepresentation() = mySaveBRep;
    aWriter.Parameters().WritePolyRepresentation() = mySavePoly;
    // Runs after the options are copied, so where it sets the same parameter its value holds.
    SetupWriterParameters (aWriter.Parameters());
    // Written no deeper than its reader reads.
    ModelData_Model aModel = internal::ModelAlgo_DepthFlattener::Flatten (theModel, "3dm writer");
    return BridgeFrame_Transfer::Export (aWriter, thePath, aModel, theProgress, BridgeFrame_Transfer::Weights::Of (5.f, 95.f));
}

} // namespace velto

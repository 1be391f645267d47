/*
 * Exports models as FBX with three options: file version, text or binary form, and length unit.
 * The constructor binds the option fields to settings keys and page properties. ReadSettings then
 * reduces the stored version to an index, and Transfer passes the fields to an FBX_Writer.
 */
#include <FBXBridge_Exporter.hxx>

#include <Base_Logger.hxx>
#include <BridgeFrame_Transfer.hxx>
#include <FBX_Writer.hxx>

namespace velto {

// The fields get their defaults before they are listed, because listing captures both address and
// default. The count 9 for the unit must match the table in UnitOf.
FBXBridge_Exporter::FBXBridge_Exporter()
    : BridgeFrame_OptionsObject ("qrc:/qml/desktop/options/FBXBridge_ExporterOptions.qml"),
      myFBXVersion (FBX_WriterParameters::FBX_2012),
      myIsText (false),
      myUnitIndex (1)
{
    // ReadSettings keeps the version to the writer's list.
    myOptions.Number ("fbxVersion", "fbxVersion", myFBXVersion)
        .Flag ("isText", "isText", myIsText)
        .Index ("unitIndex", "unitIndex", myUnitIndex, 9);
}

QString FBXBridge_Exporter::Format() const
{
    return QStringLiteral ("FBX");
}

QStringList FBXBridge_Exporter::FileExtensions() const
{
    return { QStringLiteral (".fbx") };
}

QString FBXBridge_Exporter::IconId() const
{
    return QStringLiteral ("ID_FBX");
}

Base_LengthUnit FBXBridge_Exporter::UnitOf (int theIndex)
{
    // The order defines the meaning of a stored unit index, so reordering would change saved
    // settings: 1 is centimetres, the default.
    static const Base_LengthUnit THE_UNITS[] = { Base_LU_Millimeter, Base_LU_Centimeter, Base_LU_Meter,
                                                 Base_LU_Inch,       Base_LU_Foot,       Base_LU_Yard,
                                                 Base_LU_Decimeter,  Base_LU_Kilometer,  Base_LU_Mile };
    return theIndex >= 0 && theIndex < 9 ? THE_UNITS[theIndex] : Base_LU_Centimeter;
}

// Accepts an index, a year or a file version and returns the index: 2, 2016 and 7500 all give 2,
// while 2013 gives -1. The three ranges do not overlap, so a match is unambiguous.
int FBXBridge_Exporter::VersionIndexOf (int theValue)
{
    static const int THE_YEARS[]    = { 2012, 2014, 2016, 2019 };
    static const int THE_VERSIONS[] = { 7200, 7400, 7500, 7700 };
    for (int i = 0; i < 4; ++i) {
        if (theValue == i || theValue == THE_YEARS[i] || theValue == THE_VERSIONS[i]) {
            return i;
        }
    }
    return -1;
}

void FBXBridge_Exporter::ReadSettings (QSettings* theSettings)
{
    // The version is listed as a Number, so this call stores it unchecked.
    BridgeFrame_OptionsObject::ReadSettings (theSettings);
    // Kept because the field is overwritten before the warning prints the rejected value.
    const int aValue = myFBXVersion;
    const int anIndex = VersionIndexOf (aValue);
    myFBXVersion = anIndex < 0 ? FBX_WriterParameters::FBX_2012 : anIndex;
    if (anIndex < 0) {
        VELTO_LOG_WARNING ("Option \"fbxVersion\": " << aValue
                                                     << " from the settings is no FBX version the writer writes (0 to 3, or the year 2012, 2014, "
                                                        "2016 or 2019, or the file version 7200, 7400, 7500 or 7700); FBX 2012 is used");
    }
}

bool FBXBridge_Exporter::Transfer (const QString& thePath, ModelData_Model& theModel, Base_ProgressStatus& theProgress)
{
    FBX_Writer aWriter;
    aWriter.Parameters().IsText()     = myIsText;
    aWriter.Parameters().FBXVersion() = static_cast<FBX_WriterParameters::Version> (myFBXVersion);
    aWriter.Parameters().LengthUnit() = UnitOf (myUnitIndex);
    SetupWriterParameters (aWriter.Parameters());
    return BridgeFrame_Transfer::Export (aWriter, thePath, theModel, theProgress, BridgeFrame_Transfer::Weights::Of (50.f, 50.f));
}

} // namespace velto

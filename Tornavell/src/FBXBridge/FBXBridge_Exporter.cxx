#include <FBXBridge_Exporter.hxx>

#include <BridgeFrame_Transfer.hxx>
#include <FBX_Writer.hxx>

namespace velto {

FBXBridge_Exporter::FBXBridge_Exporter()
    : BridgeFrame_OptionsObject ("qrc:/qml/desktop/options/FBXBridge_ExporterOptions.qml"),
      myFBXVersion (FBX_WriterParameters::FBX_2012),
      myIsText (false),
      myUnitIndex (1)
{
    // The writer maps a version it does not know to FBX 2012 itself.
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
    static const Base_LengthUnit THE_UNITS[] = { Base_LU_Millimeter, Base_LU_Centimeter, Base_LU_Meter,
                                                 Base_LU_Inch,       Base_LU_Foot,       Base_LU_Yard,
                                                 Base_LU_Decimeter,  Base_LU_Kilometer,  Base_LU_Mile };
    return theIndex >= 0 && theIndex < 9 ? THE_UNITS[theIndex] : Base_LU_Centimeter;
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

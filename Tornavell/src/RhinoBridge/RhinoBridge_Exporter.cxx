#include <RhinoBridge_Exporter.hxx>

#include <BridgeFrame_Transfer.hxx>
#include <Rhino_Writer.hxx>

namespace velto {

RhinoBridge_Exporter::RhinoBridge_Exporter()
    : BridgeFrame_OptionsObject ("qrc:/qml/desktop/options/RhinoBridge_ExporterOptions.qml"),
      myVersionIndex (4),
      myUnitIndex (0),
      mySaveBRep (true),
      mySavePoly (true)
{
    // The version is always index + 2: a stored index no writer version has
    // is left for the writer to refuse. A unit past the table reads as
    // millimetres, with a warning.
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

bool RhinoBridge_Exporter::Transfer (const QString& thePath, ModelData_Model& theModel, Base_ProgressStatus& theProgress)
{
    Rhino_Writer aWriter;
    aWriter.Parameters().Version()                 = myVersionIndex + 2;
    aWriter.Parameters().LengthUnit()              = static_cast<Base_LengthUnit> (myUnitIndex);
    aWriter.Parameters().WriteBRepRepresentation() = mySaveBRep;
    aWriter.Parameters().WritePolyRepresentation() = mySavePoly;
    SetupWriterParameters (aWriter.Parameters());
    return BridgeFrame_Transfer::Export (aWriter, thePath, theModel, theProgress, BridgeFrame_Transfer::Weights::Of (5.f, 95.f));
}

} // namespace velto

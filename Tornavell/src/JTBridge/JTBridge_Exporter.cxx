/*
 * Exports a model as JT through JT_Writer. The options live in fields that the constructor ties to
 * settings keys and page properties; ReadSettings fills them with the split mode and unit brought
 * into range, and Transfer copies them into the writer's parameters. Transfer then flattens the
 * model, passes the result to the shared export routine and, if the writer split its output,
 * records a note on where the other files went.
 */
#include <JTBridge_Exporter.hxx>

#include <BridgeFrame_Transfer.hxx>
#include <ModelAlgo_DepthFlattener.hxx>
#include <JT_Writer.hxx>

#include <Base_Logger.hxx>
#include <Base_TemporaryFolder.hxx>
#include <ModelG_WriterHelper.hxx>

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace velto {

JTBridge_Exporter::JTBridge_Exporter()
    : BridgeFrame_OptionsObject ("qrc:/qml/desktop/options/JTBridge_ExporterOptions.qml"),
      mySplitMode (0),
      mySaveBRep (true),
      mySavePoly (true),
      myOverrideInstanceNames (false),
      myUnitIndex (0)
{
    // The first name is the settings key, the second the page's property. ReadSettings looks up
    // the same keys by hand, so a renamed key or another unit count than 11 has to be changed
    // there too.
    myOptions.Number ("split", "splitMode", mySplitMode)
        .Flag ("savebrep", "saveBRep", mySaveBRep)
        .Flag ("savepoly", "savePoly", mySavePoly)
        .Flag ("overrideinstances", "overrideInstanceNames", myOverrideInstanceNames)
        .Index ("units", "unitIndex", myUnitIndex, 11);
}

QString JTBridge_Exporter::Format() const
{
    return QStringLiteral ("JT");
}

QStringList JTBridge_Exporter::FileExtensions() const
{
    return { QStringLiteral (".jt") };
}

QString JTBridge_Exporter::IconId() const
{
    return QStringLiteral ("ID_JT");
}

void JTBridge_Exporter::ReadSettings (QSettings* theSettings)
{
    // Without settings the fields stay as they are; on a new object that means split mode 0 and
    // instance names not overridden, whereas the fallbacks below are 1 and true.
    if (!theSettings) {
        return;
    }
    const int aSplit        = theSettings->value (QStringLiteral ("split"), QVariant (1)).toInt();
    // The raw value is kept for the comparison and the warning: a stored 7 becomes 2, a stored -1
    // becomes 0.
    mySplitMode             = std::clamp (aSplit, 0, 2);
    if (mySplitMode != aSplit) {
        VELTO_LOG_WARNING ("Option \"split\": " << aSplit << " from the settings is outside 0..2; " << mySplitMode << " is used");
    }
    mySaveBRep              = theSettings->value (QStringLiteral ("savebrep"), QVariant (true)).toBool();
    mySavePoly              = theSettings->value (QStringLiteral ("savepoly"), QVariant (true)).toBool();
    myOverrideInstanceNames = theSettings->value (QStringLiteral ("overrideinstances"), QVariant (true)).toBool();
    const int aUnit         = theSettings->value (QStringLiteral ("units"), QVariant (0)).toInt();
    // An index outside the table is not clamped, since the nearest entry would just be some other
    // unit: 42 gives 0, not 10.
    if (aUnit < 0 || aUnit > 10) {
        VELTO_LOG_WARNING ("Option \"units\": index " << aUnit << " from the settings is outside 0..10; millimetres are used");
        myUnitIndex = 0;
    } else {
        myUnitIndex = aUnit;
    }
}

bool JTBridge_Exporter::Transfer (const QString& thePath, ModelData_Model& theModel, Base_ProgressStatus& theProgress)
{
    JT_Writer           aWriter;
    JT_WriterParameters aParameters;
    aParameters.SetFileSplitMode (mySplitMode);
    aParameters.SaveBRepRepresentation() = mySaveBRep;
    aParameters.SavePolyRepresentation() = mySavePoly;
    aParameters.OverrideInstanceNames()  = myOverrideInstanceNames;
    // The cast relies on the index following the order of the Base_LengthUnit enumerators.
    aParameters.PolyRepresentationUnit() = static_cast<Base_LengthUnit> (myUnitIndex);
    aWriter.Parameters()                 = aParameters;
    // Cleared before anything can fail, so that a failed or unsplit export does not keep the note
    // of an earlier one.
    SetWrittenBeside (QString());
    if (!mySavePoly) {
        internal::ModelG_WriterHelper::ReportLeftOutMeshes (theModel, "JT writer", "savepoly=false", mySaveBRep);
    }
    // Written no deeper than its reader reads.
    ModelData_Model aModel = internal::ModelAlgo_DepthFlattener::Flatten (theModel, "JT writer");
    if (!BridgeFrame_Transfer::Export (aWriter, thePath, aModel, theProgress, BridgeFrame_Transfer::Weights::Of (30.f, 70.f))) {
        return false;
    }
    // The main file of a split model holds the structure alone: the user
    // learns where the geometry went, and how to have one file.
    const size_t aNbFiles = aWriter.NbSplitFiles();
    if (aNbFiles > 0) {
        // thePath may be the staged copy of the target: the user is told
        // where the files end up.
        const QString   aTarget = QString::fromStdString (internal::Base_TemporaryFolder::Final (thePath.toStdString()));
        const QFileInfo anInfo (aTarget);
        // Only the last suffix is dropped for the folder name: in per-part mode /out/pump.v2.jt
        // gives /out/pump.v2.
        const QString   aWhere = mySplitMode == JT_WriterParameters::PerPart
                                   ? QStringLiteral ("to the folder %1").arg (QDir (anInfo.path()).filePath (anInfo.completeBaseName()))
                                   : QStringLiteral ("beside it");
        SetWrittenBeside (QStringLiteral ("%1 refers to %2 more JT file(s), written %3 (the JT exporter's setting split=0 writes one file)")
                              .arg (aTarget)
                              .arg (aNbFiles)
                              .arg (aWhere));
    }
    return true;
}

} // namespace velto

/*
 * Exports to STEP in two steps, transferring a flattened model into the writer and then writing
 * the file, with progress shared 70 to 30. Unlike a plain write, it may produce further files,
 * which it reports through SetWrittenBeside. Options come from settings, where an older key for
 * parameter curves is still honoured.
 */
#include <STEPBridge_Exporter.hxx>

#include <ModelAlgo_DepthFlattener.hxx>

#include <BridgeFrame_Path.hxx>
#include <Base_Logger.hxx>
#include <Base_ProgressScope.hxx>
#include <Base_TemporaryFolder.hxx>
#include <STEP_Writer.hxx>
#include <STEP_WriterParameters.hxx>

#include <QStringList>

namespace velto {

namespace {

const char THE_STEPBridge_OldPCurveKey[] = "isWritePCurve";

} // namespace

STEPBridge_Exporter::STEPBridge_Exporter()
    : BridgeFrame_OptionsObject ("qrc:/qml/desktop/options/STEPBridge_ExporterOptions.qml"),
      myExtRefMode (0),
      myUnitIndex (0),
      // The writer's own default, which the library's settings give: a
      // settings group without the key then keeps it.
      myWritePCurves (STEP_WriterParameters().WritePCurves())
{
    // Valid indices are 0 to 2 for the reference mode and 0 to 10 for the unit.
    myOptions.Index ("writer.extRefMode", "extRefMode", myExtRefMode, 3)
        .Index ("units", "unitIndex", myUnitIndex, 11)
        .Flag ("writePCurves", "writePCurves", myWritePCurves);
}

QString STEPBridge_Exporter::Format() const
{
    return QStringLiteral ("STEP");
}

QStringList STEPBridge_Exporter::FileExtensions() const
{
    return { QStringLiteral (".stp"), QStringLiteral (".step") };
}

QString STEPBridge_Exporter::IconId() const
{
    return QStringLiteral ("ID_STEP");
}

void STEPBridge_Exporter::ReadSettings (QSettings* theSettings)
{
    // The base reads the current key first, so that the older key can override it below. With
    // writePCurves=true and isWritePCurve=false stored together, the result is false.
    BridgeFrame_OptionsObject::ReadSettings (theSettings);
    const QString anOldKey = QString::fromLatin1 (THE_STEPBridge_OldPCurveKey);
    if (theSettings && theSettings->contains (anOldKey)) {
        myWritePCurves = theSettings->value (anOldKey).toBool();
    }
}

QVariantMap STEPBridge_Exporter::ReadOnlyKeys() const
{
    // Built from the constant ReadSettings uses, so the key named here and the key read there stay
    // the same.
    return { { QString::fromLatin1 (THE_STEPBridge_OldPCurveKey), QVariant (true) } };
}

bool STEPBridge_Exporter::Transfer (const QString& thePath, ModelData_Model& theModel, Base_ProgressStatus& theProgress)
{
    STEP_Writer aWriter;
    aWriter.ProgressStatus()                           = theProgress;
    aWriter.Parameters().ExternalReferencesMode()      = myExtRefMode;
    aWriter.Parameters().LengthUnit()                  = static_cast<Base_LengthUnit> (myUnitIndex);
    aWriter.Parameters().WritePCurves()                = myWritePCurves;

    Base_ProgressScope anOuter (theProgress, -1.f);
    bool               isTransferred = false;
    {
        // The block ends this scope before the 30-part scope opens, so the two steps follow each
        // other under anOuter.
        Base_ProgressScope aStep (anOuter, 70.f);
        // Written no deeper than its reader reads.
        isTransferred = aWriter.Transfer (internal::ModelAlgo_DepthFlattener::Flatten (theModel, "STEP writer"));
    }
    // Tested before isTransferred, so a cancelled export is logged as cancelled whatever Transfer
    // returned, and WriteFile is not reached.
    if (theProgress.WasCanceled()) {
        VELTO_LOG_WARNING ("STEP export to " << thePath.toStdString() << " was cancelled; no file was written");
        return false;
    }
    if (!isTransferred) {
        return false;
    }
    Base_ProgressScope aStep (anOuter, 30.f);
    // Clears the note of an earlier export, so a failed write or a single-file result does not
    // show old names.
    SetWrittenBeside (QString());
    if (!aWriter.WriteFile (BridgeFrame_Path (thePath))) {
        return false;
    }
    // The files of the products bear their names, not the output's: the
    // user learns which files beside it were written.
    const std::vector<Base_UTF16String> aFiles = aWriter.ExternalFiles();
    if (!aFiles.empty()) {
        const size_t THE_NAMED = 10;
        QStringList  aNames;
        // Names at most ten files to keep the note short: 12 files give ten names and "and 2
        // more", while exactly 10 are all named. The size test before the subtraction keeps the
        // unsigned difference above zero.
        for (size_t i = 0; i < aFiles.size() && i < THE_NAMED; ++i) {
            aNames << QString::fromUtf8 (aFiles[i].ToUTF8().Data());
        }
        if (aFiles.size() > THE_NAMED) {
            aNames << QStringLiteral ("and %1 more").arg (aFiles.size() - THE_NAMED);
        }
        // thePath may be the staged copy of the target: the user is told
        // where the files end up.
        SetWrittenBeside (QStringLiteral ("%1 refers to %2 more STEP file(s), written beside it: %3 (the STEP exporter's setting "
                                          "writer.extRefMode=0 writes one file)")
                              .arg (QString::fromStdString (internal::Base_TemporaryFolder::Final (thePath.toStdString())))
                              .arg (aFiles.size())
                              .arg (aNames.join (QStringLiteral (", "))));
    }
    return true;
}

} // namespace velto

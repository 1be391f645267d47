/*
 * Saves a model in the native format, choosing JSON, bundle, binary or XML by the file's suffix.
 * ReadSettings lays the stored keys over the writer parameters in myParameters, and Transfer adds
 * the file format and passes them to the model's Save, so settings take effect only if read before
 * the transfer. ReadOnlyKeys lists the same seven keys, each with a value of its type.
 */
#include <VeltoBridge_Exporter.hxx>

#include <BridgeFrame_Path.hxx>
#include <Base_Logger.hxx>
#include <Base_ProgressScope.hxx>
#include <ModelData_WriterParametersImpl.hxx>
#include <ModelG_WriterHelper.hxx>

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace velto {

namespace {

//! A present key replaces the switch (values Qt cannot make a Boolean give
//! false); an absent one keeps it.
void VeltoBridge_Exporter_ReadBool (QSettings& theSettings, const QString& theKey, bool& theSwitch)
{
    if (!theSettings.contains (theKey)) {
        return;
    }
    const QVariant aValue = theSettings.value (theKey);
    // Text, as an INI file gives it, goes through Qt's conversion: "false" and "0" give false, a
    // word such as "yes" gives true.
    theSwitch = aValue.type() == QVariant::Bool ? aValue.toBool() : (aValue.canConvert<bool>() && aValue.toBool());
}

int VeltoBridge_Exporter_LodValue (const QString& theName)
{
    // The result 0 marks an unknown name, which ReadSettings warns about. 112 is 16 + 32 + 64, so
    // "any" sets the bits of all three levels.
    const QString aName = theName.toLower();
    return aName == QLatin1String ("coarse") ? 16
         : aName == QLatin1String ("medium") ? 32
         : aName == QLatin1String ("fine")   ? 64
         : aName == QLatin1String ("any")    ? 112
                                             : 0;
}

} // namespace

QString VeltoBridge_Exporter::Format() const
{
    return QStringLiteral ("CAD Tornavell native");
}

QStringList VeltoBridge_Exporter::FileExtensions() const
{
    // The other native suffixes reach this exporter through its fixed id.
    return { QStringLiteral (".xml") };
}

QString VeltoBridge_Exporter::IconId() const
{
    return QStringLiteral ("ID_VELTO");
}

void VeltoBridge_Exporter::ReadSettings (QSettings* theSettings)
{
    if (!theSettings) {
        return;
    }
    QSettings& aSettings = *theSettings;
    internal::ModelData_WriterParametersImpl& anImpl = *myParameters.Impl();
    // The accessor returns a reference, so the helper writes straight into the parameters.
    VeltoBridge_Exporter_ReadBool (aSettings, QStringLiteral ("savebrep"), myParameters.WriteBRepRepresentation());
    VeltoBridge_Exporter_ReadBool (aSettings, QStringLiteral ("savepoly"), myParameters.WritePolyRepresentation());
    if (aSettings.contains (QStringLiteral ("preferredlod"))) {
        const QStringList aNames = aSettings.value (QStringLiteral ("preferredlod")).toStringList();
        // An empty list keeps the former mask. Otherwise the names are joined bit by bit: "coarse"
        // and "fine" give 16 | 64 = 80, and a repeated name changes nothing. A list of unknown
        // names only sets the mask to 0.
        if (!aNames.isEmpty()) {
            int aMask = 0;
            for (const QString& aName : aNames) {
                const int aValue = VeltoBridge_Exporter_LodValue (aName);
                if (aValue == 0) {
                    VELTO_LOG_WARNING ("Option \"preferredlod\": \"" << aName.toStdString()
                                                                    << "\" from the settings is no level of detail (coarse, medium, fine or any); it adds none");
                }
                aMask |= aValue;
            }
            myParameters.PreferredLOD() = aMask;
        }
    }
    VeltoBridge_Exporter_ReadBool (aSettings, QStringLiteral ("savetextures"), myParameters.WriteTextures());
    VeltoBridge_Exporter_ReadBool (aSettings, QStringLiteral ("saveproperties"), anImpl.myWriteProperties);
    VeltoBridge_Exporter_ReadBool (aSettings, QStringLiteral ("savepmi"), anImpl.myWritePMI);
    VeltoBridge_Exporter_ReadBool (aSettings, QStringLiteral ("savelayers"), anImpl.myWriteLayers);
}

QVariantMap VeltoBridge_Exporter::ReadOnlyKeys() const
{
    // Values of the types ReadSettings reads them as; nothing is written back.
    return { { QStringLiteral ("savebrep"), QVariant (true) },       { QStringLiteral ("savepoly"), QVariant (true) },
             { QStringLiteral ("preferredlod"), QVariant (QStringList { QStringLiteral ("any") }) },
             { QStringLiteral ("savetextures"), QVariant (true) },   { QStringLiteral ("saveproperties"), QVariant (true) },
             { QStringLiteral ("savepmi"), QVariant (true) },        { QStringLiteral ("savelayers"), QVariant (true) } };
}

bool VeltoBridge_Exporter::Transfer (const QString& thePath, ModelData_Model& theModel, Base_ProgressStatus& theProgress)
{
    Base_ProgressScope aScope (theProgress, -1.f);
    // Only the part after the last dot counts, in any case: "a.xml.VNR" is saved as binary.
    const QString aSuffix = QFileInfo (thePath).suffix().toLower();
    QString aTarget = thePath;
    if (aSuffix == QLatin1String ("json")) {
        // The format stays in myParameters after the transfer, so each branch has to set it;
        // otherwise a save would inherit the format of the one before.
        myParameters.FileFormat() = ModelData_Model::JSON;
    } else if (aSuffix == QLatin1String ("vnrfb")) {
        myParameters.FileFormat() = ModelData_Model::Bundle;
        // A bundle is a folder named like the file; an existing file of that
        // name, or a folder that cannot be made, takes the bundle itself.
        aTarget = QFileInfo (thePath).absoluteFilePath();
        const QFileInfo anInfo (aTarget);
        // The file information was taken before the folder is made, so for a new folder the result
        // of mkpath decides. "/tmp/a.vnrfb", if absent or a folder, becomes
        // "/tmp/a.vnrfb/scenegraph.vnrfb"; if it is a plain file, the path stays as it is.
        if ((!anInfo.exists() && QDir().mkpath (aTarget)) || anInfo.isDir()) {
            aTarget += QStringLiteral ("/scenegraph.vnrfb");
        }
    } else if (aSuffix == QLatin1String ("vnr")) {
        myParameters.FileFormat() = ModelData_Model::Binary;
    } else {
        // Any other suffix, or none, is written as XML under the path as given.
        myParameters.FileFormat() = ModelData_Model::XML;
    }
    // With meshes switched off, those left out are reported before the save, along with whether
    // B-reps are written.
    if (!myParameters.WritePolyRepresentation()) {
        internal::ModelG_WriterHelper::ReportLeftOutMeshes (theModel, "native writer", "savepoly=false", myParameters.WriteBRepRepresentation());
    }
    return theModel.Save (BridgeFrame_Path (aTarget), myParameters, theProgress);
}

} // namespace velto

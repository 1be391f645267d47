#include <VeltoBridge_Exporter.hxx>

#include <BridgeFrame_Path.hxx>
#include <Base_Logger.hxx>
#include <Base_ProgressScope.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_SceneGraphElementUniqueVisitor.hxx>
#include <ModelData_WriterParametersImpl.hxx>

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
    theSwitch = aValue.type() == QVariant::Bool ? aValue.toBool() : (aValue.canConvert<bool>() && aValue.toBool());
}

int VeltoBridge_Exporter_LodValue (const QString& theName)
{
    const QString aName = theName.toLower();
    return aName == QLatin1String ("coarse") ? 16
         : aName == QLatin1String ("medium") ? 32
         : aName == QLatin1String ("fine")   ? 64
         : aName == QLatin1String ("any")    ? 112
                                             : 0;
}

//! Tells, as a WARNING, the parts whose only geometry the switches leave
//! out (a mesh without a B-rep under savepoly=false): they are written as
//! names alone, which the user chose but would not see in a file that
//! otherwise reads well.
void VeltoBridge_Exporter_TellLeftOut (const ModelData_Model& theModel, bool theSavesBRep, bool theSavesPoly)
{
    if (theSavesPoly) {
        return;
    }
    struct Finder : ModelData_Model::VoidElementVisitor
    {
        bool        mySavesBRep = true;
        size_t      myCount     = 0;
        std::string myNames;
        void operator() (const ModelData_Part& thePart) override
        {
            const bool hasBRep = !thePart.BRepRepresentation().IsNull();
            const bool hasPoly = !thePart.PolyRepresentation (ModelData_RM_Poly).IsNull();
            if (hasPoly && (!hasBRep || !mySavesBRep)) {
                if (++myCount <= 5) {
                    const Base_String aName = thePart.Name().ToUTF8();
                    myNames += (myCount > 1 ? ", " : "") + (aName.Length() == 0 ? std::string ("an unnamed part")
                                                                               : "\"" + std::string (aName.Data(), aName.Length()) + "\"");
                }
            }
        }
    } aFinder;
    aFinder.mySavesBRep = theSavesBRep;
    ModelData_SceneGraphElementUniqueVisitor anOnce (aFinder);
    theModel.Accept (anOnce);
    if (aFinder.myCount == 0) {
        return;
    }
    VELTO_LOG_WARNING ("native writer: savepoly=false leaves out the mesh" << (aFinder.myCount == 1 ? " of " : "es of ") << aFinder.myCount
                       << (aFinder.myCount == 1 ? " part" : " parts") << (theSavesBRep ? " without a B-rep (" : " (") << aFinder.myNames
                       << (aFinder.myCount > 5 ? " and " + std::to_string (aFinder.myCount - 5) + " more" : std::string())
                       << "): " << (aFinder.myCount == 1 ? "it is" : "they are") << " written without geometry");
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
    VeltoBridge_Exporter_ReadBool (aSettings, QStringLiteral ("savebrep"), myParameters.WriteBRepRepresentation());
    VeltoBridge_Exporter_ReadBool (aSettings, QStringLiteral ("savepoly"), myParameters.WritePolyRepresentation());
    if (aSettings.contains (QStringLiteral ("preferredlod"))) {
        const QStringList aNames = aSettings.value (QStringLiteral ("preferredlod")).toStringList();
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
    const QString aSuffix = QFileInfo (thePath).suffix().toLower();
    QString aTarget = thePath;
    if (aSuffix == QLatin1String ("json")) {
        myParameters.FileFormat() = ModelData_Model::JSON;
    } else if (aSuffix == QLatin1String ("vnrfb")) {
        myParameters.FileFormat() = ModelData_Model::Bundle;
        // A bundle is a folder named like the file; an existing file of that
        // name, or a folder that cannot be made, takes the bundle itself.
        aTarget = QFileInfo (thePath).absoluteFilePath();
        const QFileInfo anInfo (aTarget);
        if ((!anInfo.exists() && QDir().mkpath (aTarget)) || anInfo.isDir()) {
            aTarget += QStringLiteral ("/scenegraph.vnrfb");
        }
    } else if (aSuffix == QLatin1String ("vnr")) {
        myParameters.FileFormat() = ModelData_Model::Binary;
    } else {
        myParameters.FileFormat() = ModelData_Model::XML;
    }
    VeltoBridge_Exporter_TellLeftOut (theModel, myParameters.WriteBRepRepresentation(), myParameters.WritePolyRepresentation());
    return theModel.Save (BridgeFrame_Path (aTarget), myParameters, theProgress);
}

} // namespace velto

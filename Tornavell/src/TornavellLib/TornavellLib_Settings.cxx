#include <TornavellLib_Settings.hxx>

#include <Base_IncrementalMeshTriangulator.hxx>
#include <Base_Logger.hxx>
#include <Base_Settings.hxx>

#include <QUuid>

namespace velto {

namespace {

typedef ModelAlgo_BRepMesherParameters TornavellLib_Settings_Mesher;

// Typed reads: a present key replaces the member (a value that does not
// convert gives 0, 0.0 or an invalid time; Booleans follow Qt's conversion);
// an absent key keeps it.
void TornavellLib_Settings_Read (QSettings& theFile, const QString& theKey, int& theMember)
{
    if (theFile.contains (theKey)) {
        theMember = theFile.value (theKey).toInt();
    }
}

void TornavellLib_Settings_Read (QSettings& theFile, const QString& theKey, double& theMember)
{
    if (theFile.contains (theKey)) {
        theMember = theFile.value (theKey).toDouble();
    }
}

void TornavellLib_Settings_Read (QSettings& theFile, const QString& theKey, bool& theMember)
{
    if (theFile.contains (theKey)) {
        theMember = theFile.value (theKey).toBool();
    }
}

void TornavellLib_Settings_Read (QSettings& theFile, const QString& theKey, QDateTime& theMember)
{
    if (theFile.contains (theKey)) {
        theMember = theFile.value (theKey).toDateTime();
    }
}

// Settings files are text anyone can edit: a number that names no preset or
// no triangulator leaves the parameters as they were.
bool TornavellLib_Settings_SetGranularity (TornavellLib_Settings_Mesher& theParams, int theValue)
{
    if (theValue < TornavellLib_Settings_Mesher::Coarse || theValue > TornavellLib_Settings_Mesher::Custom) {
        VELTO_LOG_WARNING ("Ignoring mesher granularity " << theValue << " of the settings");
        return false;
    }
    theParams.SetGranularity (static_cast<TornavellLib_Settings_Mesher::Granularity> (theValue));
    return true;
}

//! Changes a copy of the settings' B-rep mesher parameters and puts it in
//! place whole.
template <typename TChange>
void TornavellLib_Settings_ChangeMesher (TornavellLib_Settings& theSettings, const TChange& theChange)
{
    TornavellLib_Settings_Mesher aParams = theSettings.BRepMesherParameters();
    theChange (aParams);
    theSettings.SetBRepMesherParameters (aParams);
}

void TornavellLib_Settings_SetTriangulator (TornavellLib_Settings_Mesher& theParams, int theValue)
{
    if (theValue < TornavellLib_Settings_Mesher::V1 || theValue > TornavellLib_Settings_Mesher::V3) {
        VELTO_LOG_WARNING ("Ignoring triangulator version " << theValue << " of the settings");
        return;
    }
    theParams.SetTriangulatorVersion (static_cast<TornavellLib_Settings_Mesher::TriangulatorVersion> (theValue));
}

int TornavellLib_Settings_Version (QSettings& theFile, const QString& theKey, int theVersion)
{
    return theVersion == -1 && theFile.contains (theKey) ? theFile.value (theKey).toInt() : theVersion;
}

const QString THE_TornavellLib_Settings_VersionKey    = QStringLiteral ("common/version");
const QString THE_TornavellLib_Settings_OldVersionKey = QStringLiteral ("common/settings version");

} // namespace

const std::shared_ptr<TornavellLib_Settings>& TornavellLib_Settings::Instance()
{
    static const std::shared_ptr<TornavellLib_Settings> aSettings (new TornavellLib_Settings());
    return aSettings;
}

TornavellLib_Settings::TornavellLib_Settings()
    : poly2BRepPopupShow (true),
      ghostHidden (true),
      highlightEnabled (false),
      delayedDisplayEnabled (false),
      lengthUnitsMeasure (0),
      angleUnitsMeasure (0),
      viewerMouseButton (4),
      nextRateUsRequestTime (QDateTime::currentDateTime().addDays (7)),
      numOfImports (0),
      isCollectStatistic (-1),
      isFirstShowing (false),
      triangulatorVersion (3),
      visualisationGranularity (2),
      visualisationAbsolutePrecision (1.0),
      visualisationRelativePrecision (0.004),
      visualisationIsRelative (true),
      visualisationAngularPrecision (internal::Base_IncrementalMeshTriangulator::DefaultAngularDeflection()),
      visualisationMergeTriangleSets (true),
      settingsVersion (213),
      myBRepMesherParameters (std::make_shared<const ModelAlgo_BRepMesherParameters> (ModelAlgo_BRepMesherParameters::Fine, true))
{
    Base_Settings::Default()->SetValue (Base_Settings::Common_ConcurrentMode, true);
}

QString TornavellLib_Settings::MesherGroup()
{
    return QUuid (QStringLiteral ("0df7c632-9f1d-4b23-a51f-5d008368248c")).toString();
}

int TornavellLib_Settings::ViewerMouseButton() const
{
    return viewerMouseButton == Qt::LeftButton ? Qt::LeftButton : Qt::MiddleButton;
}

int TornavellLib_Settings::SettingsFileVersion (const std::shared_ptr<QSettings>& theFile)
{
    if (!theFile) {
        return -1;
    }
    for (const QString& aKey : { THE_TornavellLib_Settings_VersionKey, THE_TornavellLib_Settings_OldVersionKey }) {
        if (theFile->contains (aKey)) {
            return theFile->value (aKey).toInt();
        }
    }
    return -1;
}

template <>
bool TornavellLib_Settings::DoReadPublicSettings<205> (const std::shared_ptr<QSettings>& theFile, int theVersion)
{
    QSettings& aFile = *theFile;
    TornavellLib_Settings_Read (aFile, QStringLiteral ("common/viewermousebutton"), viewerMouseButton);
    if (aFile.contains (QStringLiteral ("common/concurrent"))) {
        Base_Settings::Default()->SetValue (Base_Settings::Common_ConcurrentMode,
                                            aFile.value (QStringLiteral ("common/concurrent")).toBool());
    }
    if (aFile.contains (QStringLiteral ("common/brepgranularity"))) {
        const int aGranularity = aFile.value (QStringLiteral ("common/brepgranularity")).toInt();
        TornavellLib_Settings_ChangeMesher (*this, [aGranularity] (TornavellLib_Settings_Mesher& theParams) {
            TornavellLib_Settings_SetGranularity (theParams, aGranularity);
        });
    }
    // In this generation the "triangulation" group held the Visualization mesher.
    TornavellLib_Settings_Read (aFile, QStringLiteral ("triangulation/granularity"), visualisationGranularity);
    TornavellLib_Settings_Read (aFile, QStringLiteral ("triangulation/precision"), visualisationRelativePrecision);
    TornavellLib_Settings_Read (aFile, QStringLiteral ("triangulation/absprecision"), visualisationAbsolutePrecision);
    TornavellLib_Settings_Read (aFile, QStringLiteral ("triangulation/isrelative"), visualisationIsRelative);
    TornavellLib_Settings_Read (aFile, QStringLiteral ("triangulation/angularprecision"), visualisationAngularPrecision);
    TornavellLib_Settings_Read (aFile, QStringLiteral ("triangulation/ismergetrianglesets"), visualisationMergeTriangleSets);
    return theVersion <= 204;
}

template <>
bool TornavellLib_Settings::DoReadPublicSettings<206> (const std::shared_ptr<QSettings>& theFile, int theVersion)
{
    QSettings& aFile = *theFile;
    theVersion = TornavellLib_Settings_Version (aFile, THE_TornavellLib_Settings_VersionKey, theVersion);
    if (theVersion == -1) {
        return DoReadPublicSettings<205> (theFile, -1);
    }
    DoReadPublicSettings<205> (theFile, theVersion);

    // From this generation on "triangulation" holds the display mesher.
    ModelAlgo_BRepMesherParameters aParams (ModelAlgo_BRepMesherParameters::Fine, true);
    const QString aGranularityKey = QStringLiteral ("triangulation/granularity");
    if (aFile.contains (aGranularityKey)) {
        const int aGranularity = aFile.value (aGranularityKey).toInt();
        if (aGranularity != ModelAlgo_BRepMesherParameters::Custom) {
            TornavellLib_Settings_SetGranularity (aParams, aGranularity);
        } else {
            bool isRelative = true;
            TornavellLib_Settings_Read (aFile, QStringLiteral ("triangulation/isrelative"), isRelative);
            const QString aDeflectionKey = isRelative ? QStringLiteral ("triangulation/precision")
                                                      : QStringLiteral ("triangulation/absprecision");
            if (aFile.contains (aDeflectionKey)) {
                aParams.SetChordalDeflection (aFile.value (aDeflectionKey).toDouble());
            }
            aParams.SetIsRelativeChordalDeflection (isRelative);
            if (aFile.contains (QStringLiteral ("triangulation/angularprecision"))) {
                aParams.SetAngularDeflection (aFile.value (QStringLiteral ("triangulation/angularprecision")).toDouble());
            }
        }
    }
    TornavellLib_Settings_Read (aFile, QStringLiteral ("triangulation/ismergetrianglesets"), aParams.MergeFaceSets());
    SetBRepMesherParameters (aParams);

    const QString aMesher = MesherGroup() + QLatin1Char ('/');
    TornavellLib_Settings_Read (aFile, aMesher + QStringLiteral ("granularity"), visualisationGranularity);
    TornavellLib_Settings_Read (aFile, aMesher + QStringLiteral ("precision"), visualisationRelativePrecision);
    TornavellLib_Settings_Read (aFile, aMesher + QStringLiteral ("absprecision"), visualisationAbsolutePrecision);
    TornavellLib_Settings_Read (aFile, aMesher + QStringLiteral ("isrelative"), visualisationIsRelative);
    TornavellLib_Settings_Read (aFile, aMesher + QStringLiteral ("angularprecision"), visualisationAngularPrecision);
    TornavellLib_Settings_Read (aFile, aMesher + QStringLiteral ("ismergetrianglesets"), visualisationMergeTriangleSets);
    TornavellLib_Settings_Read (aFile, QStringLiteral ("common/ghosthidden"), ghostHidden);
    TornavellLib_Settings_Read (aFile, QStringLiteral ("common/lengthunitsmeasure"), lengthUnitsMeasure);
    TornavellLib_Settings_Read (aFile, QStringLiteral ("common/angleunitsmeasure"), angleUnitsMeasure);
    return theVersion <= 205;
}

template <>
bool TornavellLib_Settings::DoReadPublicSettings<208> (const std::shared_ptr<QSettings>& theFile, int theVersion)
{
    DoReadPublicSettings<206> (theFile, theVersion);
    TornavellLib_Settings_Read (*theFile, MesherGroup() + QStringLiteral ("/triangulatorversion"), triangulatorVersion);
    TornavellLib_Settings_ChangeMesher (*this, [this] (TornavellLib_Settings_Mesher& theParams) {
        TornavellLib_Settings_SetTriangulator (theParams, triangulatorVersion);
    });
    return theVersion <= 207;
}

template <>
bool TornavellLib_Settings::DoReadPublicSettings<209> (const std::shared_ptr<QSettings>& theFile, int theVersion)
{
    DoReadPublicSettings<208> (theFile, theVersion);
    TornavellLib_Settings_Read (*theFile, QStringLiteral ("common/highlightenabled"), highlightEnabled);
    return theVersion <= 208;
}

template <>
bool TornavellLib_Settings::DoReadPublicSettings<211> (const std::shared_ptr<QSettings>& theFile, int theVersion)
{
    DoReadPublicSettings<209> (theFile, theVersion);
    if (theVersion <= 210) {
        // Files older than 211 always get the kit's own triangulator.
        triangulatorVersion = 3;
        TornavellLib_Settings_ChangeMesher (*this, [] (TornavellLib_Settings_Mesher& theParams) {
            theParams.SetTriangulatorVersion (ModelAlgo_BRepMesherParameters::V3);
        });
    }
    return theVersion <= 210;
}

template <>
bool TornavellLib_Settings::DoReadPublicSettings<212> (const std::shared_ptr<QSettings>& theFile, int theVersion)
{
    theVersion = TornavellLib_Settings_Version (*theFile, THE_TornavellLib_Settings_VersionKey, theVersion);
    DoReadPublicSettings<211> (theFile, theVersion);
    TornavellLib_Settings_Read (*theFile, QStringLiteral ("common/delayeddisplayenabled"), delayedDisplayEnabled);
    return theVersion < 212;
}

template <>
bool TornavellLib_Settings::DoReadPrivateSettings<205> (const std::shared_ptr<QSettings>& theFile, int theVersion,
                                                         bool theMayClear)
{
    QSettings& aFile = *theFile;
    theVersion = TornavellLib_Settings_Version (aFile, THE_TornavellLib_Settings_OldVersionKey, theVersion);
    if (theVersion <= 199) {
        // Too old to read. Clearing writes the file, which only a program
        // that owns the user's settings may do.
        if (theMayClear) {
            aFile.clear();
            aFile.sync();
        }
        return true;
    }
    if (theVersion >= 200 && theVersion <= 202 && aFile.contains (QStringLiteral ("common/brepgranularity"))) {
        const int aGranularity = aFile.value (QStringLiteral ("common/brepgranularity")).toInt();
        TornavellLib_Settings_ChangeMesher (*this, [aGranularity] (TornavellLib_Settings_Mesher& theParams) {
            TornavellLib_Settings_SetGranularity (theParams, aGranularity);
        });
    }
    TornavellLib_Settings_Read (aFile, QStringLiteral ("common/numofimports"), numOfImports);
    TornavellLib_Settings_Read (aFile, QStringLiteral ("common/iscollectstatistic"), isCollectStatistic);
    TornavellLib_Settings_Read (aFile, QStringLiteral ("common/nextrateusrequesttime"), nextRateUsRequestTime);
    TornavellLib_Settings_Read (aFile, QStringLiteral ("common/isfirstshowing"), isFirstShowing);
    return theVersion <= 212;
}

template <>
bool TornavellLib_Settings::DoReadPrivateSettings<206> (const std::shared_ptr<QSettings>& theFile, int theVersion,
                                                         bool theMayClear)
{
    theVersion = TornavellLib_Settings_Version (*theFile, THE_TornavellLib_Settings_VersionKey, theVersion);
    TornavellLib_Settings_Read (*theFile, QStringLiteral ("common/poly2breppopupshow"), poly2BRepPopupShow);
    return DoReadPrivateSettings<205> (theFile, theVersion, theMayClear);
}

bool TornavellLib_Settings::ReadPublicSettings (const std::shared_ptr<QSettings>& theFile)
{
    return theFile ? DoReadPublicSettings<212> (theFile, -1) : true;
}

bool TornavellLib_Settings::ReadPrivateSettings (const std::shared_ptr<QSettings>& theFile, bool theMayClear)
{
    return theFile ? DoReadPrivateSettings<206> (theFile, -1, theMayClear) : true;
}

void TornavellLib_Settings::WritePublicSettings (const std::shared_ptr<QSettings>& theFile) const
{
    if (!theFile) {
        return;
    }
    QSettings& aFile = *theFile;
    if (SettingsFileVersion (theFile) == -1) {
        aFile.remove (QStringLiteral ("common/brepgranularity"));
        aFile.remove (QStringLiteral ("triangulation"));
    }
    const QString aMesher = MesherGroup() + QLatin1Char ('/');
    aFile.setValue (THE_TornavellLib_Settings_VersionKey, settingsVersion);
    aFile.setValue (QStringLiteral ("triangulation/granularity"), static_cast<int> (BRepMesherParameters().GetGranularity()));
    aFile.setValue (aMesher + QStringLiteral ("displayname"), QStringLiteral ("Visualization mesher"));
    aFile.setValue (aMesher + QStringLiteral ("triangulatorversion"), triangulatorVersion);
    aFile.setValue (aMesher + QStringLiteral ("granularity"), visualisationGranularity);
    aFile.setValue (aMesher + QStringLiteral ("isrelative"), visualisationIsRelative);
    aFile.setValue (aMesher + QStringLiteral ("absprecision"), visualisationAbsolutePrecision);
    aFile.setValue (aMesher + QStringLiteral ("precision"), visualisationRelativePrecision);
    aFile.setValue (aMesher + QStringLiteral ("angularprecision"), visualisationAngularPrecision);
    aFile.setValue (aMesher + QStringLiteral ("ismergetrianglesets"), visualisationMergeTriangleSets);
    aFile.setValue (QStringLiteral ("common/viewermousebutton"), viewerMouseButton);
    aFile.setValue (QStringLiteral ("common/ghosthidden"), ghostHidden);
    aFile.setValue (QStringLiteral ("common/highlightenabled"), highlightEnabled);
    aFile.setValue (QStringLiteral ("common/lengthunitsmeasure"), lengthUnitsMeasure);
    aFile.setValue (QStringLiteral ("common/angleunitsmeasure"), angleUnitsMeasure);
    aFile.setValue (QStringLiteral ("common/delayeddisplayenabled"), delayedDisplayEnabled);
    aFile.setValue (QStringLiteral ("common/concurrent"), Base_Settings::Default()->BoolValue (Base_Settings::Common_ConcurrentMode, true));
}

void TornavellLib_Settings::WritePrivateSettings (const std::shared_ptr<QSettings>& theFile) const
{
    if (!theFile) {
        return;
    }
    QSettings& aFile = *theFile;
    const int aVersion = SettingsFileVersion (theFile);
    if (aVersion <= 205) {
        aFile.remove (THE_TornavellLib_Settings_OldVersionKey);
    }
    aFile.setValue (THE_TornavellLib_Settings_VersionKey, settingsVersion);
    aFile.setValue (QStringLiteral ("common/numofimports"), numOfImports);
    aFile.setValue (QStringLiteral ("common/iscollectstatistic"), isCollectStatistic);
    aFile.setValue (QStringLiteral ("common/nextrateusrequesttime"), nextRateUsRequestTime);
    aFile.setValue (QStringLiteral ("common/isfirstshowing"), isFirstShowing);
    aFile.setValue (QStringLiteral ("common/poly2breppopupshow"), poly2BRepPopupShow);
}

ModelAlgo_BRepMesherParameters TornavellLib_Settings::BRepMesherParameters() const
{
    return *std::atomic_load (&myBRepMesherParameters);
}

void TornavellLib_Settings::SetBRepMesherParameters (const ModelAlgo_BRepMesherParameters& theParameters)
{
    std::atomic_store (&myBRepMesherParameters, std::make_shared<const ModelAlgo_BRepMesherParameters> (theParameters));
}

ModelAlgo_BRepMesherParameters TornavellLib_Settings::VisualisationMesherParams() const
{
    ModelAlgo_BRepMesherParameters aParams (ModelAlgo_BRepMesherParameters::Fine, true);
    if (visualisationGranularity != ModelAlgo_BRepMesherParameters::Custom) {
        TornavellLib_Settings_SetGranularity (aParams, visualisationGranularity);
    } else {
        aParams.SetIsRelativeChordalDeflection (visualisationIsRelative);
        aParams.SetChordalDeflection (visualisationIsRelative ? visualisationRelativePrecision : visualisationAbsolutePrecision);
        aParams.SetAngularDeflection (visualisationAngularPrecision);
    }
    aParams.MergeFaceSets() = visualisationMergeTriangleSets;
    TornavellLib_Settings_SetTriangulator (aParams, triangulatorVersion);
    return aParams;
}

} // namespace velto

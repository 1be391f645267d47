#ifndef _TornavellLib_Settings_HeaderFile
#define _TornavellLib_Settings_HeaderFile

#include <Base_Macro.hxx>
#include <ModelAlgo_BRepMesherParameters.hxx>

#include <QDateTime>
#include <QSettings>

#include <memory>

namespace velto {

//! The application's own preferences: display mesher parameters, the
//! Visualization mesher, viewer switches, measurement units and counters of
//! the desktop application. Read from the public and private settings files
//! of every generation since 205; always written in the newest one. The
//! members are read and changed directly on the main thread; the B-rep
//! mesher's parameters are read by the workers too, through their accessor.
class VELTO_EXPORT TornavellLib_Settings
{
public:
    //! The process-wide object; creating it switches on the core's
    //! concurrency setting.
    static const std::shared_ptr<TornavellLib_Settings>& Instance();

    TornavellLib_Settings();

    //! Reads the public file; true when it is of an older generation (no
    //! version or below 212).
    bool ReadPublicSettings (const std::shared_ptr<QSettings>& theFile);

    //! Reads the private file; true when it was discarded or its version is
    //! missing or at most 212. A file too old to read is cleared on disk only
    //! when theMayClear (the application never lets a read-only program or
    //! the common settings file be cleared).
    bool ReadPrivateSettings (const std::shared_ptr<QSettings>& theFile, bool theMayClear = true);

    void WritePublicSettings (const std::shared_ptr<QSettings>& theFile) const;
    void WritePrivateSettings (const std::shared_ptr<QSettings>& theFile) const;

    //! The version stored in a file, -1 without one, 0 when not a number.
    static int SettingsFileVersion (const std::shared_ptr<QSettings>& theFile);

    //! The Visualization mesher's parameters built from the members.
    ModelAlgo_BRepMesherParameters VisualisationMesherParams() const;

    //! The B-rep mesher's parameters (the mesh quality of the display), on
    //! any thread: a worker takes its copy when its task needs them, while
    //! the settings page may put new ones in place.
    ModelAlgo_BRepMesherParameters BRepMesherParameters() const;
    //! Puts new parameters in place as a whole (main thread): a task takes
    //! either the old or the new ones, never a mix, and a change applies to
    //! what is meshed after it.
    void SetBRepMesherParameters (const ModelAlgo_BRepMesherParameters& theParameters);

    //! Readers of one generation each: they read what the generation added
    //! after reading through the older ones. -1 takes the version from the
    //! file. A public reader of generation N returns whether the version is
    //! below N; the private readers whether it is at most 212 or the file was
    //! discarded.
    template <int theGeneration>
    bool DoReadPublicSettings (const std::shared_ptr<QSettings>& theFile, int theVersion);
    template <int theGeneration>
    bool DoReadPrivateSettings (const std::shared_ptr<QSettings>& theFile, int theVersion, bool theMayClear = true);

    //! The Visualization mesher's settings group.
    static QString MesherGroup();

    //! The mouse button that turns, pans and zooms the 3D view: the stored
    //! one when it is the left or the middle (the two the Settings page
    //! offers), else the middle, the default, which the Settings page then
    //! shows. A damaged file may store any number, and the view given
    //! another button would answer to no drag at all.
    int ViewerMouseButton() const;

public:
    bool                           poly2BRepPopupShow;
    bool                           ghostHidden;
    bool                           highlightEnabled;
    bool                           delayedDisplayEnabled;
    int                            lengthUnitsMeasure;
    int                            angleUnitsMeasure;
    int                            viewerMouseButton;
    QDateTime                      nextRateUsRequestTime;
    int                            numOfImports;
    int                            isCollectStatistic;
    bool                           isFirstShowing;
    int                            triangulatorVersion;
    int                            visualisationGranularity;
    double                         visualisationAbsolutePrecision;
    double                         visualisationRelativePrecision;
    bool                           visualisationIsRelative;
    double                         visualisationAngularPrecision;
    bool                           visualisationMergeTriangleSets;
    int                            settingsVersion;

private:
    //! Never changed once in place: replaced whole, through the atomic
    //! functions of shared_ptr, as the workers copy it.
    std::shared_ptr<const ModelAlgo_BRepMesherParameters> myBRepMesherParameters;
};

template <> VELTO_EXPORT bool TornavellLib_Settings::DoReadPublicSettings<205> (const std::shared_ptr<QSettings>&, int);
template <> VELTO_EXPORT bool TornavellLib_Settings::DoReadPublicSettings<206> (const std::shared_ptr<QSettings>&, int);
template <> VELTO_EXPORT bool TornavellLib_Settings::DoReadPublicSettings<208> (const std::shared_ptr<QSettings>&, int);
template <> VELTO_EXPORT bool TornavellLib_Settings::DoReadPublicSettings<209> (const std::shared_ptr<QSettings>&, int);
template <> VELTO_EXPORT bool TornavellLib_Settings::DoReadPublicSettings<211> (const std::shared_ptr<QSettings>&, int);
template <> VELTO_EXPORT bool TornavellLib_Settings::DoReadPublicSettings<212> (const std::shared_ptr<QSettings>&, int);
template <> VELTO_EXPORT bool TornavellLib_Settings::DoReadPrivateSettings<205> (const std::shared_ptr<QSettings>&, int, bool);
template <> VELTO_EXPORT bool TornavellLib_Settings::DoReadPrivateSettings<206> (const std::shared_ptr<QSettings>&, int, bool);

} // namespace velto

#endif

#include <NetgenBridge_Mesher.hxx>

#include <MeshAlgo_NetgenFactory.hxx>

#include <Base_Logger.hxx>

#include <algorithm>
#include <cmath>

namespace velto {

namespace {

//! The granularity whose grading, segments per edge and curvature safety
//! come from the options rather than from a preset.
const int THE_NetgenBridge_CustomGranularity = 5;

//! The smallest custom grading: the page's smallest growth rate above 0,
//! 1 %. Netgen crashes at a grading of 0 (which the page offers) or below
//! about 1e-5, and never ends at a negative one.
const double THE_NetgenBridge_MinGrading = 0.01;

//! The most optimisation steps: each face runs all its steps without a
//! pause for cancellation, so a count of millions never ends in practice.
//! The page offers 0 to 10.
const int THE_NetgenBridge_MaxOptSteps = 100;

//! A custom factor as Netgen can use it: one that is not finite (an edited
//! settings file may hold "nan") takes the moderate preset's value.
double NetgenBridge_Mesher_Factor (double theValue, double theModerate, const char* theKey)
{
    if (std::isfinite (theValue)) {
        return theValue;
    }
    VELTO_LOG_WARNING ("Mesher option \"" << theKey << "\" is not a finite number (" << theValue << "); "
                                          << theModerate << " is used");
    return theModerate;
}

} // namespace

NetgenBridge_Mesher::NetgenBridge_Mesher()
    : TornavellMeshLib_PluginMesher ("qrc:/qml/desktop/options/NetgenBridge_MesherOptions.qml"),
      myAbsMaxOn (false),
      myAbsMax (-1.0),
      myRelMaxOn (false),
      myRelMax (-1.0),
      myAbsMinOn (false),
      myAbsMin (-1.0),
      myRelMinOn (true),
      myRelMin (0.01),
      myGranularity (2),
      myGrading (0.3),
      mySegPerEdge (1),
      myCrv (2.0),
      myOptSteps (3)
{
    // The page shows the relative maximum in per cent and the relative
    // minimum in per mille (as one tenth of a per cent), the growth rate in
    // per cent and the curvature safety in tenths.
    myOptions.Flag ("globabsmaxsizemode", "maxLengthAbsouluteSizeMode", myAbsMaxOn)
        .Flag ("globrelmaxsizemode", "maxLengthRelativeSizeMode", myRelMaxOn)
        .Flag ("globabsminsizemode", "minLengthAbsouluteSizeMode", myAbsMinOn)
        .Flag ("globrelminsizemode", "minLengthRelativeSizeMode", myRelMinOn)
        .Real ("globabsmaxsize", "maxLengthAbsouluteSize", myAbsMax)
        .Real ("globrelmaxsize", "maxLengthRelativeSize", myRelMax, 100.)
        .Real ("globabsminsize", "minLengthAbsouluteSize", myAbsMin)
        .Real ("globrelminsize", "minLengthRelativeSize", myRelMin, 1000.)
        .Preset ("granularity", "granularityMode", myGranularity)
        .Real ("grading", "granularityGrowthRate", myGrading, 100.)
        .Count ("segperedge", "granularitySegmentsPerEdge", mySegPerEdge)
        .Real ("crv", "granularitySegmentsPerCurv", myCrv, 10.)
        .Count ("optsteps", "optimizationSteps", myOptSteps);
}

QString NetgenBridge_Mesher::DisplayName() const
{
    return QStringLiteral ("Netgen");
}

internal::Base_MeshAlgoFactory NetgenBridge_Mesher::MeshAlgoFactory() const
{
    MeshAlgo_NetgenFactory             aFactory;
    MeshAlgo_NetgenFactory::Parameters aParameters;
    aParameters.myLocRelMaxSize  = 0.1;
    aParameters.myIsVolumeMesh   = false;
    aParameters.myVolumeOptSteps = 2;
    aParameters.myGlobAbsMaxSize = TornavellMeshLib_Options::SizeOrOff (myAbsMaxOn, myAbsMax, "globabsmaxsize");
    aParameters.myGlobRelMaxSize = TornavellMeshLib_Options::SizeOrOff (myRelMaxOn, myRelMax, "globrelmaxsize");
    aParameters.myGlobAbsMinSize = TornavellMeshLib_Options::SizeOrOff (myAbsMinOn, myAbsMin, "globabsminsize");
    aParameters.myGlobRelMinSize = TornavellMeshLib_Options::SizeOrOff (myRelMinOn, myRelMin, "globrelminsize");

    // The record starts at the moderate preset, which an unknown
    // granularity keeps; 0 to 4 are the library's own presets.
    aParameters.SetGranularity (myGranularity);
    if (myGranularity == THE_NetgenBridge_CustomGranularity) {
        const double aGrading = NetgenBridge_Mesher_Factor (myGrading, aParameters.myGrading, "grading");
        if (aGrading < THE_NetgenBridge_MinGrading) {
            VELTO_LOG_WARNING ("Mesher option \"grading\" " << aGrading << " is below " << THE_NetgenBridge_MinGrading
                                                            << ", which is used");
        }
        aParameters.myGrading    = std::max (aGrading, THE_NetgenBridge_MinGrading);
        aParameters.mySegPerEdge = static_cast<int> (mySegPerEdge);
        aParameters.myCrv        = NetgenBridge_Mesher_Factor (myCrv, aParameters.myCrv, "crv");
    }
    if (myOptSteps > static_cast<unsigned int> (THE_NetgenBridge_MaxOptSteps)) {
        VELTO_LOG_WARNING ("Mesher option \"optsteps\" " << myOptSteps << " is above " << THE_NetgenBridge_MaxOptSteps
                                                         << ", which is used");
    }
    aParameters.myOptSteps = static_cast<int> (std::min (myOptSteps, static_cast<unsigned int> (THE_NetgenBridge_MaxOptSteps)));
    aFactory.SetParameters (aParameters);
    return aFactory;
}

} // namespace velto

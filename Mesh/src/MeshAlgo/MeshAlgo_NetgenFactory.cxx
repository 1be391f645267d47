/*
 * Holds the granularity presets and the parameter operations of the Netgen factory, whose settings
 * live in an implementation object shared by its copies.
 */
#include <MeshAlgo_NetgenFactory.hxx>

#include <Base_Allocator.hxx>
#include <MeshAlgo_NetgenFactoryImpl.hxx>

namespace velto {

namespace {

//! Grading, segments per edge and curvature safety of the presets.
struct MeshAlgo_NetgenFactory_Preset
{
    double myGrading;
    int    mySegPerEdge;
    double myCrv;
};

// Indexed by granularity. Towards finer presets the grading falls while the other two values never
// drop. Row 2 must match the member defaults of Parameters.
const MeshAlgo_NetgenFactory_Preset THE_NETGEN_PRESETS[5] = {
    { 0.7, 1, 1.0 }, // very coarse
    { 0.5, 1, 1.5 }, // coarse
    { 0.3, 1, 2.0 }, // moderate
    { 0.2, 2, 3.0 }, // fine
    { 0.1, 3, 5.0 }  // very fine
};

} // namespace

void MeshAlgo_NetgenFactory::Parameters::SetGranularity (int theGranularity)
{
    myGranularity = theGranularity;
    // SetGranularity (4) sets 0.1, 3 and 5.0; a following SetGranularity (7) stores 7 but keeps
    // those three values.
    if (theGranularity >= 0 && theGranularity <= 4) {
        myGrading    = THE_NETGEN_PRESETS[theGranularity].myGrading;
        mySegPerEdge = THE_NETGEN_PRESETS[theGranularity].mySegPerEdge;
        myCrv        = THE_NETGEN_PRESETS[theGranularity].myCrv;
    }
}

bool MeshAlgo_NetgenFactory::Parameters::operator== (const Parameters& theOther) const
{
    // Values are compared exactly, and a differing granularity alone makes two sets unequal. A new
    // field must be added here too, or changes to it go unnoticed.
    return myGlobAbsMaxSize == theOther.myGlobAbsMaxSize && myGlobRelMaxSize == theOther.myGlobRelMaxSize
        && myLocRelMaxSize == theOther.myLocRelMaxSize && myGlobAbsMinSize == theOther.myGlobAbsMinSize
        && myGlobRelMinSize == theOther.myGlobRelMinSize && myGranularity == theOther.myGranularity
        && myGrading == theOther.myGrading && mySegPerEdge == theOther.mySegPerEdge && myCrv == theOther.myCrv
        && myOptSteps == theOther.myOptSteps && myIsVolumeMesh == theOther.myIsVolumeMesh
        && myVolumeOptSteps == theOther.myVolumeOptSteps;
}

MeshAlgo_NetgenFactory::MeshAlgo_NetgenFactory()
    : internal::Base_MeshAlgoFactory (std::allocate_shared<internal::MeshAlgo_NetgenFactoryImpl> (
          Base_Allocator<internal::MeshAlgo_NetgenFactoryImpl>()))
{}

void MeshAlgo_NetgenFactory::SetParameters (const Parameters& theParameters)
{
    // The cast is valid because the constructor installs this implementation type.
    static_cast<internal::MeshAlgo_NetgenFactoryImpl*> (Impl())->myParameters = theParameters;
}

} // namespace velto

/*
 * Keeps the meshing settings in a heap record that each parameter object owns alone, so changing
 * one object does not affect its copies. A granularity preset writes three values at once, while
 * setting one of those three by hand relabels the record Custom. The remaining settings are
 * independent of the preset and leave the label as it is. Setters store what they are given
 * without a range check.
 */
#include <ModelAlgo_BRepMesherParameters.hxx>

namespace velto {

using internal::ModelAlgo_BRepMesherParametersImpl;

// The record starts with its in-class defaults, which equal the Fine preset, and the preset is
// then written over them. Passing Custom therefore yields 0.004, 20 degrees and relative, labelled
// Custom.
ModelAlgo_BRepMesherParameters::ModelAlgo_BRepMesherParameters (Granularity theGranularity, bool theMergeFaceSets)
    : myImpl (std::make_shared<ModelAlgo_BRepMesherParametersImpl>())
{
    myImpl->myMergeFaceSets = theMergeFaceSets;
    SetGranularity (theGranularity);
}

// A new record is allocated first because the assignment writes through myImpl and needs one to
// write into.
ModelAlgo_BRepMesherParameters::ModelAlgo_BRepMesherParameters (const ModelAlgo_BRepMesherParameters& theOther)
    : myImpl (std::make_shared<ModelAlgo_BRepMesherParametersImpl>())
{
    *this = theOther;
}

// Copies the values into the existing record instead of sharing the pointer. Pointers from Impl()
// and references from the accessors stay valid and show the new values; self-assignment changes
// nothing.
ModelAlgo_BRepMesherParameters& ModelAlgo_BRepMesherParameters::operator= (const ModelAlgo_BRepMesherParameters& theOther)
{
    *myImpl = *theOther.myImpl;
    return *this;
}

// Declaring the destructor and the copy operations suppresses the implicit moves, so a moved-from
// object is merely copied and keeps its record.
ModelAlgo_BRepMesherParameters::~ModelAlgo_BRepMesherParameters() {}

void ModelAlgo_BRepMesherParameters::SetGranularity (Granularity theGranularity)
{
    myImpl->myGranularity = theGranularity;
    switch (theGranularity) {
        case Coarse:
            myImpl->myChordalDeflection = 0.05;
            myImpl->myAngularDeflection = 1.0471975511965976;
            myImpl->myIsRelative = true;
            break;
        case Medium:
            myImpl->myChordalDeflection = 0.01;
            myImpl->myAngularDeflection = 0.7853981633974483;
            myImpl->myIsRelative = true;
            break;
        case Fine:
            myImpl->myChordalDeflection = 0.004;
            myImpl->myAngularDeflection = 0.3490658503988659;
            myImpl->myIsRelative = true;
            break;
        // Custom has no values of its own: Coarse followed by Custom leaves 0.05 and 60 degrees in
        // place.
        default:
            break;
    }
}

ModelAlgo_BRepMesherParameters::Granularity ModelAlgo_BRepMesherParameters::GetGranularity() const
{
    return myImpl->myGranularity;
}

double ModelAlgo_BRepMesherParameters::ChordalDeflection() const { return myImpl->myChordalDeflection; }

void ModelAlgo_BRepMesherParameters::SetChordalDeflection (double theValue)
{
    // The label changes even when theValue equals the preset's value.
    myImpl->myGranularity = Custom;
    myImpl->myChordalDeflection = theValue;
}

bool ModelAlgo_BRepMesherParameters::IsRelativeChordalDeflection() const { return myImpl->myIsRelative; }

void ModelAlgo_BRepMesherParameters::SetIsRelativeChordalDeflection (bool theValue)
{
    myImpl->myGranularity = Custom;
    myImpl->myIsRelative = theValue;
}

double ModelAlgo_BRepMesherParameters::AngularDeflection() const { return myImpl->myAngularDeflection; }

void ModelAlgo_BRepMesherParameters::SetAngularDeflection (double theValue)
{
    myImpl->myGranularity = Custom;
    myImpl->myAngularDeflection = theValue;
}

ModelAlgo_BRepMesherParameters::TriangulatorVersion ModelAlgo_BRepMesherParameters::GetTriangulatorVersion() const
{
    return myImpl->myTriangulatorVersion;
}

void ModelAlgo_BRepMesherParameters::SetTriangulatorVersion (TriangulatorVersion theVersion)
{
    // No preset sets the version, so the granularity label stays as it is.
    myImpl->myTriangulatorVersion = theVersion;
}

// The non-const overloads return references into the record, which must not be used after this
// object is destroyed.
bool& ModelAlgo_BRepMesherParameters::MergeFaceSets()                      { return myImpl->myMergeFaceSets; }
bool  ModelAlgo_BRepMesherParameters::MergeFaceSets() const                { return myImpl->myMergeFaceSets; }
bool& ModelAlgo_BRepMesherParameters::GetUVCoordinates()                   { return myImpl->myUVCoordinates; }
bool  ModelAlgo_BRepMesherParameters::GetUVCoordinates() const             { return myImpl->myUVCoordinates; }
bool& ModelAlgo_BRepMesherParameters::GenerateFaceMeshAssociations()       { return myImpl->myFaceMeshAssociations; }
bool  ModelAlgo_BRepMesherParameters::GenerateFaceMeshAssociations() const { return myImpl->myFaceMeshAssociations; }
bool& ModelAlgo_BRepMesherParameters::PreserveVisualizationMesh()          { return myImpl->myPreserveVisualizationMesh; }
bool  ModelAlgo_BRepMesherParameters::PreserveVisualizationMesh() const    { return myImpl->myPreserveVisualizationMesh; }

internal::Base_MeshAlgoFactory& ModelAlgo_BRepMesherParameters::ComputationalMeshAlgo()
{
    return myImpl->myComputationalMeshAlgo;
}

const internal::Base_MeshAlgoFactory& ModelAlgo_BRepMesherParameters::ComputationalMeshAlgo() const
{
    return myImpl->myComputationalMeshAlgo;
}

} // namespace velto

/*
 * Backs the property handle with a heap record behind a shared pointer. Construction and Reset
 * both allocate a record filled with the "not computed" values, and the accessors read or write
 * that record in place. Copying a handle copies only the pointer, so a write through one copy
 * shows in the others until one of them is reset.
 */
#include <ModelAlgo_ValidationPropertyData.hxx>

#include <limits>

namespace velto {

namespace internal {

class ModelAlgo_ValidationPropertyDataImpl
{
public:
    // These defaults survive partial results: for a shape with faces but no solid, ComputeVPData
    // leaves the volume at -1. It also replaces an axis only when the computed vector has positive
    // length.
    ModelAlgo_ValidationPropertyDataImpl()
        : myCentroid (std::numeric_limits<double>::lowest(),
                      std::numeric_limits<double>::lowest(),
                      std::numeric_limits<double>::lowest()),
          myFirstAxis (0., 0., 0.),
          mySecondAxis (0., 0., 0.),
          myThirdAxis (0., 0., 0.),
          myVolume (-1.),
          mySurfaceArea (-1.)
    {
    }

    ModelData_Point     myCentroid;
    ModelData_Direction myFirstAxis;
    ModelData_Direction mySecondAxis;
    ModelData_Direction myThirdAxis;
    double              myVolume;
    double              mySurfaceArea;
};

} // namespace internal

ModelAlgo_ValidationPropertyData::ModelAlgo_ValidationPropertyData()
    : myImpl (std::make_shared<internal::ModelAlgo_ValidationPropertyDataImpl>())
{
}

// Swaps the pointer instead of clearing fields, so copies keep their values. References taken from
// the accessors earlier still point into the old record and dangle once no handle holds it.
void ModelAlgo_ValidationPropertyData::Reset()
{
    myImpl = std::make_shared<internal::ModelAlgo_ValidationPropertyDataImpl>();
}

double ModelAlgo_ValidationPropertyData::Volume() const { return myImpl->myVolume; }
double& ModelAlgo_ValidationPropertyData::Volume() { return myImpl->myVolume; }
double ModelAlgo_ValidationPropertyData::SurfaceArea() const { return myImpl->mySurfaceArea; }
double& ModelAlgo_ValidationPropertyData::SurfaceArea() { return myImpl->mySurfaceArea; }
const ModelData_Point& ModelAlgo_ValidationPropertyData::Centroid() const { return myImpl->myCentroid; }
ModelData_Point& ModelAlgo_ValidationPropertyData::Centroid() { return myImpl->myCentroid; }
const ModelData_Direction& ModelAlgo_ValidationPropertyData::FirstAxisOfInertia() const { return myImpl->myFirstAxis; }
ModelData_Direction& ModelAlgo_ValidationPropertyData::FirstAxisOfInertia() { return myImpl->myFirstAxis; }
const ModelData_Direction& ModelAlgo_ValidationPropertyData::SecondAxisOfInertia() const { return myImpl->mySecondAxis; }
ModelData_Direction& ModelAlgo_ValidationPropertyData::SecondAxisOfInertia() { return myImpl->mySecondAxis; }
const ModelData_Direction& ModelAlgo_ValidationPropertyData::ThirdAxisOfInertia() const { return myImpl->myThirdAxis; }
ModelData_Direction& ModelAlgo_ValidationPropertyData::ThirdAxisOfInertia() { return myImpl->myThirdAxis; }

} // namespace velto

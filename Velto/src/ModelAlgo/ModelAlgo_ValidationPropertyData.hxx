#ifndef _ModelAlgo_ValidationPropertyData_HeaderFile
#define _ModelAlgo_ValidationPropertyData_HeaderFile

#include <Base_Macro.hxx>
#include <ModelData_Direction.hxx>
#include <ModelData_Point.hxx>

#include <memory>

namespace velto {

namespace internal {
class ModelAlgo_ValidationPropertyDataImpl;
}

//! The mass properties of some geometry: volume, surface area, centroid and
//! the principal axes of inertia. -1 for the area or volume and the lowest
//! double for the centroid mean "not computed". Copies share one record;
//! every computation gives the handle a new record.
class VELTO_EXPORT ModelAlgo_ValidationPropertyData
{
public:
    ModelAlgo_ValidationPropertyData();

    double  Volume() const;
    double& Volume();
    double  SurfaceArea() const;
    double& SurfaceArea();

    const ModelData_Point& Centroid() const;
    ModelData_Point&       Centroid();

    const ModelData_Direction& FirstAxisOfInertia() const;
    ModelData_Direction&       FirstAxisOfInertia();
    const ModelData_Direction& SecondAxisOfInertia() const;
    ModelData_Direction&       SecondAxisOfInertia();
    const ModelData_Direction& ThirdAxisOfInertia() const;
    ModelData_Direction&       ThirdAxisOfInertia();

    //! Gives the handle a new default record (copies keep the old one).
    void Reset();

private:
    std::shared_ptr<internal::ModelAlgo_ValidationPropertyDataImpl> myImpl;
};

} // namespace velto

#endif

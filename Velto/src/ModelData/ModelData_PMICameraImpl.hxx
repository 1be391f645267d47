#ifndef _ModelData_PMICameraImpl_HeaderFile
#define _ModelData_PMICameraImpl_HeaderFile

#include <ModelData_BaseObjectImpl.hxx>
#include <ModelData_Direction.hxx>
#include <ModelData_Point.hxx>

namespace velto {
namespace internal {

class VELTO_EXPORT ModelData_PMICameraImpl : public ModelData_BaseObjectImpl
{
public:
    ModelData_PMICameraImpl()
        : myLocation (0.0, 0.0, 0.0), myTargetPoint (0.0, 0.0, 0.0), myUpDirection (0.0, 0.0, 0.0)
    {}

    static int GetTypeId();

    int                  TypeId() const override;
    ModelData_BaseObject Construct() override;

public:
    ModelData_Point     myLocation;
    ModelData_Point     myTargetPoint;
    ModelData_Direction myUpDirection;
};

} // namespace internal
} // namespace velto

#endif

#ifndef _ACISWGGeom_GeometryDriver_HeaderFile
#define _ACISWGGeom_GeometryDriver_HeaderFile

#include <Base_GDriverV3.hxx>

#include <Standard_Type.hxx>

namespace velto {
namespace internal {

//! Base of the writer's curve and surface drivers: a kernel object of class
//! T in, an ACIS curve or a surface wrapper out. Drivers hold no data.
template <typename T>
class ACISWGGeom_GeometryDriver : public Base_GDriverV3<opencascade::handle<Standard_Transient>, const opencascade::handle<Standard_Type>&>
{
public:
    using Base_GDriverV3<opencascade::handle<Standard_Transient>, const opencascade::handle<Standard_Type>&>::Paste;

    static const opencascade::handle<Standard_Type>& GetSourceType() { return STANDARD_TYPE (T); }
    const opencascade::handle<Standard_Type>&        SourceType() const override { return GetSourceType(); }
};

} // namespace internal
} // namespace velto

#endif

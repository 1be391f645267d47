#ifndef _ACISWGTopo_ShapeDriver_HeaderFile
#define _ACISWGTopo_ShapeDriver_HeaderFile

#include <Base_GDriverV3.hxx>

#include <TopAbs_ShapeEnum.hxx>
#include <TopoDS_Shape.hxx>

namespace velto {
namespace internal {

//! Base of the writer's topology drivers: a kernel shape in, an ACIS
//! entity out. Drivers hold no data; one instance serves every thread.
//! Each ends with ACISWGTopo_ShapeDriverHelper::Paste, the attribute step.
class VELTO_EXPORT ACISWGTopo_ShapeDriver : public Base_GDriverV3<TopoDS_Shape, TopAbs_ShapeEnum>
{
public:
    using Base_GDriverV3<TopoDS_Shape, TopAbs_ShapeEnum>::Paste;
};

//! The source type of a concrete driver, answered through its static
//! GetSourceType().
template <typename D, TopAbs_ShapeEnum K>
class ACISWGTopo_TShapeDriver : public ACISWGTopo_ShapeDriver
{
public:
    static TopAbs_ShapeEnum GetSourceType() { return K; }
    TopAbs_ShapeEnum        SourceType() const override { return K; }
};

} // namespace internal
} // namespace velto

#endif

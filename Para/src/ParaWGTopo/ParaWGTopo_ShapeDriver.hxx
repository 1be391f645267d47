#ifndef _ParaWGTopo_ShapeDriver_HeaderFile
#define _ParaWGTopo_ShapeDriver_HeaderFile

#include <Base_GDriverV3.hxx>

#include <TopAbs_ShapeEnum.hxx>
#include <TopoDS_Shape.hxx>

namespace velto {
namespace internal {

//! Base of the writer's topology drivers: a kernel shape in, an XT node
//! out. Drivers hold no data; one instance serves every thread. Each ends
//! with this Paste, which turns the shape's name and colour in the
//! representation into attributes of the node.
class VELTO_EXPORT ParaWGTopo_ShapeDriver : public Base_GDriverV3<TopoDS_Shape, TopAbs_ShapeEnum>
{
public:
    using Base_GDriverV3<TopoDS_Shape, TopAbs_ShapeEnum>::Paste;

    void Paste (const TopoDS_Shape&                      theShape,
                opencascade::handle<Standard_Transient>& theResult,
                Base_GeneratorV2*                        theGenerator) const override;
};

//! The source type of a concrete driver, answered through its static
//! GetSourceType().
template <TopAbs_ShapeEnum K>
class ParaWGTopo_TShapeDriver : public ParaWGTopo_ShapeDriver
{
public:
    static TopAbs_ShapeEnum GetSourceType() { return K; }
    TopAbs_ShapeEnum        SourceType() const override { return K; }
};

} // namespace internal
} // namespace velto

#endif

#ifndef _STEPWGTopo_ShapeDriver_HeaderFile
#define _STEPWGTopo_ShapeDriver_HeaderFile

#include <STEPWG_Driver.hxx>

#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Wire.hxx>

namespace velto {
class ModelData_Body;

namespace internal {

class STEPSchema_RepresentationItem;

//! The topology drivers' shared services.
class VELTO_EXPORT STEPWGTopo_ShapeDriver
{
public:
    //! Gives theItem the name, style and layers that the body's
    //! representation attaches to theShape. Nothing without a generator
    //! context, nor for the context's body itself (the body converter gives
    //! the body's own through the other form).
    static void ConvertAttributes (const TopoDS_Shape&                                         theShape,
                                   const boost::intrusive_ptr<STEPSchema_RepresentationItem>& theItem,
                                   const Base_GeneratorV2&                                     theGenerator);

    static void ConvertAttributes (const ModelData_Body&                                       theBody,
                                   const boost::intrusive_ptr<STEPSchema_RepresentationItem>& theItem,
                                   const Base_GeneratorV2&                                     theGenerator);
};

#define STEPWGTOPO_DECLARE_DRIVER(T, K)                                                      \
    template <>                                                                              \
    VELTO_EXPORT void STEPWG_ShapeDriver<T, K>::DoPaste (const TopoDS_Shape&,                \
                                                         boost::intrusive_ptr<Base_HandledObject>&, \
                                                         Base_GDriverContext&) const;
STEPWGTOPO_DECLARE_DRIVER (TopoDS_Vertex, TopAbs_VERTEX)
STEPWGTOPO_DECLARE_DRIVER (TopoDS_Edge, TopAbs_EDGE)
STEPWGTOPO_DECLARE_DRIVER (TopoDS_Wire, TopAbs_WIRE)
STEPWGTOPO_DECLARE_DRIVER (TopoDS_Face, TopAbs_FACE)
STEPWGTOPO_DECLARE_DRIVER (TopoDS_Shell, TopAbs_SHELL)
STEPWGTOPO_DECLARE_DRIVER (TopoDS_Solid, TopAbs_SOLID)
#undef STEPWGTOPO_DECLARE_DRIVER

} // namespace internal
} // namespace velto

#endif

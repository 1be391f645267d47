#ifndef _IFCWGTopo_ShapeDriver_HeaderFile
#define _IFCWGTopo_ShapeDriver_HeaderFile

#include <IFCWG_Driver.hxx>

#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Wire.hxx>

namespace velto {
class ModelData_Body;

namespace internal {

class IFC4Schema_IfcRepresentationItem;

//! The topology drivers' shared service: the colour of a sub-shape.
class VELTO_EXPORT IFCWGTopo_ShapeDriver
{
public:
    //! Records for theItem the style of the appearance that the body's
    //! representation gives theShape: a surface style for solids, shells
    //! and faces, a curve style for wires and edges, none for vertices. An
    //! item keeps a style recorded before. Nothing without a generator
    //! context, nor for the context's body itself (the body converter
    //! records the body's own through the other form).
    static void ConvertAttributes (const TopoDS_Shape&                                            theShape,
                                   const boost::intrusive_ptr<IFC4Schema_IfcRepresentationItem>& theItem,
                                   const Base_GeneratorV2&                                        theGenerator);

    static void ConvertAttributes (const ModelData_Body&                                          theBody,
                                   const boost::intrusive_ptr<IFC4Schema_IfcRepresentationItem>& theItem,
                                   const Base_GeneratorV2&                                        theGenerator);
};

#define IFCWGTOPO_DECLARE_DRIVER(T, E)                                                                \
    template <>                                                                                       \
    VELTO_EXPORT void IFCWG_ShapeDriver<T, E>::DoPaste (const TopoDS_Shape&,                          \
                                                        boost::intrusive_ptr<Base_HandledObject>&,    \
                                                        Base_GDriverContext&) const;
IFCWGTOPO_DECLARE_DRIVER (TopoDS_Vertex, TopAbs_VERTEX)
IFCWGTOPO_DECLARE_DRIVER (TopoDS_Edge, TopAbs_EDGE)
IFCWGTOPO_DECLARE_DRIVER (TopoDS_Wire, TopAbs_WIRE)
IFCWGTOPO_DECLARE_DRIVER (TopoDS_Face, TopAbs_FACE)
IFCWGTOPO_DECLARE_DRIVER (TopoDS_Shell, TopAbs_SHELL)
IFCWGTOPO_DECLARE_DRIVER (TopoDS_Solid, TopAbs_SOLID)
#undef IFCWGTOPO_DECLARE_DRIVER

} // namespace internal
} // namespace velto

#endif

#ifndef _ModelData_ShapeFactory_HeaderFile
#define _ModelData_ShapeFactory_HeaderFile

#include <ModelData_BodyList.hxx>

namespace velto {

//! Turns kernel shapes into the kit's typed topology. A solid, shell, face,
//! wire, edge or vertex becomes its view; a compound is sorted by kind into
//! bodies. The result wraps the caller's kernel data without copying it.
class VELTO_EXPORT ModelData_ShapeFactory
{
public:
    //! Null for a null shape or an internal or external orientation. Single
    //! child compounds are unwrapped; a compound holding one kind of
    //! free content (faces and shells, or edges and wires) becomes one body
    //! over the compound itself; otherwise a body list of a sheet body, a
    //! wireframe body, one body per solid and one per free vertex, in this
    //! order (a single body stands for itself).
    static ModelData_Shape Create (const TopoDS_Shape& theShape);

    //! Create, then a single solid, shell, face, wire, edge or vertex is
    //! wrapped into a body of the matching body type.
    static ModelData_Shape CreateRoot (const TopoDS_Shape& theShape);

    //! CreateRoot as a list: a body becomes a list of one; null gives a null list.
    static ModelData_BodyList CreateBodyList (const TopoDS_Shape& theShape);
};

} // namespace velto

#endif

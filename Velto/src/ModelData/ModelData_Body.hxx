#ifndef _ModelData_Body_HeaderFile
#define _ModelData_Body_HeaderFile

#include <ModelData_Shape.hxx>

namespace velto {

//! One coherent piece of topology of one body type: isolated vertices
//! (acorn), wires and edges (wireframe), shells and faces (sheet) or solids.
class VELTO_EXPORT ModelData_Body : public ModelData_Shape
{
public:
    ModelData_Body() {}

    //! A new body over the kernel shape; no check of the content.
    ModelData_Body (const TopoDS_Shape& theShape, ModelData_BodyType theType);

    //! ModelData_BT_Undefined for a null body.
    ModelData_BodyType BodyType() const;

    //! A body holding the shape: a body is returned as it is, a body list
    //! gives its first body, anything else goes through the root factory.
    static ModelData_Body Create (const ModelData_Shape& theShape);

    //! Adds a shape that fits the body type (edges and wires to a wireframe,
    //! faces and shells to a sheet, bodies of the same type and body lists
    //! piece by piece); acorn and solid bodies take nothing. A null body
    //! becomes the body of the shape. Returns whether something was added.
    bool Append (const ModelData_Shape& theShape);

    //! The same handle read as a body; the type is not checked.
    static const ModelData_Body& Cast (const ModelData_Shape& theShape) { return static_cast<const ModelData_Body&> (theShape); }
    static ModelData_Body& Cast (ModelData_Shape& theShape) { return static_cast<ModelData_Body&> (theShape); }
};

} // namespace velto

#endif

#ifndef _ModelData_ShapeType_HeaderFile
#define _ModelData_ShapeType_HeaderFile

namespace velto {

//! The kind of a shape; 2 to 7 equal the kernel's kind numbers.
enum ModelData_ShapeType
{
    ModelData_ST_BodyList  = 0,
    ModelData_ST_Body      = 1,
    ModelData_ST_Solid     = 2,
    ModelData_ST_Shell     = 3,
    ModelData_ST_Face      = 4,
    ModelData_ST_Wire      = 5,
    ModelData_ST_Edge      = 6,
    ModelData_ST_Vertex    = 7,
    ModelData_ST_Undefined = 8
};

enum ModelData_ShapeOrientation
{
    ModelData_SO_Forward   = 0,
    ModelData_SO_Reversed  = 1,
    ModelData_SO_Undefined = 16
};

//! What a body holds.
enum ModelData_BodyType
{
    ModelData_BT_Undefined = 0,   //!< the type read from a null body
    ModelData_BT_Acorn     = 1,   //!< isolated vertices
    ModelData_BT_Wireframe = 2,   //!< wires and edges
    ModelData_BT_Sheet     = 3,   //!< shells and faces
    ModelData_BT_Solid     = 4    //!< solids
};

} // namespace velto

#endif

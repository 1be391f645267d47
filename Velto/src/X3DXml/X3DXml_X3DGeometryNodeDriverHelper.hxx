#ifndef _X3DXml_X3DGeometryNodeDriverHelper_HeaderFile
#define _X3DXml_X3DGeometryNodeDriverHelper_HeaderFile

#include <Base_Macro.hxx>

#include <Standard_Handle.hxx>

namespace velto {
namespace internal {

class X3DBase_MFVec3d;
class X3DRendering_X3DColorNode;
class X3DXml_Persistent;
class X3DXml_WMapper;

//! Writes the "Coordinate" and "Color" children of the geometry nodes.
//! They are written directly, not through the mapper: they carry no DEF,
//! USE or metadata.
class VELTO_EXPORT X3DXml_X3DGeometryNodeDriverHelper
{
public:
    //! A "Coordinate" child with "point" (lengths divided by the unit
    //! coefficient); nothing for a null list.
    static void Paste (const opencascade::handle<X3DBase_MFVec3d>& theCoord, X3DXml_Persistent& theOut,
                       X3DXml_WMapper* theMapper);

    //! A "Color" child with "color" when the colour node is an
    //! X3DRendering_Color; nothing otherwise.
    static void Paste (const opencascade::handle<X3DRendering_X3DColorNode>& theColor, X3DXml_Persistent& theOut,
                       X3DXml_WMapper* theMapper);
};

} // namespace internal
} // namespace velto

#endif

#ifndef _X3DXml_X3DGeometryNodeRMDriverHelper_HeaderFile
#define _X3DXml_X3DGeometryNodeRMDriverHelper_HeaderFile

#include <Base_Macro.hxx>

#include <Standard_Handle.hxx>

class LDOM_Element;

namespace velto {
namespace internal {

class X3DBase_MFVec3d;
class X3DRendering_X3DColorNode;
class X3DXml_RMapper;

//! Reads the "Coordinate" and "Color" children of the geometry nodes, the
//! first of each name; without such a child the value stays unchanged.
class VELTO_EXPORT X3DXml_X3DGeometryNodeRMDriverHelper
{
public:
    //! "point" of the "Coordinate" child (lengths times the unit coefficient).
    static void Paste (const LDOM_Element& theElement, X3DXml_RMapper* theMapper,
                       opencascade::handle<X3DBase_MFVec3d>& theCoord);

    //! A new X3DRendering_Color from "color" of the "Color" child.
    static void Paste (const LDOM_Element& theElement, X3DXml_RMapper* theMapper,
                       opencascade::handle<X3DRendering_X3DColorNode>& theColor);
};

} // namespace internal
} // namespace velto

#endif

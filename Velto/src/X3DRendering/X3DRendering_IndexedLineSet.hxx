#ifndef _X3DRendering_IndexedLineSet_HeaderFile
#define _X3DRendering_IndexedLineSet_HeaderFile

#include <X3DBase_MFInt32.hxx>
#include <X3DRendering_X3DGeometryNode.hxx>

namespace velto {
namespace internal {

//! X3D indexed polylines (-1 ends a polyline). Readers fill it; the VRML
//! layer turns it into line sets.
class VELTO_EXPORT X3DRendering_IndexedLineSet : public X3DRendering_X3DGeometryNode
{
public:
    X3DRendering_IndexedLineSet() {}

    const opencascade::handle<X3DBase_MFInt32>& CoordIndex() const { return myCoordIndex; }
    void SetCoordIndex (const opencascade::handle<X3DBase_MFInt32>& theList) { myCoordIndex = theList; }

    const opencascade::handle<X3DBase_MFInt32>& ColorIndex() const { return myColorIndex; }
    void SetColorIndex (const opencascade::handle<X3DBase_MFInt32>& theList) { myColorIndex = theList; }

    void Accept (X3DBase_NodeVisitor& theVisitor) const override;

    DEFINE_STANDARD_RTTIEXT (X3DRendering_IndexedLineSet, X3DRendering_X3DGeometryNode)

private:
    opencascade::handle<X3DBase_MFInt32> myCoordIndex;
    opencascade::handle<X3DBase_MFInt32> myColorIndex;
};

} // namespace internal
} // namespace velto

#endif

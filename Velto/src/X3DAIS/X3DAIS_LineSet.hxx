#ifndef _X3DAIS_LineSet_HeaderFile
#define _X3DAIS_LineSet_HeaderFile

#include <X3DAIS_Geometry.hxx>
#include <X3DRendering_LineSet.hxx>

#include <Graphic3d_ArrayOfPolylines.hxx>

namespace velto {
namespace internal {

//! The kernel object of an X3D line set: one polyline array, the same in every
//! display mode, picked through its polylines.
class VELTO_EXPORT X3DAIS_LineSet : public X3DAIS_Geometry
{
public:
    X3DAIS_LineSet (const opencascade::handle<X3DRendering_LineSet>&  theNode,
                    const opencascade::handle<X3DShape_Appearance>& theAppearance);

    opencascade::handle<X3DRendering_LineSet> Node() const;

    //! True when the node's colour list gives the vertex colours.
    bool HasUsableColors() const;

    //! The polylines as drawn; null without a node, without coordinates or
    //! when the vertex counts do not fit the coordinates.
    opencascade::handle<Graphic3d_ArrayOfPolylines> ComputePolylines() const;

    void Compute (const opencascade::handle<PrsMgr_PresentationManager>& thePrsMgr,
                  const opencascade::handle<Prs3d_Presentation>&         thePrs,
                  const Standard_Integer                                 theMode) override;

    void ComputeSelection (const opencascade::handle<SelectMgr_Selection>& theSelection,
                           const Standard_Integer                          theMode) override;

    DEFINE_STANDARD_RTTIEXT (X3DAIS_LineSet, X3DAIS_Geometry)

private:
    //! True when every vertex count is non-negative and they sum to at most
    //! the number of coordinates.
    bool HasValidCounts() const;
};

} // namespace internal
} // namespace velto

#endif

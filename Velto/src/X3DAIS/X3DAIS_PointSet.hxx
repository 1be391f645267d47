#ifndef _X3DAIS_PointSet_HeaderFile
#define _X3DAIS_PointSet_HeaderFile

#include <X3DAIS_Geometry.hxx>
#include <X3DRendering_PointSet.hxx>

#include <Graphic3d_ArrayOfPoints.hxx>

#include <vector>

namespace velto {
namespace internal {

//! The kernel object of an X3D point set: points grouped by colour, the same
//! in every display mode, picked through its points.
class VELTO_EXPORT X3DAIS_PointSet : public X3DAIS_Geometry
{
public:
    //! The points of one colour; without a colour list, all points with the
    //! material's emissive colour, or the drawer's colour when there is none.
    struct PointArray
    {
        bool                                         HasColor = false;
        ModelData_Color                              Color;
        opencascade::handle<Graphic3d_ArrayOfPoints> Points;
    };

    X3DAIS_PointSet (const opencascade::handle<X3DRendering_PointSet>& theNode,
                     const opencascade::handle<X3DShape_Appearance>&  theAppearance);

    opencascade::handle<X3DRendering_PointSet> Node() const;

    //! The arrays as drawn, in ascending order of their colours.
    std::vector<PointArray> ComputePointArrays() const;

    void Compute (const opencascade::handle<PrsMgr_PresentationManager>& thePrsMgr,
                  const opencascade::handle<Prs3d_Presentation>&         thePrs,
                  const Standard_Integer                                 theMode) override;

    void ComputeSelection (const opencascade::handle<SelectMgr_Selection>& theSelection,
                           const Standard_Integer                          theMode) override;

    DEFINE_STANDARD_RTTIEXT (X3DAIS_PointSet, X3DAIS_Geometry)
};

} // namespace internal
} // namespace velto

#endif

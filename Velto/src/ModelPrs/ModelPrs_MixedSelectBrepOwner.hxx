#ifndef _ModelPrs_MixedSelectBrepOwner_HeaderFile
#define _ModelPrs_MixedSelectBrepOwner_HeaderFile

#include <Base_Macro.hxx>

#include <StdSelect_BRepOwner.hxx>
#include <TopoDS_Shape.hxx>

namespace velto {
namespace internal {

//! The owner of one face that also knows the whole shape the face belongs to.
//! In shape mode (TopAbs_SHAPE) it reports and highlights the whole object,
//! in face mode (TopAbs_FACE) the face, so one set of sensitive entities
//! serves object picking and face picking.
class VELTO_EXPORT ModelPrs_MixedSelectBrepOwner : public StdSelect_BRepOwner
{
    DEFINE_STANDARD_RTTIEXT (ModelPrs_MixedSelectBrepOwner, StdSelect_BRepOwner)

public:
    //! Switches the owner's mode for the scope of the guard. The highlight
    //! made inside the scope is remembered as made in that mode, so that the
    //! next Unhilight removes the right presentation.
    class VELTO_EXPORT TempMode
    {
    public:
        TempMode (Handle (ModelPrs_MixedSelectBrepOwner) & theOwner, int theMode);
        ~TempMode();
        TempMode (const TempMode&)            = delete;
        TempMode& operator= (const TempMode&) = delete;

    private:
        Handle (ModelPrs_MixedSelectBrepOwner) & myOwner;
        int mySavedMode;
        int myMode;
    };

    ModelPrs_MixedSelectBrepOwner (const TopoDS_Shape& theMainShape,
                                   const TopoDS_Shape& theFace,
                                   const Handle (SelectMgr_SelectableObject) & theSelectable,
                                   int  thePriority,
                                   bool theFromDecomposition);

    void ActivateMode (int theMode);

    int Mode() const { return myMode; }
    int HighlightMode() const { return myHighlightMode; }

    TopoDS_Shape GetMainShape() const;
    TopoDS_Shape GetFaceShape() const;

    Standard_Boolean IsHilighted (const Handle (PrsMgr_PresentationManager) & thePM, const Standard_Integer theMode = 0) const override;
    void HilightWithColor (const Handle (PrsMgr_PresentationManager) & thePM,
                           const Handle (Prs3d_Drawer) & theStyle,
                           const Standard_Integer theMode) override;
    void Unhilight (const Handle (PrsMgr_PresentationManager) & thePM, const Standard_Integer theMode = 0) override;
    void Clear (const Handle (PrsMgr_PresentationManager) & thePM, const Standard_Integer theMode = 0) override;
    void UpdateHighlightTrsf (const Handle (V3d_Viewer) & theViewer,
                              const Handle (PrsMgr_PresentationManager) & theManager,
                              const Standard_Integer theDispMode) override;

private:
    int          myMode;
    int          myHighlightMode;
    TopoDS_Shape myOtherShape;
};

} // namespace internal
} // namespace velto

#endif

#ifndef _ModelPrs_ConnectedInteractive_HeaderFile
#define _ModelPrs_ConnectedInteractive_HeaderFile

#include <Base_Macro.hxx>

#include <AIS_ConnectedInteractive.hxx>

namespace velto {
namespace internal {

//! A placed reference to another interactive object, as an instance shows its
//! part's shared presentation. With a B-rep representation object behind it,
//! whole-object (mode 0) and face (mode 4) selection share one set of
//! entities whose mixed owners tell the two apart.
class VELTO_EXPORT ModelPrs_ConnectedInteractive : public AIS_ConnectedInteractive
{
    DEFINE_STANDARD_RTTIEXT (ModelPrs_ConnectedInteractive, AIS_ConnectedInteractive)

public:
    ModelPrs_ConnectedInteractive();

    void Compute (const Handle (PrsMgr_PresentationManager) & theManager,
                  const Handle (Prs3d_Presentation) & thePrs,
                  const Standard_Integer theMode) override;

    void ComputeSelection (const Handle (SelectMgr_Selection) & theSelection, const Standard_Integer theMode) override;

    //! Switches the mixed owners to whole-shape (0) or face (4) picking.
    void ActivateSelectionMode (int theMode) const;

    //! Whether the object may show as a ghost while hidden (the desktop
    //! view's ghost display reads it).
    bool myGhostHideEnabled = true;

protected:
    void computeSubShapeSelection (const Handle (SelectMgr_Selection) & theSelection, const Standard_Integer theMode);
};

} // namespace internal
} // namespace velto

#endif

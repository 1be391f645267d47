#ifndef _ModelPrs_BRepRepresentationObjectBase_HeaderFile
#define _ModelPrs_BRepRepresentationObjectBase_HeaderFile

#include <Base_Macro.hxx>
#include <ModelData_Appearance.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_Body.hxx>

#include <AIS_InteractiveObject.hxx>

namespace velto {
namespace internal {

//! What the two B-rep representation objects share: drawing through the B-rep
//! helper in display modes 0 to 2, and one set of sensitive entities for
//! whole-object (mode 0) and face (mode 4) selection, told apart by the
//! mixed owners' mode.
class VELTO_EXPORT ModelPrs_BRepRepresentationObjectBase : public AIS_InteractiveObject
{
    DEFINE_STANDARD_RTTIEXT (ModelPrs_BRepRepresentationObjectBase, AIS_InteractiveObject)

public:
    //! The kit's shared highlight styles as the object's highlight drawers.
    static void SetupHighlight (AIS_InteractiveObject& theObject);

    ModelData_Appearance Appearance() const { return myAppearance; }

    //! Keeps the stored handle when the appearance is equal; recomputes nothing.
    void SetAppearance (const ModelData_Appearance& theAppearance);

    void SetPriorityOfSubshapesAppearance (bool thePriority) { myPriority = thePriority; }
    bool PriorityOfSubshapesAppearance() const { return myPriority; }

    const ModelData_BRepRepresentation& Representation() const { return myRepresentation; }
    const ModelData_Body&               Body() const { return myBody; }

    //! Switches the mixed owners of the existing selection to whole-shape
    //! (mode 0) or face (mode 4) picking; other modes do nothing.
    void ActivateSelectionMode (int theMode) const;

    //! Switches the mixed owners of a selection to the shape type of theMode.
    static void ActivateSelectionMode (const SelectMgr_SelectableObject& theObject, int theMode);

    Standard_Boolean AcceptShapeDecomposition() const override { return true; }

    void Compute (const Handle (PrsMgr_PresentationManager) & theManager,
                  const Handle (Prs3d_Presentation) & thePrs,
                  const Standard_Integer theMode) override;

    void ComputeSelection (const Handle (SelectMgr_Selection) & theSelection, const Standard_Integer theMode) override;

    //! Changes the shaded material without recomputation.
    void SetMaterial (const Graphic3d_MaterialAspect& theMaterial) override;

    //! Changes the line width without recomputation; raises
    //! Aspect_AspectLineDefinitionError for a width not above 0.
    void SetWidth (const Standard_Real theWidth) override;

    //! Whether the object may show as a ghost while hidden (the desktop
    //! view's ghost display reads it).
    bool myGhostHideEnabled = true;

protected:
    ModelPrs_BRepRepresentationObjectBase (const ModelData_BRepRepresentation& theRep,
                                           const ModelData_Body&               theBody,
                                           const ModelData_Appearance&         theAppearance);

    //! True when there is nothing to draw.
    virtual bool IsEmpty() const = 0;

    //! The class name the selection failure message carries.
    virtual const char* ClassName() const = 0;

private:
    ModelData_BRepRepresentation myRepresentation;
    ModelData_Body               myBody;
    ModelData_Appearance         myAppearance;
    bool                         myPriority;
};

} // namespace internal
} // namespace velto

#endif

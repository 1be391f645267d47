/*
 * Declares an Open CASCADE interactive object that is attached to other objects and changes their
 * placement during a mouse drag. The outer class holds the placement, the active part and the drag
 * state; it owns a centre and three axis helpers, and an axis in turn owns a translator and a
 * rotator with their primitive arrays, plus the groups, highlight presentations and labels used to
 * draw them. A drag needs attached objects and runs as StartTransform, then Transform for
 * successive mouse positions, then StopTransform. The inline setters merely store a value, so
 * drawing is a separate step. The static helpers on placements and groups read no member state,
 * which lets the ruler use them without a manipulator.
 */
#ifndef _ModelPrs_AISManipulator_HeaderFile
#define _ModelPrs_AISManipulator_HeaderFile

#include <Base_Allocator.hxx>
#include <Base_Macro.hxx>
#include <ModelPrs_AISLabel.hxx>
#include <ModelPrs_AISManipulatorMode.hxx>
#include <ModelPrs_AISManipulatorObjectSequence.hxx>

#include <AIS_InteractiveObject.hxx>
#include <Bnd_Box.hxx>
#include <Graphic3d_ArrayOfPrimitives.hxx>
#include <Graphic3d_Group.hxx>
#include <NCollection_Sequence.hxx>
#include <Prs3d_Presentation.hxx>
#include <Quantity_Color.hxx>
#include <SelectMgr_SequenceOfOwner.hxx>
#include <TopoDS_Shape.hxx>
#include <gp_Ax1.hxx>
#include <gp_Ax2.hxx>
#include <gp_Pln.hxx>
#include <gp_Trsf.hxx>

#include <utility>
#include <vector>

// Forward declarations are enough because the declarations below name these types only through
// handles passed by reference; code that dereferences such a handle must include the full header.
class Prs3d_ShadingAspect;
class V3d_View;

namespace velto {
namespace internal {

// Declared ahead of the class because the handle macro on the next line already needs the name.
class ModelPrs_AISManipulator;
DEFINE_STANDARD_HANDLE (ModelPrs_AISManipulator, AIS_InteractiveObject)

//! Moves and turns the objects it is attached to: three axes, each with a
//! translator (double arrow) and a rotator (triangle on a circle). A part
//! under the mouse becomes the active mode; a drag translates along or
//! rotates about its axis, rotations truncated to whole degrees; the
//! distance or angle given back is shown as 3D text beside the part.
//! Not thread-safe: it lives on the render thread of its view.
class VELTO_EXPORT ModelPrs_AISManipulator : public AIS_InteractiveObject
{
    // Needs a matching IMPLEMENT_STANDARD_RTTIEXT with the same two names in one source file. The
    // second name must stay the direct base class, or DownCast and IsKind would follow a wrong
    // type chain.
    DEFINE_STANDARD_RTTIEXT (ModelPrs_AISManipulator, AIS_InteractiveObject)

public:
    // Both flags start true. SetTransformBehavior replaces the pair, while ChangeTransformBehavior
    // gives a reference for switching one flag and leaving the other as it was.
    struct BehaviorOnTransform
    {
        BehaviorOnTransform() : FollowTranslation (true), FollowRotation (true) {}
        bool FollowTranslation;
        bool FollowRotation;
    };

    // The allocator is part of a vector's type, so a plain std::vector of the same elements does
    // not convert to these three; callers must build the typedef itself.
    typedef std::vector<ModelPrs_AISLabel::LabelData, Base_Allocator<ModelPrs_AISLabel::LabelData> > LabelVector;
    typedef std::vector<TopoDS_Shape, Base_Allocator<TopoDS_Shape> > ShapeVector;
    typedef std::vector<std::pair<double, double>, Base_Allocator<std::pair<double, double> > > SizeVector;

    class VELTO_EXPORT AxisTranslator
    {
    public:
        AxisTranslator (float theLength, const gp_Pnt& theStart) : myLength (theLength), myStart (theStart) {}
        // The comparison merely skips a store of an equal value. A NaN never equals anything, so
        // it is stored too; callers must pass a finite length.
        void SetLength (float theLength) { if (myLength != theLength) { myLength = theLength; } }
        // Returns a reference to the member, so a kept reference follows later SetLength calls;
        // copy the value to compare old with new.
        const float& Length() const { return myLength; }
        void SetStartPosition (const gp_Pnt& theStart) { myStart = theStart; }
        const gp_Pnt& StartPosition() const { return myStart; }
        const std::vector<Handle(Graphic3d_ArrayOfPrimitives)>& Geometry() const { return myGeometry; }
        // The constructor leaves myGeometry empty and the setters touch only length and start
        // point. Init therefore has to run before Geometry is read, and again after either value
        // changes, for the arrays to match them.
        void Init();
    private:
        float                                          myLength;
        gp_Pnt                                         myStart;
        std::vector<Handle(Graphic3d_ArrayOfPrimitives)> myGeometry;
    };

    class VELTO_EXPORT AxisRotator
    {
    public:
        // Builds no arrays: Geometry is empty until the geometry has been initialised, so its
        // entries 0 to 2 must not be indexed before that.
        explicit AxisRotator (const gp_Pnt& theStart) : myStart (theStart) {}
        void SetStartPosition (const gp_Pnt& theStart) { myStart = theStart; }
        const gp_Pnt& StartPosition() const { return myStart; }
        //! 0 the triangle, 1 the short arc, 2 the full circle.
        const std::vector<Handle(Graphic3d_ArrayOfPrimitives)>& Geometry() const { return myGeometry; }
        void Init();
        void InitCurveGeometry (const gp_Pnt& theStart, double theArcLength);
    private:
        gp_Pnt                                         myStart;
        std::vector<Handle(Graphic3d_ArrayOfPrimitives)> myGeometry;
    };

    // Colour and size are public and carry no change tracking; assigning them draws nothing until
    // Compute is called with a presentation.
    class VELTO_EXPORT Centre
    {
    public:
        Centre (const Quantity_Color& theColor, double theSize) : myColor (theColor), mySize (theSize) {}
        void Compute (const Handle(Prs3d_Presentation)& thePrs, const Handle(Prs3d_ShadingAspect)& theAspect);
        Quantity_Color myColor;
        double         mySize;
    };

    class VELTO_EXPORT Axis
    {
    public:
        // AxisTranslator and AxisRotator have no default constructor, so this constructor must
        // give both a start point, and the translator a length, in its initialiser list.
        Axis (const gp_Ax1& theAxis, const Quantity_Color& theActiveColor, const Quantity_Color& theNonActiveColor);

        const gp_Ax1& ReferenceAxis() const { return myReferenceAxis; }
        const gp_Ax1& Position() const { return myPosition; }
        void SetPosition (const gp_Ax1& thePosition) { myPosition = thePosition; }
        void Transform (const Handle(TopLoc_Datum3D)& theTrsf);
        void SetTransformPersistence (const Handle(Graphic3d_TransformPers)& thePers);

        bool HasTranslation() const { return myHasTranslation; }
        bool HasRotation() const { return myHasRotation; }
        // Translation and rotation are switched separately, so an axis can offer both parts, one
        // or none. The setter only records the choice and leaves groups already drawn alone.
        void SetTranslation (bool theOn) { myHasTranslation = theOn; }
        void SetRotation (bool theOn) { myHasRotation = theOn; }
        // The two active flags are independent bits: setting one does not clear the other. Code
        // that wants a single active part has to clear the old flag itself, or both getters report
        // true.
        void SetTranslatorActive (bool theOn) { myIsTranslatorActive = theOn; }
        void SetRotatorActive (bool theOn) { myIsRotatorActive = theOn; }
        bool IsTranslatorActive() const { return myIsTranslatorActive; }
        bool IsRotatorActive() const { return myIsRotatorActive; }
        void SetStartTranslation (bool theOn) { myStartTranslation = theOn; }
        void SetStartRotation (bool theOn) { myStartRotation = theOn; }
        bool IsStartTranslation() const { return myStartTranslation; }
        bool IsStartRotation() const { return myStartRotation; }
        // Stored unchecked, non-finite values included, so code that turns the distance or the
        // angle into text has to test it first.
        void SetTranslationDistance (float theDistance) { myTranslationDistance = theDistance; }
        void SetRotationAngle (float theAngle) { myRotationAngle = theAngle; }
        float TranslationDistance() const { return myTranslationDistance; }
        float RotationAngle() const { return myRotationAngle; }
        void SetActiveColor (const Quantity_Color& theColor) { myActiveColor = theColor; }
        void SetNonActiveColor (const Quantity_Color& theColor) { myNonActiveColor = theColor; }
        Quantity_Color ActiveColor() const { return myActiveColor; }
        Quantity_Color NonActiveColor() const { return myNonActiveColor; }

        // A handle that has not been assigned yet is null, so test these groups and the highlight
        // presentations below before drawing into them.
        const Handle(Graphic3d_Group)& TranslatorGroup() const { return myTranslatorGroup; }
        const Handle(Graphic3d_Group)& RotatorGroup() const { return myRotatorGroup; }
        const Handle(Prs3d_Presentation)& TranslatorHighlightPrs() const { return myTranslatorHighlightPrs; }
        const Handle(Prs3d_Presentation)& RotatorHighlightPrs() const { return myRotatorHighlightPrs; }
        const gp_Pnt& RotatorTrianglePosition() const { return myRotatorTrianglePosition; }
        float TranslatorLength() const { return myTranslator.Length(); }
        // Calling front on an empty vector is undefined behaviour, so the rotator geometry must
        // have been built first. It relies on the triangle being entry 0; reordering the arrays
        // would return an arc or the circle here.
        const Handle(Graphic3d_ArrayOfPrimitives)& RotatorTriangleGeometry() const { return myRotator.Geometry().front(); }
        const AxisTranslator& Translator() const { return myTranslator; }
        const AxisRotator& Rotator() const { return myRotator; }

        void Compute (const Handle(PrsMgr_PresentationManager)& thePM, const Handle(Prs3d_Presentation)& thePrs,
                      const Handle(Prs3d_Drawer)& theDrawer);

        void SetLabelData (const LabelVector& theLabels);
        void PrecomputeText (const Handle(Prs3d_Drawer)& theDrawer);
        void Compute3dText (const Handle(Prs3d_Presentation)& thePrs, const ModelPrs_AISLabel::LabelData& theLabel,
                            const Handle(Prs3d_Drawer)& theDrawer, const gp_Pln& thePlane);
        const LabelVector& Labels() const { return myLabels; }
        const ShapeVector& TextShapes() const { return myTextShapes; }
        const SizeVector& TextSizes() const { return myTextSizes; }

    private:
        // Takes the label by non-const reference, unlike Compute3dText, so the label passed in may
        // be changed; pass a copy if the original values matter.
        void computeText (const Handle(Prs3d_Presentation)& thePrs, const Handle(Prs3d_Drawer)& theDrawer,
                          ModelPrs_AISLabel::LabelData& theLabel, const gp_Pln& thePlane);

    private:
        gp_Ax1                        myReferenceAxis;
        // The line of this one axis as a gp_Ax1, replaceable through SetPosition. It is distinct
        // from the manipulator's own myPosition, which is a full gp_Ax2 placement, and from
        // myReferenceAxis, which has a getter but no setter.
        gp_Ax1                        myPosition;
        Quantity_Color                myActiveColor;
        Quantity_Color                myNonActiveColor;
        gp_Pnt                        myRotatorTrianglePosition;
        float                         myTranslationDistance;
        float                         myRotationAngle;
        bool                          myHasTranslation;
        bool                          myHasRotation;
        bool                          myIsTranslatorActive;
        bool                          myIsRotatorActive;
        bool                          myStartRotation;
        bool                          myStartTranslation;
        AxisTranslator                myTranslator;
        AxisRotator                   myRotator;
        // Copying an Axis copies these handles, not the groups behind them, so both copies would
        // draw into the same groups. Work on the axis through a reference.
        Handle(Graphic3d_Group)       myTranslatorGroup;
        Handle(Graphic3d_Group)       myRotatorGroup;
        Handle(Prs3d_Presentation)    myTranslatorHighlightPrs;
        Handle(Prs3d_Presentation)    myRotatorHighlightPrs;
        LabelVector                   myLabels;
        ShapeVector                   myTextShapes;
        SizeVector                    myTextSizes;
    };

    ModelPrs_AISManipulator();

    // Object filters that go by kind treat the manipulator as a dimension.
    AIS_KindOfInteractive Type() const override { return AIS_KindOfInteractive_Dimension; }
    // With automatic highlighting off, the interactive context leaves highlighting to the object
    // and calls HilightSelected, ClearSelected and HilightOwnerWithColor. Returning true would
    // bypass these overrides and the separate highlight presentations of the parts.
    Standard_Boolean IsAutoHilight() const override { return Standard_False; }

    // Differs from the private setTransformPersistence only in the case of its first letter. This
    // one is the virtual entry reached through the base class, so take care which of the two a
    // call names.
    void SetTransformPersistence (const Handle(Graphic3d_TransformPers)& thePers) override;

    // Attachment is nothing but the presence of an owner on this interactive object. Using
    // SetOwner or ClearOwner for another purpose would therefore change the answer here and in
    // HasActiveMode.
    bool IsAttached() const { return HasOwner(); }
    // Needs both an owner and a mode. With translation still stored but the owner cleared, this
    // returns false while ActiveMode goes on returning translation, so test this before acting on
    // the mode.
    bool HasActiveMode() const { return IsAttached() && myActiveMode != ModelPrs_MM_None; }
    bool HasActiveTransformation() const { return myHasStartedTransformation; }
    ModelPrs_AISManipulatorMode ActiveMode() const { return myActiveMode; }
    const int& ActiveAxisIndex() const { return myActiveAxisIndex; }
    const gp_Ax2& Position() const { return myPosition; }
    bool ZoomPersistence() const { return myIsZoomPersistentMode; }
    bool IsModeActivationOnDetection() const { return myIsActivationOnDetection; }
    const BehaviorOnTransform& TransformBehavior() const { return myBehaviorOnTransform; }
    BehaviorOnTransform& ChangeTransformBehavior() { return myBehaviorOnTransform; }
    gp_Trsf StartTransformation() const;
    gp_Trsf StartTransformation (int theIndex) const;
    Handle(ModelPrs_AISManipulatorObjectSequence) Objects() const;
    Handle(AIS_InteractiveObject) Object (int theIndex) const;
    // Object indices start at 1, as in Open CASCADE sequences, so this is the first attached
    // object; axis indices start at 0.
    Handle(AIS_InteractiveObject) Object() const { return Object (1); }

    void SetModeActivationOnDetection (bool theOn) { myIsActivationOnDetection = theOn; }
    void SetTransformBehavior (const BehaviorOnTransform& theBehavior) { myBehaviorOnTransform = theBehavior; }
    void SetZoomPersistence (bool theOn);
    // A gp_Ax2 is right-handed by construction, so a mirrored placement cannot be expressed; the Y
    // direction follows from the main and X directions.
    void SetPosition (const gp_Ax2& thePosition);
    void SetColor (const Quantity_Color& theActive, const Quantity_Color& theNonActive, const Quantity_Color& theText);
    void SetPart (int theAxisIndex, ModelPrs_AISManipulatorMode theMode, bool theOn);
    void EnableMode (ModelPrs_AISManipulatorMode theMode);
    //! Shown only; a non-finite value shows no text.
    void SetTranslationDistance (float theDistance, int theAxisIndex);
    void SetRotationAngle (float theAngle, int theAxisIndex);
    void DeactivateCurrentMode();

    void Attach (const Handle(ModelPrs_AISManipulatorObjectSequence)& theObjects, int theModes);
    void Attach (const Handle(AIS_InteractiveObject)& theObject, int theModes);
    void Detach();

    // Begins the drag that later Transform calls are measured from. Their result is a total, not a
    // step: if the mouse has moved the object 3 and then 5 units along an axis, the second call
    // gives 5, and adding both results up would wrongly give 8.
    void StartTransform (int theX, int theY, const Handle(V3d_View)& theView);
    //! The applied total change since the drag began; the identity when
    //! nothing changed (also for a pick that gives no finite point).
    gp_Trsf Transform (int theX, int theY, const Handle(V3d_View)& theView);
    void Transform (const gp_Trsf& theTrsf);
    void StopTransform (bool theToApply = true);
    // Not const although it reads like a query, so do not assume that an extra call leaves the
    // drag state as it was. The result comes back in theTrsf, with the return value telling
    // whether there is one.
    bool ObjectTransformation (int theX, int theY, const Handle(V3d_View)& theView, gp_Trsf& theTrsf);
    //! False (theTrsf untouched) when the angle is not finite.
    bool GetTrsfWithRoundedValues (gp_Trsf& theTrsf);

    //! The placement axis 0 (X), 1 (Y) or 2 (main); raises Standard_ProgramError otherwise.
    static gp_Ax1 PlacementAxis (const gp_Ax2& thePlacement, int theIndex);

    // Shared with the ruler, which is placed and drawn as the manipulator is.
    //! Whether a move to theNew changes nothing worth a redraw.
    static bool IsSamePlacement (const gp_Ax2& theNew, const gp_Ax2& theOld);
    //! The local transformation of an object at thePlacement; with zoom
    //! persistence its rotation only, the persistence anchoring the location.
    static gp_Trsf PlacementTransformation (const gp_Ax2& thePlacement, bool theIsZoomPersistent);
    //! Whether thePers already is a zoom persistence anchored at theAnchor.
    static bool IsZoomPersistentAt (const Handle(Graphic3d_TransformPers)& thePers, const gp_Pnt& theAnchor);
    //! The group drawing theMode of axis theIndex; null for another index or mode.
    template <typename AxisType>
    static Handle(Graphic3d_Group) AxisGroup (const AxisType (&theAxes)[3], int theIndex, ModelPrs_AISManipulatorMode theMode)
    {
        // Guards the array reads below: indices such as -1 or 3 give a null handle instead of
        // reading outside the three axes. The array parameter has a fixed size, so an array of
        // another length does not compile.
        if (theIndex < 0 || theIndex > 2) {
            return Handle(Graphic3d_Group)();
        }
        // AxisType needs nothing beyond the TranslatorGroup and RotatorGroup getters. The result
        // can be null even for a valid index and mode, when that part's group has not been
        // assigned.
        if (theMode == ModelPrs_MM_Translation) {
            return theAxes[theIndex].TranslatorGroup();
        }
        if (theMode == ModelPrs_MM_Rotation) {
            return theAxes[theIndex].RotatorGroup();
        }
        // Reached for the remaining modes, ModelPrs_MM_None among them, so callers can pass the
        // active mode without testing it first but must test the result.
        return Handle(Graphic3d_Group)();
    }

    // Unlike AxisGroup, this does no range check: an index outside 0 to 2 is undefined behaviour.
    // Check the index before calling, here and in ChangeAxis.
    const Axis& GetAxis (int theIndex) const { return myAxes[theIndex]; }
    Axis& ChangeAxis (int theIndex) { return myAxes[theIndex]; }
    // The stored value is called a state, but it is handed out as an angle, so keep any change to
    // myPrevState in line with that use.
    double PreviousAngle() const { return myPrevState; }

    void Compute (const Handle(PrsMgr_PresentationManager)& thePM, const Handle(Prs3d_Presentation)& thePrs,
                  const Standard_Integer theMode) override;
    void ComputeSelection (const Handle(SelectMgr_Selection)& theSelection, const Standard_Integer theMode) override;
    void HilightSelected (const Handle(PrsMgr_PresentationManager)& thePM, const SelectMgr_SequenceOfOwner& theOwners) override;
    void ClearSelected() override;
    void ClearDynamicHighlight (const Handle(PrsMgr_PresentationManager)& thePM) override;
    void HilightOwnerWithColor (const Handle(PrsMgr_PresentationManager)& thePM, const Handle(Prs3d_Drawer)& theStyle,
                                const Handle(SelectMgr_EntityOwner)& theOwner) override;

protected:
    // The base class's public SetLocalTransformation is not virtual and ends up here, so this
    // override also receives transformations set from outside, not just those from the
    // manipulator's own updates.
    void setLocalTransformation (const Handle(TopLoc_Datum3D)& theTrsf) override;

private:
    void InitDrawer (const Quantity_Color& theActive, const Quantity_Color& theNonActive, const Quantity_Color& theText);
    void InitAxes (const Quantity_Color& theActive, const Quantity_Color& theNonActive);
    void InitCentre (const Quantity_Color& theColor);
    void updateTransformation();
    void setTransformPersistence (const Handle(Graphic3d_TransformPers)& thePers);
    // A Bnd_Box can be void, and asking a void one for its bounds raises an exception, so IsVoid
    // has to be tested before bounds are read.
    void attachToBox (const Bnd_Box& theBox);
    Handle(Graphic3d_Group) getGroup (int theIndex, ModelPrs_AISManipulatorMode theMode) const;
    Handle(Prs3d_Presentation) getHighlightPresentation (const Handle(SelectMgr_EntityOwner)& theOwner) const;
    void redisplay();
    void engage (bool theFromSelection);
    void endEngagement();

private:
    // Axis has no default constructor, so the manipulator's constructor has to initialise all
    // three elements explicitly; the same holds for myCentre.
    Axis                               myAxes[3];
    Centre                             myCentre;
    gp_Ax2                             myPosition;
    // Names a part only together with myActiveMode, so the two must change together: index 2 with
    // translation means the third translator, while index 2 with ModelPrs_MM_None means no part.
    int                                myActiveAxisIndex;
    ModelPrs_AISManipulatorMode        myActiveMode;
    bool                               myIsActivationOnDetection;
    // Decides how the placement is split. For a location of (10, 0, 0), persistence on puts the
    // location in the anchor and only the rotation in the local transformation; off puts both in
    // the transformation. Keeping the location in both would count the offset twice.
    bool                               myIsZoomPersistentMode;
    BehaviorOnTransform                myBehaviorOnTransform;
    // Counts from 1 like any NCollection_Sequence, so a loop written for the zero-based myAxes
    // must not be reused here.
    NCollection_Sequence<gp_Trsf>      myStartTrsfs;
    bool                               myHasStartedTransformation;
    gp_Ax2                             myStartPosition;
    // A default gp_Pnt is the origin, which is also a valid pick, so these coordinates cannot tell
    // whether a drag is under way; myHasStartedTransformation does that.
    gp_Pnt                             myStartPick;
    double                             myPrevState;
};

} // namespace internal
} // namespace velto

#endif

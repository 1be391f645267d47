/*
 * Declares the ruler and, nested in it, the classes that build its drawing. The ruler holds one
 * axis each for X, Y and Z, and an axis holds a translator and a rotator, which keep a measured
 * value and the arrays drawn for it. Control runs down from the ruler's Compute; values are read
 * back through TranslationDistance and RotationAngle. A drag calls StartTransform, then Transform
 * for its moves, then StopTransform.
 */
#ifndef _ModelPrs_AISManipulatorRuler_HeaderFile
#define _ModelPrs_AISManipulatorRuler_HeaderFile

#include <Base_Macro.hxx>
#include <ModelPrs_AISManipulator.hxx>

#include <Graphic3d_ArrayOfTriangleFans.hxx>

#include <string>
#include <vector>

namespace velto {
namespace internal {

class ModelPrs_AISManipulatorRuler;
DEFINE_STANDARD_HANDLE (ModelPrs_AISManipulatorRuler, AIS_InteractiveObject)

//! Measures a running manipulator drag: a line with a tick every 5 units
//! back to the drag's start while translating, a filled sector of the
//! turned angle while rotating. The view reads the distance and angle and
//! hands them to the manipulator. It cannot be selected.
class VELTO_EXPORT ModelPrs_AISManipulatorRuler : public AIS_InteractiveObject
{
    DEFINE_STANDARD_RTTIEXT (ModelPrs_AISManipulatorRuler, AIS_InteractiveObject)

public:
    typedef std::vector<Handle(Graphic3d_ArrayOfPrimitives)> Geometry;

    class VELTO_EXPORT AxisTranslator
    {
    public:
        AxisTranslator (float theDistance, const gp_Pnt& theStart) : myDistance (theDistance), myStart (theStart) {}
        void SetDistance (float theDistance) { myDistance = theDistance; }
        const float& Distance() const { return myDistance; }
        void SetStartPosition (const gp_Pnt& theStart) { myStart = theStart; }
        const gp_Pnt& StartPosition() const { return myStart; }
        const Geometry& GetGeometry() const { return myGeometry; }
        //! The line from the drag's start to the origin, then the ticks.
        void Init();
    private:
        // Negative when the drag went along the axis's positive direction.
        float    myDistance;
        // Used as a direction from the origin, which Init multiplies by the distance.
        gp_Pnt   myStart;
        Geometry myGeometry;
    };

    // Unlike the translator, this keeps state from one Init to the next, which lets it report
    // angles above 180 degrees.
    class VELTO_EXPORT AxisRotator
    {
    public:
        AxisRotator (const gp_Pnt& theStart, const std::string& thePlane)
            : myStart (theStart), myPlane (thePlane), myAngle (0.f), myStartFlag (false), myPrevSide (0.0) {}
        void SetStartPosition (const gp_Pnt& theStart) { myStart = theStart; }
        const gp_Pnt& StartPosition() const { return myStart; }
        void SetPlane (const std::string& thePlane) { myPlane = thePlane; }
        const std::string& Plane() const { return myPlane; }
        void SetAngle (float theAngle) { myAngle = theAngle; }
        //! Degrees.
        const float& Angle() const { return myAngle; }
        const Geometry& GetGeometry() const { return myGeometry; }
        // Needed before a new drag: a false flag with a positive side left over would turn 10
        // degrees into 350.
        void ResetStartFlags() { myStartFlag = false; myPrevSide = 0.0; }
        void Init();
        // theStart goes in as the sector's start and comes out as the last rim point. The fan must
        // already hold its centre.
        void InitSegmentGeometry (gp_Pnt& theStart, double theRadius, Handle(Graphic3d_ArrayOfTriangleFans)& theFan);
    private:
        gp_Pnt      myStart;
        std::string myPlane;
        float       myAngle;
        Geometry    myGeometry;
        // True once the start point has left the zero direction towards positive values of the
        // plane's second coordinate.
        bool        myStartFlag;
        // The second plane coordinate of the start at the last Init, or 0 after a reset.
        double      myPrevSide;
    };

    // Measures in local coordinates along a fixed reference axis, while myPosition follows the
    // ruler's placement.
    class VELTO_EXPORT Axis
    {
    public:
        explicit Axis (const gp_Ax1& theAxis);
        const gp_Ax1& ReferenceAxis() const { return myReferenceAxis; }
        void SetPosition (const gp_Ax1& thePosition) { myPosition = thePosition; }
        const gp_Ax1& Position() const { return myPosition; }
        bool HasTranslation() const { return myHasTranslation; }
        void SetTranslation (bool theOn) { myHasTranslation = theOn; }
        bool HasRotation() const { return myHasRotation; }
        void SetRotation (bool theOn) { myHasRotation = theOn; }
        // The old distance no longer fits the new vector, so it is zeroed until Compute works it
        // out again.
        void SetTranslationVector (const gp_Vec& theVec) { myTranslationVector = theVec; myTranslator.SetDistance (0.f); }
        const gp_Vec& TranslationVector() const { return myTranslationVector; }
        // Zeroes the angle but leaves the rotator's flags, so the turn can be followed through the
        // drag.
        void SetAxisTrsf (const gp_Trsf& theTrsf) { myAxisTrsf = theTrsf; myRotator.SetAngle (0.f); }
        const gp_Trsf& AxisTrsf() const { return myAxisTrsf; }
        const Handle(Graphic3d_Group)& TranslatorGroup() const { return myTranslationGroup; }
        const Handle(Graphic3d_Group)& RotatorGroup() const { return myRotationGroup; }
        const float& TranslatorDistance() const { return myTranslator.Distance(); }
        const float& RotatorAngle() const { return myRotator.Angle(); }
        const AxisTranslator& Translator() const { return myTranslator; }
        const AxisRotator& Rotator() const { return myRotator; }
        void ResetStartFlags() { myRotator.ResetStartFlags(); }
        void Compute (const Handle(Prs3d_Presentation)& thePrs, const Handle(Prs3d_Drawer)& theDrawer);
    private:
        gp_Ax1                  myReferenceAxis;
        gp_Ax1                  myPosition;
        // The move since the drag's start, in the ruler's local frame.
        gp_Vec                  myTranslationVector;
        // Leads from the local frame at the drag's start to the current one; identity when nothing
        // has turned.
        gp_Trsf                 myAxisTrsf;
        bool                    myHasTranslation;
        bool                    myHasRotation;
        AxisTranslator          myTranslator;
        AxisRotator             myRotator;
        Handle(Graphic3d_Group) myTranslationGroup;
        Handle(Graphic3d_Group) myRotationGroup;
    };

    explicit ModelPrs_AISManipulatorRuler (const Handle(ModelPrs_AISManipulator)& theManipulator);

    AIS_KindOfInteractive Type() const override { return AIS_KindOfInteractive_Dimension; }
    void SetTransformPersistence (const Handle(Graphic3d_TransformPers)& thePers) override;
    void Compute (const Handle(PrsMgr_PresentationManager)& thePM, const Handle(Prs3d_Presentation)& thePrs,
                  const Standard_Integer theMode) override;
    // Without sensitive entities the ruler cannot take a pick away from the manipulator beneath
    // it.
    void ComputeSelection (const Handle(SelectMgr_Selection)&, const Standard_Integer) override {}

    void SetColor (const Quantity_Color& theLineColor, const Quantity_Color& theSectorColor);
    Handle(ModelPrs_AISManipulator) Manipulator() const;
    void Attach();
    void Detach();
    void StartTransform (const ModelPrs_AISManipulatorMode& theMode, const int& theAxisIndex);
    void Transform (const gp_Trsf& theTrsf);
    void StopTransform();
    // Does not erase the ruler; a later Transform leaves the placement alone and just redisplays.
    void DeactivateCurrentMode() { myActiveAxisIndex = -1; myActiveMode = ModelPrs_MM_None; }
    // The index must be 0 to 2, as it is not checked. The reference shows the live value, which
    // later Transform and StopTransform calls change.
    const float& TranslationDistance (const int& theAxisIndex) const { return myAxes[theAxisIndex].TranslatorDistance(); }
    const float& RotationAngle (const int& theAxisIndex) const { return myAxes[theAxisIndex].RotatorAngle(); }
    void SetPart (int theAxisIndex, ModelPrs_AISManipulatorMode theMode, bool theOn);
    void SetPosition (const gp_Ax2& thePosition);
    void SetZoomPersistence (bool theOn);
    const gp_Ax2& Position() const { return myPosition; }
    ModelPrs_AISManipulatorMode ActiveMode() const { return myActiveMode; }
    const int& ActiveAxisIndex() const { return myActiveAxisIndex; }
    bool ZoomPersistence() const { return myIsZoomPersistentMode; }
    const Axis& GetAxis (int theIndex) const { return myAxes[theIndex]; }

protected:
    // Empty, so a transformation set from outside cannot part the ruler from its position;
    // updateTransformation calls the base class instead.
    void setLocalTransformation (const Handle(TopLoc_Datum3D)&) override {}

private:
    void InitDrawer (const Quantity_Color& theLineColor, const Quantity_Color& theSectorColor);
    void InitAxes();
    void updateTransformation();
    void setTransformPersistence (const Handle(Graphic3d_TransformPers)& thePers);
    Handle(Graphic3d_Group) getGroup (int theIndex, ModelPrs_AISManipulatorMode theMode) const;
    Handle(AIS_InteractiveContext) context() const;

private:
    Axis                         myAxes[3];
    gp_Ax2                       myPosition;
    // Local transformation at the drag's start, against which a rotation is measured.
    gp_Trsf                      myStartTrsf;
    // Set to -1 while no mode is active.
    int                          myActiveAxisIndex;
    ModelPrs_AISManipulatorMode  myActiveMode;
    bool                         myIsZoomPersistentMode;
    // Transform applies the whole move to this placement.
    gp_Ax2                       myStartPosition;
};

} // namespace internal
} // namespace velto

#endif

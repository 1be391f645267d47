/*
 * Turns a geometry and an appearance into node data that wraps a configured AIS object. A visitor
 * picks the builder for the geometry's kind, and Create then runs Init, Build and Finish on it in
 * that order. Init prepares the drawer and, for polygonal kinds, the X3D node; Build makes the
 * object from them; Finish applies the settings that need an existing object. The steps share the
 * appearance, drawer and object held in the base builder, and a kind that yields no object leaves
 * the handle null.
 */
#include <ModelPrs_OCCSceneNodeDataFactory.hxx>

#include <ModelPrs_GeometryVisitor.hxx>
#include <ModelPrs_OCCSceneNodeData.hxx>

#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_Body.hxx>
#include <ModelData_BodyList.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_PolyVertexSet.hxx>

#include <ModelPrs_AISLabel.hxx>
#include <ModelPrs_AppearanceHelper.hxx>
#include <ModelPrs_Measurement.hxx>
#include <ModelPrs_MeasurementImpl.hxx>
#include <ModelPrs_OCCBRepRepresentationInteractiveObject.hxx>
#include <X3DAIS_Helper.hxx>
#include <X3DAIS_InteractiveObjectFactory.hxx>

#include <Base_Helper.hxx>
#include <ModelData_PolyShapeList.hxx>
#include <ModelData_PolyShapeListImpl.hxx>
#include <ModelData_PolyVertexSetImpl.hxx>
#include <X3DCore_X3DNode.hxx>

#include <ElCLib.hxx>
#include <Geom_Circle.hxx>
#include <PrsDim_AngleDimension.hxx>
#include <PrsDim_DiameterDimension.hxx>
#include <PrsDim_LengthDimension.hxx>
#include <PrsDim_RadiusDimension.hxx>
#include <Prs3d_ArrowAspect.hxx>
#include <Prs3d_DimensionAspect.hxx>
#include <Prs3d_LineAspect.hxx>
#include <Prs3d_TextAspect.hxx>
#include <TopoDS.hxx>
#include <gce_MakePln.hxx>
#include <Prs3d_Drawer.hxx>
#include <TopoDS_Shape.hxx>

namespace velto {
namespace internal {

namespace {

//! Makes and configures the kernel object of one geometry kind.
class InteractiveObjectBuilder
{
public:
    virtual ~InteractiveObjectBuilder() {}

    // Has to run before Build and Finish, which read both members. The drawer is new for each
    // call, so changes to it do not reach another builder's object. Overrides call the base
    // version first because they go on to fill this drawer.
    virtual void Init (const ModelData_Appearance& theAppearance)
    {
        myAppearance = theAppearance;
        myDrawer     = new Prs3d_Drawer();
    }

    virtual void Build() {}
    virtual void Finish() {}

    const Handle(AIS_InteractiveObject)& Object() const { return myObject; }

protected:
    ModelData_Appearance          myAppearance;
    Handle(Prs3d_Drawer)          myDrawer;
    // Set by Build and null until then. Finish overrides test it before they touch the object.
    Handle(AIS_InteractiveObject) myObject;
};

// Common drawer handling for boundary representations. The appearance is not written to the drawer
// here; the derived classes pass it to the object's constructor in Build.
class BRepInteractiveObjectBuilder : public InteractiveObjectBuilder
{
public:
    void Init (const ModelData_Appearance& theAppearance) override
    {
        InteractiveObjectBuilder::Init (theAppearance);
        ModelPrs_AppearanceHelper::Setup (myDrawer);
    }

    void Finish() override
    {
        // The drawer can only be attached once Build has made the object, hence here and not in
        // Init.
        if (!myObject.IsNull()) {
            myObject->SetAttributes (myDrawer);
        }
    }
};

class BRepRepInteractiveObjectBuilder : public virtual BRepInteractiveObjectBuilder
{
public:
    explicit BRepRepInteractiveObjectBuilder (const ModelData_BRepRepresentation& theRep) : myRep (&theRep) {}

    void Build() override
    {
        myObject = new ModelPrs_OCCBRepRepresentationInteractiveObject (*myRep, myAppearance);
    }

protected:
    // Not owned: the representation passed to the constructor must outlive the call to Build.
    const ModelData_BRepRepresentation* myRep;
};

class BodyInteractiveObjectBuilder : public BRepRepInteractiveObjectBuilder
{
public:
    BodyInteractiveObjectBuilder (const ModelData_Body& theBody, const ModelData_BRepRepresentation& theRep)
        : BRepRepInteractiveObjectBuilder (theRep), myBody (&theBody)
    {}

    // Differs from the base version only in handing over the body as well, so the object is
    // constructed with both the body and its representation.
    void Build() override
    {
        myObject = new ModelPrs_OCCBRepRepresentationInteractiveObject (*myBody, *myRep, myAppearance);
    }

private:
    const ModelData_Body* myBody;
};

// Common part of the polygonal kinds. Unlike the boundary representation builders, it puts the
// appearance into the drawer, because the X3D factory receives only the node and the drawer.
class PolyInteractiveObjectBuilder : public InteractiveObjectBuilder
{
public:
    void Init (const ModelData_Appearance& theAppearance) override
    {
        InteractiveObjectBuilder::Init (theAppearance);
        X3DAIS_Helper::Setup (myDrawer);
        ModelPrs_AppearanceHelper::UpdateDrawer (theAppearance, myDrawer);
    }

    // Relies on a derived Init having filled myNode. The drawer already goes in at creation, so
    // these kinds need no Finish of their own.
    void Build() override { myObject = X3DAIS_InteractiveObjectFactory::Create (myNode, myDrawer); }

protected:
    // Stays null when the source geometry is null or has no shape list.
    Handle(X3DCore_X3DNode) myNode;
};

class PolyRepInteractiveObjectBuilder : public PolyInteractiveObjectBuilder
{
public:
    explicit PolyRepInteractiveObjectBuilder (const ModelData_PolyRepresentation& theRep) : myRep (&theRep) {}

    void Init (const ModelData_Appearance& theAppearance) override
    {
        PolyInteractiveObjectBuilder::Init (theAppearance);
        const ModelData_PolyShapeList aList = myRep->IsNull() ? ModelData_PolyShapeList() : myRep->Get();
        // A null representation gives a null list, and both end with no implementation pointer, so
        // ToX3D is never called on null and myNode stays null.
        if (const ModelData_PolyShapeListImpl* anImpl = aList.IsNull() ? nullptr : static_cast<const ModelData_PolyShapeListImpl*> (aList.Impl())) {
            myNode = anImpl->ToX3D();
        }
    }

private:
    const ModelData_PolyRepresentation* myRep;
};

class PolyShapeInteractiveObjectBuilder : public PolyInteractiveObjectBuilder
{
public:
    explicit PolyShapeInteractiveObjectBuilder (const ModelData_PolyVertexSet& theSet) : mySet (&theSet) {}

    void Init (const ModelData_Appearance& theAppearance) override
    {
        PolyInteractiveObjectBuilder::Init (theAppearance);
        // Impl() is dereferenced without a further test, so the null check on the set has to come
        // first.
        if (!mySet->IsNull()) {
            myNode = static_cast<const ModelData_PolyVertexSetImpl*> (mySet->Impl())->ToX3D();
        }
    }

private:
    const ModelData_PolyVertexSet* mySet;
};

//! A kernel dimension of a measurement.
class DimensionInteractiveObjectBuilder : public InteractiveObjectBuilder
{
public:
    explicit DimensionInteractiveObjectBuilder (const ModelPrs_Measurement& theMeasurement) : myMeasurement (theMeasurement) {}

    void Build() override;
    void Finish() override;

private:
    // The same object as myObject, kept under its dimension type so that Finish can call dimension
    // methods without a cast.
    Handle(PrsDim_Dimension) myDimension;
    // Held by value, unlike the pointers in the other builders, so it does not depend on the
    // lifetime of the constructor's argument.
    ModelPrs_Measurement     myMeasurement;
};

//! The plane of a distance: vertical through both points, or parallel to
//! y and z when they lie on one vertical line.
gp_Pln ModelPrs_DistancePlane (const gp_Pnt& theP1, const gp_Pnt& theP2)
{
    const double aTol = 1e-6;
    // Three points define a plane only if they do not lie on one line, so the third starts at
    // theP2 and is moved off the line between the two points.
    gp_Pnt aP3 = theP2;
    const bool isSameZ = std::abs (theP1.Z() - theP2.Z()) < aTol;
    const bool isSameX = std::abs (theP1.X() - theP2.X()) < aTol;
    const bool isSameY = std::abs (theP1.Y() - theP2.Y()) < aTol;
    if (isSameZ && isSameX) {
        if (isSameY) {
            aP3.SetY (theP1.Y() + 1.);
        } else {
            aP3.SetZ (theP2.Z() + 1.);
        }
    } else if (isSameZ) {
        // At equal height the third point goes straight up: (0,0,2) and (3,4,2) get (3,4,3), which
        // gives the vertical plane through both.
        aP3.SetZ (theP2.Z() + 1.);
    } else if (isSameX) {
        if (isSameY) {
            // On a vertical line a shift in z would stay on the line, so y is moved instead:
            // (1,1,0) and (1,1,5) get (1,2,5), giving the plane x = 1.
            aP3.SetY (theP1.Y() + 1.);
        } else {
            aP3.SetZ (theP1.Z());
        }
    } else {
        // With different heights, theP2 is projected to the height of theP1: (0,0,0) and (3,4,5)
        // get (3,4,0), which lies straight below theP2 and keeps the plane vertical.
        aP3.SetZ (theP1.Z());
    }
    return gce_MakePln (theP1, theP2, aP3).Value();
}

// Type() decides which implementation class the pointer is cast to, so the type and the
// implementation must agree; static_cast does not check it. A missing implementation, an unhandled
// type or too few shapes leaves the object null, and Finish then does nothing.
void DimensionInteractiveObjectBuilder::Build()
{
    const ModelPrs_MeasurementImpl* anImpl = myMeasurement.Impl();
    if (!anImpl) {
        return;
    }
    switch (myMeasurement.Type()) {
        case ModelPrs_MT_Distance: {
            const ModelPrs_DistanceMeasurementImpl* aDistance = static_cast<const ModelPrs_DistanceMeasurementImpl*> (anImpl);
            const gp_Pnt aP1 = aDistance->myFirstPoint;
            const gp_Pnt aP2 = aDistance->mySecondPoint;
            myDimension = new PrsDim_LengthDimension (aP1, aP2, ModelPrs_DistancePlane (aP1, aP2));
            break;
        }
        case ModelPrs_MT_Radius: {
            const ModelPrs_RadiusMeasurementImpl* aRadius = static_cast<const ModelPrs_RadiusMeasurementImpl*> (anImpl);
            const Handle(Geom_Circle) aCircle = aRadius->myCircle;
            myDimension = new PrsDim_RadiusDimension (aCircle->Circ(), aRadius->myPoint);
            break;
        }
        case ModelPrs_MT_Diameter: {
            // Diameters use the same implementation class as radii. The point is not needed to
            // build the dimension, but Finish reads it to place the text.
            const ModelPrs_RadiusMeasurementImpl* aRadius = static_cast<const ModelPrs_RadiusMeasurementImpl*> (anImpl);
            const Handle(Geom_Circle) aCircle = aRadius->myCircle;
            myDimension = new PrsDim_DiameterDimension (aCircle->Circ());
            break;
        }
        case ModelPrs_MT_AngleBetweenPlanes: {
            const std::vector<ModelData_Shape>& aShapes = anImpl->myShapes;
            // TopoDS::Face is meant for shapes that are faces, so the first two shapes have to be
            // faces; further ones are ignored.
            if (aShapes.size() >= 2) {
                myDimension = new PrsDim_AngleDimension (TopoDS::Face (aShapes[0]), TopoDS::Face (aShapes[1]));
            }
            break;
        }
        case ModelPrs_MT_AngleBetweenVertexes: {
            const std::vector<ModelData_Shape>& aShapes = anImpl->myShapes;
            if (aShapes.size() >= 3) {
                // The order matters: the second vertex is the apex of the angle, the first and
                // third lie on its sides.
                myDimension = new PrsDim_AngleDimension (TopoDS::Vertex (aShapes[0]), TopoDS::Vertex (aShapes[1]),
                                                         TopoDS::Vertex (aShapes[2]));
            }
            break;
        }
        default: break;
    }
    // Also runs after a case that built nothing, which makes the object null like the dimension.
    myObject = myDimension;
}

void DimensionInteractiveObjectBuilder::Finish()
{
    if (myObject.IsNull()) {
        return;
    }
    // Comes before SetDimensionAspect and the unit settings, which write to the object's current
    // drawer; attaching this drawer later would discard them.
    myObject->SetAttributes (myDrawer);
    const Handle(Prs3d_DimensionAspect) anAspect = new Prs3d_DimensionAspect();
    // Without an appearance the text, lines and arrows are all white; otherwise the helper takes
    // their look from the appearance.
    if (myAppearance.IsNull()) {
        const Quantity_Color aWhite (Quantity_NOC_WHITE);
        anAspect->TextAspect()->SetColor (aWhite);
        anAspect->LineAspect()->SetColor (aWhite);
        anAspect->ArrowAspect()->SetColor (aWhite);
    } else {
        ModelPrs_AppearanceHelper::UpdateAspect (myAppearance, anAspect);
    }
    anAspect->TextAspect()->SetFont ("ModelPrs_PMIFont");
    anAspect->MakeUnitsDisplayed (true);
    anAspect->MakeText3d (true);
    anAspect->MakeTextShaded (true);
    const ModelPrs_MeasurementType aType = myMeasurement.Type();
    const double aSize = myMeasurement.Size();
    if (aType == ModelPrs_MT_Radius || aType == ModelPrs_MT_Diameter) {
        anAspect->SetArrowOrientation (Prs3d_DAO_External);
        anAspect->SetTextHorizontalPosition (Prs3d_DTHP_Left);
        anAspect->SetExtensionSize (aSize);
        if (aType == ModelPrs_MT_Diameter) {
            const ModelPrs_RadiusMeasurementImpl* aRadius =
                static_cast<const ModelPrs_RadiusMeasurementImpl*> (myMeasurement.Impl());
            const Handle(PrsDim_DiameterDimension) aDiameter = Handle(PrsDim_DiameterDimension)::DownCast (myDimension);
            // The point of the circle at angle pi, opposite its x direction. For a circle at the
            // origin with radius 5 and the usual x axis this is (-5,0,0). If the measured point
            // coincides with it, the text goes to the right instead of the left.
            const gp_Pnt aPi = ElCLib::CircleValue (M_PI, aDiameter->Circle().Position(), aDiameter->Circle().Radius());
            if (aPi.Distance (aRadius->myPoint) < 1e-7) {
                anAspect->SetTextHorizontalPosition (Prs3d_DTHP_Right);
            }
        }
    }
    // The dimension keeps a handle to this aspect, so the changes made to anAspect further down
    // still take effect.
    myDimension->SetDimensionAspect (anAspect);
    const Handle(Prs3d_Drawer)& aDrawer = myObject->Attributes();
    // Lengths are taken as millimetres in the model and converted to the measurement's own unit
    // for display.
    aDrawer->SetDimLengthModelUnits ("mm");
    aDrawer->SetDimLengthDisplayUnits (TCollection_AsciiString (Base_Helper::UnitSymbol (myMeasurement.LengthUnit()).ToUTF8().Data()));
    aDrawer->SetDimAngleDisplayUnits (TCollection_AsciiString (Base_Helper::UnitSymbol (myMeasurement.AngleUnit()).ToUTF8().Data()));
    myObject->SetHilightAttributes (ModelPrs_AISLabel::CustomizedHighlightDrawer());
    // Runs for both angle kinds and undoes the unit text switched on above. An angle then shows at
    // most the special symbol after its value, and only when the angle unit is 1.
    if (const Handle(PrsDim_AngleDimension) anAngle = Handle(PrsDim_AngleDimension)::DownCast (myDimension)) {
        anAngle->SetDisplaySpecialSymbol (myMeasurement.AngleUnit() == 1 ? PrsDim_DisplaySpecialSymbol_After
                                                                          : PrsDim_DisplaySpecialSymbol_No);
        anAspect->MakeUnitsDisplayed (false);
    }
    const double aValue = myMeasurement.Value();
    // Values above 1e7 or closer to zero than 0.01 get an exponent with three decimals: 0.005
    // reads 5.000e-03 and 0 reads 0.000e+00, while 25.4 stays 25.4.
    anAspect->SetValueStringFormat (aValue > 1e7 || std::abs (aValue) < 0.01 ? "%1.3e" : "%g");
    // A size of zero or less leaves the dimension's default flyout in place.
    if (myMeasurement.SizeOfFlyOut() > 0.) {
        myDimension->SetFlyout (myMeasurement.SizeOfFlyOut());
    }
    anAspect->TextAspect()->SetHeight (aSize);
    anAspect->ArrowAspect()->SetLength (aSize);
    anAspect->SetExtensionSize (aSize);
    // Text height, arrow length and extension all equal the measurement's size and the tail is a
    // third of it, so a size of 3 gives a tail of 1.
    anAspect->SetArrowTailSize (aSize / 3.);
}

// Maps each geometry kind to its builder. It only constructs the builder; nothing is built until
// Create runs the steps.
class ModelPrs_OCCSceneNodeDataFactory_GeometryVisitor : public ModelPrs_GeometryVisitor
{
public:
    void Visit (const ModelData_Body& theBody, const ModelData_BRepRepresentation& theRep) override
    {
        myBuilder = std::make_shared<BodyInteractiveObjectBuilder> (theBody, theRep);
    }

    void Visit (const ModelData_BRepRepresentation& theRep) override
    {
        myBuilder = std::make_shared<BRepRepInteractiveObjectBuilder> (theRep);
    }

    void Visit (const ModelData_PolyVertexSet& theSet) override
    {
        myBuilder = std::make_shared<PolyShapeInteractiveObjectBuilder> (theSet);
    }

    void Visit (const ModelData_PolyRepresentation& theRep) override
    {
        myBuilder = std::make_shared<PolyRepInteractiveObjectBuilder> (theRep);
    }

    void Visit (const ModelPrs_Measurement& theMeasurement) override
    {
        myBuilder = std::make_shared<DimensionInteractiveObjectBuilder> (theMeasurement);
    }

    // Null until a Visit overload has run.
    std::shared_ptr<InteractiveObjectBuilder> myBuilder;
};

}

// The builders for shapes keep pointers to what the visitor was given, so all three steps run here
// while theGeometry is still alive. Without a builder or an object the result is still a valid
// node data, wrapping a null handle.
std::shared_ptr<ModelPrs_SceneNodeData> ModelPrs_OCCSceneNodeDataFactory::Create (
    const ModelPrs_Geometry& theGeometry,
    const ModelData_Appearance& theAppearance) const
{
    ModelPrs_OCCSceneNodeDataFactory_GeometryVisitor aVisitor;
    theGeometry.Accept (aVisitor);
    Handle(AIS_InteractiveObject) anObject;
    if (aVisitor.myBuilder) {
        aVisitor.myBuilder->Init (theAppearance);
        aVisitor.myBuilder->Build();
        aVisitor.myBuilder->Finish();
        anObject = aVisitor.myBuilder->Object();
    }
    std::shared_ptr<ModelPrs_OCCSceneNodeData> aData = std::make_shared<ModelPrs_OCCSceneNodeData> (anObject);
    // The cache finds its entry again through the geometry and appearance that node data reports,
    // so both are set to the values used as the key.
    aData->InitAppearance (theAppearance);
    aData->SetGeometry (theGeometry);
    return aData;
}

} // namespace internal
} // namespace velto

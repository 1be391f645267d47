// Dimension objects of picked kernel primitives: values against the
// kernel's own dimensions, refused inputs, the kit's look and units.

#include <ModelPrs_DimensionObjectFactory.hxx>
#include <ModelPrs_DimensionObjectFactoryImpl.hxx>
#include <ModelPrs_AISLabel.hxx>
#include <ModelPrs_View3dDimensionObjectImpl.hxx>

#include <ModelData_Face.hxx>
#include <ModelData_ShapeFactory.hxx>
#include <ModelData_Vertex.hxx>
#include <ModelPrs_Measurement.hxx>
#include <ModelPrs_MeasurementFactory.hxx>

#include <VeltoTest.hxx>

#include <AIS_MultipleConnectedInteractive.hxx>
#include <BRepAdaptor_Curve.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRep_Tool.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeTorus.hxx>
#include <Prs3d_ArrowAspect.hxx>
#include <Prs3d_DimensionAspect.hxx>
#include <Prs3d_Drawer.hxx>
#include <Prs3d_TextAspect.hxx>
#include <PrsDim_AngleDimension.hxx>
#include <PrsDim_DiameterDimension.hxx>
#include <PrsDim_LengthDimension.hxx>
#include <PrsDim_RadiusDimension.hxx>
#include <STEPControl_Reader.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <gce_MakePln.hxx>
#include <gp_Circ.hxx>
#include <gp_Pln.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using velto::ModelPrs_DimensionObjectFactory;
using velto::ModelPrs_View3dDimensionObject;
using velto::internal::ModelPrs_DimensionObjectFactoryImpl;

namespace {

// Measures shapes of known geometry through the dimension factories and compares the results with
// dimensions the kernel builds itself. Boxes, cylinders, a torus and a screw read from STEP supply
// the faces, edges and vertices, many of them picked by surface or curve type. The first tests
// cover single values, refused input, planes, sizes and units. The later ones put input shapes and
// a kernel dimension into a case record, and one shared check runs both the object factory and the
// measurement factory on it.
TopoDS_Shape ModelPrs_DimensionTest_Sub (const TopoDS_Shape& theShape, TopAbs_ShapeEnum theKind, int theType, int theSkip = 0)
{
    // The explorer can meet an edge shared by two faces twice, so a skip count over edges counts
    // visits, not distinct edges.
    for (TopExp_Explorer anIt (theShape, theKind); anIt.More(); anIt.Next()) {
        // Anything but a face is cast to an edge, so theKind must be TopAbs_FACE or TopAbs_EDGE.
        // The adaptor's type is compared as an int because faces and edges use different
        // enumerations.
        const int aType = theKind == TopAbs_FACE ? int (BRepAdaptor_Surface (TopoDS::Face (anIt.Current())).GetType())
                                                 : int (BRepAdaptor_Curve (TopoDS::Edge (anIt.Current())).GetType());
        // The type test comes first, so theSkip goes down only on a match. With theSkip 2, two
        // matching faces are passed over and the third is returned.
        if (aType == theType && theSkip-- == 0) {
            return anIt.Current();
        }
    }
    // Too few matches give a null shape, which the callers do not test before they use it.
    return TopoDS_Shape();
}

} // namespace

TEST (ModelPrs_DimensionObject, ValuesAgreeWithTheKernelDimensions)
{
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (10.0, 10.0, 10.0).Shape();
    // The second box spans 4 to 9 in Y and 2 to 7 in Z, inside the first box's ranges. The
    // shortest way is therefore straight along X, from 10 to 30, which makes 20.
    const TopoDS_Shape aFar = BRepPrimAPI_MakeBox (gp_Pnt (30.0, 4.0, 2.0), 5.0, 5.0, 5.0).Shape();
    double aValue = 0.0;
    const ModelPrs_View3dDimensionObject aDistance = ModelPrs_DimensionObjectFactoryImpl::Create ({ aBox, aFar }, 2, aValue);
    ASSERT_FALSE (aDistance.IsNull());
    EXPECT_NEAR (aValue, BRepExtrema_DistShapeShape (aBox, aFar).Value(), 1e-9);
    // The number returned through aValue and the number the dimension object would show are
    // separate results, so both are compared.
    EXPECT_NEAR (aDistance.Impl()->Dimensions().front()->GetValue(), aValue, 1e-9);

    const TopoDS_Shape aCylinder = BRepPrimAPI_MakeCylinder (4.0, 9.0).Shape();
    // The rim of the cylinder is a full circle of radius 4, which makes it fit for both the radius
    // and the diameter mode.
    const TopoDS_Edge anEdge = TopoDS::Edge (ModelPrs_DimensionTest_Sub (aCylinder, TopAbs_EDGE, GeomAbs_Circle));
    double aSecond = 0.0;
    const ModelPrs_View3dDimensionObject aRadius = ModelPrs_DimensionObjectFactoryImpl::Create ({ anEdge }, 3, aValue, aSecond);
    ASSERT_FALSE (aRadius.IsNull());
    // The kernel's dimension is built from the bare circle, while the factory gets the edge and
    // has to find the circle in it.
    const Handle(PrsDim_RadiusDimension) aKernelRadius = new PrsDim_RadiusDimension (BRepAdaptor_Curve (anEdge).Circle());
    EXPECT_NEAR (aValue, aKernelRadius->GetValue(), 1e-9);
    EXPECT_NEAR (aRadius.Impl()->Dimensions().front()->GetValue(), aKernelRadius->GetValue(), 1e-9);

    // Only the number matters here, so the returned object is dropped. aValue still holds the
    // radius 4 from before, and a call that left it alone would fail the check for 8.
    ModelPrs_DimensionObjectFactoryImpl::Create ({ anEdge }, 4, aValue, aSecond);
    EXPECT_NEAR (aValue, 8.0, 1e-9);

    const TopoDS_Face aF1 = TopoDS::Face (ModelPrs_DimensionTest_Sub (aBox, TopAbs_FACE, GeomAbs_Plane, 0));
    // The box lists its opposite walls in pairs, so skipping two planes leaves the first pair and
    // gives a wall perpendicular to aF1. The expected angle is a quarter turn, about 1.5708
    // radians.
    const TopoDS_Face aF2 = TopoDS::Face (ModelPrs_DimensionTest_Sub (aBox, TopAbs_FACE, GeomAbs_Plane, 2));
    const ModelPrs_View3dDimensionObject anAngle = ModelPrs_DimensionObjectFactoryImpl::Create ({ aF1, aF2 }, 5, aValue);
    ASSERT_FALSE (anAngle.IsNull());
    EXPECT_NEAR (aValue, Handle(PrsDim_AngleDimension) (new PrsDim_AngleDimension (aF1, aF2))->GetValue(), 1e-9);

    const TopoDS_Vertex aV0 = BRepBuilderAPI_MakeVertex (gp_Pnt (10.0, 0.0, 0.0));
    // The apex is the middle one of the three vertices. The arms run from it to (10, 0, 0) and to
    // (3, 4, 0).
    const TopoDS_Vertex aV1 = BRepBuilderAPI_MakeVertex (gp_Pnt (0.0, 0.0, 0.0));
    const TopoDS_Vertex aV2 = BRepBuilderAPI_MakeVertex (gp_Pnt (3.0, 4.0, 0.0));
    const ModelPrs_View3dDimensionObject anApex = ModelPrs_DimensionObjectFactoryImpl::Create ({ aV0, aV1, aV2 }, 6, aValue);
    ASSERT_FALSE (anApex.IsNull());
    // The cosine is 3/5, so the angle is about 0.9273 radians. It is computed from plain
    // directions first, so the kernel's dimension is not the only reference.
    EXPECT_NEAR (aValue, gp_Dir (1.0, 0.0, 0.0).Angle (gp_Dir (3.0, 4.0, 0.0)), 1e-9);
    EXPECT_NEAR (aValue, Handle(PrsDim_AngleDimension) (new PrsDim_AngleDimension (aV0, aV1, aV2))->GetValue(), 1e-9);
}

TEST (ModelPrs_DimensionObject, RefusedInputs)
{
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (10.0, 10.0, 10.0).Shape();
    // This box begins at X = 10, where the other one ends, so the two share a piece of that plane
    // and their distance is zero.
    const TopoDS_Shape aTouching = BRepPrimAPI_MakeBox (gp_Pnt (10.0, 0.0, 0.0), 5.0, 5.0, 5.0).Shape();
    const TopoDS_Shape anEdge = ModelPrs_DimensionTest_Sub (aBox, TopAbs_EDGE, GeomAbs_Line);
    const TopoDS_Shape aFace = ModelPrs_DimensionTest_Sub (aBox, TopAbs_FACE, GeomAbs_Plane);
    const TopoDS_Vertex aVertex = BRepBuilderAPI_MakeVertex (gp_Pnt (1.0, 2.0, 3.0));

    // touching: nothing to show, the tiny distance is still given
    double aValue = -5.0;
    // A null object does not mean an untouched value in this case. The start value of -5 tells a
    // written zero from a call that returned early.
    EXPECT_TRUE (ModelPrs_DimensionObjectFactoryImpl::Create ({ aBox, aTouching }, 2, aValue).IsNull());
    EXPECT_NEAR (aValue, 0.0, 1e-6);

    // modes 5 and 6 on shapes of another kind give null, not a cast
    struct KindCase { std::vector<TopoDS_Shape> myShapes; int myMode; };
    // Besides wrong kinds, the table holds three faces and two vertices for mode 6, the modes 0, 1
    // and 7, and an empty list that must be refused before its first element is read.
    const KindCase THE_KINDS[] = {
        { { anEdge, aFace }, 5 }, { { aBox, aBox }, 5 }, { { aFace, aVertex }, 5 },
        { { aVertex, anEdge, aVertex }, 6 }, { { aFace, aFace, aFace }, 6 }, { { aVertex, aVertex }, 6 },
        { { aBox }, 0 }, { { aBox }, 1 }, { { aBox, aBox }, 7 }, { {}, 3 },
    };
    for (const KindCase& aCase : THE_KINDS) {
        double aSecond = 0.0;
        // The mode is streamed into the failure message because the loop runs over many cases.
        // What happens to aValue on these refusals is not checked.
        EXPECT_TRUE (ModelPrs_DimensionObjectFactoryImpl::Create (aCase.myShapes, aCase.myMode, aValue, aSecond).IsNull()) << aCase.myMode;
    }

    // the public factory refuses counts that do not fit and leaves the value
    const velto::ModelData_Shape aShapes[] = { velto::ModelData_ShapeFactory::Create (aBox), velto::ModelData_ShapeFactory::Create (aBox) };
    struct CountCase { size_t myCount; ModelPrs_DimensionObjectFactory::MeasurementMode myMode; };
    // A radius needs a shape but gets none, a distance gets one shape instead of two, and an angle
    // between three vertexes gets two.
    const CountCase THE_COUNTS[] = {
        { 1, ModelPrs_DimensionObjectFactory::Distance }, { 1, ModelPrs_DimensionObjectFactory::CoordinatesOfPoint },
        { 0, ModelPrs_DimensionObjectFactory::Radius }, { 2, ModelPrs_DimensionObjectFactory::AngleBetweenThreeVertexes },
    };
    for (const CountCase& aCase : THE_COUNTS) {
        // The marker is set anew for each case, so a value overwritten in one case cannot hide or
        // cause a failure in the next.
        double aKept = 42.0;
        EXPECT_TRUE (ModelPrs_DimensionObjectFactory::Create (aShapes, aCase.myCount, aCase.myMode, aKept).IsNull());
        // Exact comparison is right here, since a value that is left alone goes through no
        // arithmetic.
        EXPECT_EQ (aKept, 42.0);
    }
    double aLength = 0.0;
    EXPECT_TRUE (ModelPrs_DimensionObjectFactory::Create (aShapes, 1, ModelPrs_DimensionObjectFactory::Length, aLength).IsNull());
    // Two is the right count for a distance, so the null array is the only reason left to refuse
    // this call.
    EXPECT_TRUE (ModelPrs_DimensionObjectFactory::Create (nullptr, 2, ModelPrs_DimensionObjectFactory::Distance, aLength).IsNull());

    // setters on a null object do nothing
    ModelPrs_View3dDimensionObject aNull;
    aNull.SetSize (3.0);
    aNull.SetLengthDisplayUnits (velto::Base_LU_Inch);
    // The two setters above must neither crash without an implementation nor create one.
    EXPECT_TRUE (aNull.IsNull());
}

TEST (ModelPrs_DimensionObject, DistancePlanes)
{
    // one above the other: the plane through the segment and the Y direction
    const TopoDS_Vertex aLow = BRepBuilderAPI_MakeVertex (gp_Pnt (2.0, 3.0, 0.0));
    // The segment runs 7 along Z. It is itself vertical, so "the vertical plane through it" would
    // not be a single plane and another direction has to fix it.
    const TopoDS_Vertex aHigh = BRepBuilderAPI_MakeVertex (gp_Pnt (2.0, 3.0, 7.0));
    double aValue = 0.0;
    ModelPrs_View3dDimensionObject aVertical = ModelPrs_DimensionObjectFactoryImpl::Create ({ aLow, aHigh }, 2, aValue);
    ASSERT_FALSE (aVertical.IsNull());
    // A plane that holds both Z and Y has its normal along X. IsParallel also accepts the opposite
    // direction, so the sign of the normal is left open.
    EXPECT_TRUE (aVertical.Impl()->Dimensions().front()->GetPlane().Axis().Direction().IsParallel (gp::DX(), 1e-9));
    // side by side: the vertical plane through them
    const TopoDS_Vertex aSide = BRepBuilderAPI_MakeVertex (gp_Pnt (9.0, 3.0, 0.0));
    // From (2, 3, 0) to (9, 3, 0) the segment runs along X.
    ModelPrs_View3dDimensionObject aLevel = ModelPrs_DimensionObjectFactoryImpl::Create ({ aLow, aSide }, 2, aValue);
    ASSERT_FALSE (aLevel.IsNull());
    // The X direction of the segment and the vertical Z span a plane whose normal is along Y,
    // again with either sign.
    EXPECT_TRUE (aLevel.Impl()->Dimensions().front()->GetPlane().Axis().Direction().IsParallel (gp::DY(), 1e-9));
}

TEST (ModelPrs_DimensionObject, TwoRadiiAreOneMultipleConnection)
{
    // The major radius is 20 and the minor one 5. They differ so that swapped results would be
    // noticed.
    const TopoDS_Shape aTorusFace = ModelPrs_DimensionTest_Sub (BRepPrimAPI_MakeTorus (20.0, 5.0).Shape(), TopAbs_FACE, GeomAbs_Torus);
    double aValue = 0.0, aSecond = 0.0;
    const ModelPrs_View3dDimensionObject aTorus = ModelPrs_DimensionObjectFactoryImpl::Create ({ aTorusFace }, 3, aValue, aSecond);
    ASSERT_FALSE (aTorus.IsNull());
    // One dimension stands for each radius, and both must be held by the single object that is
    // checked next.
    EXPECT_EQ (aTorus.Impl()->Dimensions().size(), 2u);
    EXPECT_TRUE (aTorus.Impl()->Object()->IsKind (STANDARD_TYPE (AIS_MultipleConnectedInteractive)));
    // The minor radius comes back first and the major one second.
    EXPECT_NEAR (aValue, 5.0, 1e-9);
    EXPECT_NEAR (aSecond, 20.0, 1e-9);

    const TopoDS_Shape aCylinderFace = ModelPrs_DimensionTest_Sub (BRepPrimAPI_MakeCylinder (3.0, 4.0).Shape(), TopAbs_FACE, GeomAbs_Cylinder);
    const ModelPrs_View3dDimensionObject aCylinder = ModelPrs_DimensionObjectFactoryImpl::Create ({ aCylinderFace }, 3, aValue, aSecond);
    ASSERT_FALSE (aCylinder.IsNull());
    EXPECT_EQ (aCylinder.Impl()->Dimensions().size(), 1u);
    // With a single radius the object is the radius dimension itself, without the connected
    // wrapper that the torus needs.
    EXPECT_TRUE (aCylinder.Impl()->Object()->IsKind (STANDARD_TYPE (PrsDim_RadiusDimension)));
    // the public factory gives no second value
    double aOther = 0.0;
    // The torus call left 20 in aSecond, so the -1 expected below must have been written since
    // then. It stands for "no second radius".
    ModelPrs_DimensionObjectFactoryImpl::Create ({ aCylinderFace }, 2, aOther, aSecond);
    EXPECT_EQ (aSecond, -1.0);
}

TEST (ModelPrs_DimensionObject, LookSizesAndUnits)
{
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (10.0, 10.0, 10.0).Shape();
    // The box starts at X = 13, which leaves a gap of 3 to the first box. The flyout and the
    // number format checked below depend on this small value.
    const TopoDS_Shape aNear = BRepPrimAPI_MakeBox (gp_Pnt (13.0, 0.0, 0.0), 5.0, 5.0, 5.0).Shape();
    double aValue = 0.0;
    ModelPrs_View3dDimensionObject aDistance = ModelPrs_DimensionObjectFactoryImpl::Create ({ aBox, aNear }, 2, aValue);
    ASSERT_FALSE (aDistance.IsNull());
    // The dimension and its aspect are fetched once and kept as references into aDistance. The
    // checks after SetSize, the unit setters and SetColor read the changed state through them, so
    // aDistance must stay alive and unassigned.
    const Handle(PrsDim_Dimension)& aDimension = aDistance.Impl()->Dimensions().front();
    const Handle(Prs3d_DimensionAspect)& anAspect = aDimension->DimensionAspect();
    // Comparing handles compares addresses: the dimension must use the very same highlight drawer
    // that the labels use, not one that merely looks alike.
    EXPECT_EQ (aDimension->HilightAttributes(), velto::internal::ModelPrs_AISLabel::CustomizedHighlightDrawer());
    EXPECT_EQ (anAspect->TextAspect()->Aspect()->Font(), TCollection_AsciiString ("ModelPrs_PMIFont"));
    // Screen text and arrows of a screen size, whatever the model's size.
    EXPECT_TRUE (!anAspect->IsText3d() && anAspect->IsUnitsDisplayed());
    // An arrow that is not zoomable keeps its size on the screen when the view zooms, which
    // matches the text not being 3D.
    EXPECT_FALSE (anAspect->ArrowAspect()->IsZoomable());
    EXPECT_EQ (anAspect->TextHorizontalPosition(), Prs3d_DTHP_Center);
    EXPECT_TRUE (anAspect->LineAspect()->Aspect()->Color().IsEqual (Quantity_Color (1.0, 1.0, 1.0, Quantity_TOC_RGB)));
    // The model unit tells the kernel what the stored number means. The display unit set later is
    // converted from it, so it has to be millimetres before any conversion.
    EXPECT_EQ (aDimension->Attributes()->DimLengthModelUnits(), TCollection_AsciiString ("mm"));

    aDistance.SetSize (10.0);
    // Text is one and a half times the size, 10 giving 15, while the arrow takes the size as it
    // is.
    EXPECT_EQ (anAspect->TextAspect()->Height(), 15.0);
    EXPECT_EQ (anAspect->ArrowAspect()->Length(), 10.0);
    // A third of the size has no exact binary form, so this and the tail are compared within a few
    // last digits.
    EXPECT_DOUBLE_EQ (anAspect->ExtensionSize(), 10.0 / 3.0);
    EXPECT_DOUBLE_EQ (anAspect->ArrowTailSize(), 10.0 / 3.0);
    // A 3 mm gap takes a tenth of itself as flyout, not the size's 25 mm.
    EXPECT_DOUBLE_EQ (aDimension->GetFlyout(), 0.3);

    // 3 mm read in metres is small enough for the exponent form
    aDistance.SetLengthDisplayUnits (velto::Base_LU_Meter);
    EXPECT_EQ (aDimension->Attributes()->DimLengthDisplayUnits(), TCollection_AsciiString ("m"));
    // The value becomes 0.003, which this format prints as 3.000e-03.
    EXPECT_EQ (anAspect->ValueStringFormat(), TCollection_AsciiString ("%1.3e"));
    // Going back to millimetres must pick the plain format again. The format therefore has to be
    // chosen on each of these unit changes and not just once.
    aDistance.SetLengthDisplayUnits (velto::Base_LU_Millimeter);
    EXPECT_EQ (anAspect->ValueStringFormat(), TCollection_AsciiString ("%g"));

    // radii and diameters have no flyout
    const TopoDS_Shape anEdge = ModelPrs_DimensionTest_Sub (BRepPrimAPI_MakeCylinder (4.0, 9.0).Shape(), TopAbs_EDGE, GeomAbs_Circle);
    ModelPrs_View3dDimensionObject aRadius = ModelPrs_DimensionObjectFactoryImpl::Create ({ anEdge }, 3, aValue);
    // The same size gave the distance a flyout, so the zero expected next comes from the kind of
    // dimension and not from a missing size.
    aRadius.SetSize (10.0);
    EXPECT_DOUBLE_EQ (aRadius.Impl()->Dimensions().front()->GetFlyout(), 0.0);

    // degrees show their symbol, radians do not
    const TopoDS_Face aF1 = TopoDS::Face (ModelPrs_DimensionTest_Sub (aBox, TopAbs_FACE, GeomAbs_Plane, 0));
    // As in the value test, skipping two planes gives a wall perpendicular to aF1, so the angle is
    // a real one and the object is not null.
    const TopoDS_Face aF2 = TopoDS::Face (ModelPrs_DimensionTest_Sub (aBox, TopAbs_FACE, GeomAbs_Plane, 2));
    ModelPrs_View3dDimensionObject anAngle = ModelPrs_DimensionObjectFactoryImpl::Create ({ aF1, aF2 }, 5, aValue);
    anAngle.SetAngleDisplayUnits (velto::Base_AU_Degree);
    EXPECT_EQ (anAngle.Impl()->Dimensions().front()->DisplaySpecialSymbol(), PrsDim_DisplaySpecialSymbol_After);
    EXPECT_EQ (anAngle.Impl()->Dimensions().front()->Attributes()->DimAngleDisplayUnits(), TCollection_AsciiString ("deg"));
    // The same object is switched from degrees to radians, so the symbol set for degrees has to be
    // taken away again.
    anAngle.SetAngleDisplayUnits (velto::Base_AU_Radian);
    EXPECT_EQ (anAngle.Impl()->Dimensions().front()->DisplaySpecialSymbol(), PrsDim_DisplaySpecialSymbol_No);

    // The colour is set on the implementation and read back from the arrows, which shows that it
    // reaches the parts of the aspect and not just the object as a whole.
    aDistance.Impl()->SetColor (Quantity_Color (1.0, 0.0, 0.0, Quantity_TOC_RGB));
    EXPECT_TRUE (anAspect->ArrowAspect()->Aspect()->Color().IsEqual (Quantity_Color (1.0, 0.0, 0.0, Quantity_TOC_RGB)));
}

namespace {

// The numbers are the modes that Create takes. ModelPrs_DimensionTest_Check passes a kind straight
// on as an int, so a changed value here would measure something else.
enum ModelPrs_DimensionTest_Kind { ModelPrs_DT_Distance = 2, ModelPrs_DT_Radius = 3, ModelPrs_DT_Diameter = 4, ModelPrs_DT_FaceAngle = 5, ModelPrs_DT_VertexAngle = 6 };

//! One measured case: the shapes our factory takes, and the kernel's own
//! dimension built from the shapes as a user of the kernel would pick them.
struct ModelPrs_DimensionTest_Case
{
    // Shown with any failure through the scoped trace. The cases share the same check lines, so
    // without it a failure could not be told apart.
    std::string                 myName;
    ModelPrs_DimensionTest_Kind myKind;
    // The order counts: for a vertex angle the apex is the second of three shapes, and
    // ModelPrs_DimensionTest_Check reads fixed positions according to the kind.
    std::vector<TopoDS_Shape>   myShapes;
    // Gives the reference number. The cases are filled by position in braces, so the four fields
    // must keep their order.
    Handle(PrsDim_Dimension)    myKernel;
};

TopoDS_Vertex ModelPrs_DimensionTest_Vertex (const gp_Pnt& thePoint)
{
    return BRepBuilderAPI_MakeVertex (thePoint);
}

TopoDS_Edge ModelPrs_DimensionTest_Segment (const gp_Pnt& theFirst, const gp_Pnt& theLast)
{
    // The two points must differ: the kernel builds no edge between coinciding points, and the
    // conversion to an edge then throws.
    return BRepBuilderAPI_MakeEdge (theFirst, theLast);
}

//! Our value, the dimension object's value and the measurement read in mm
//! and inch (degrees for angles) against the kernel dimension.
void ModelPrs_DimensionTest_Check (const ModelPrs_DimensionTest_Case& theCase)
{
    SCOPED_TRACE (theCase.myName);
    // A fatal assertion in this helper ends only the helper. The caller's loop goes on, so one bad
    // case does not hide the others.
    ASSERT_TRUE (theCase.myKernel->IsValid());
    const double aKernel = theCase.myKernel->GetValue();

    // No distance, radius or angle is negative, so a value that was never written cannot pass for
    // a good one.
    double aValue = -1.0;
    // This form has no argument for a second value, which is enough because no case here uses a
    // torus.
    const ModelPrs_View3dDimensionObject anObject = ModelPrs_DimensionObjectFactoryImpl::Create (theCase.myShapes, theCase.myKind, aValue);
    ASSERT_FALSE (anObject.IsNull());
    EXPECT_NEAR (aValue, aKernel, 1e-9);
    EXPECT_NEAR (anObject.Impl()->Dimensions().front()->GetValue(), aKernel, 1e-9);

    std::vector<velto::ModelData_Shape> aShapes;
    for (const TopoDS_Shape& aShape : theCase.myShapes) {
        // The measurement factory works on wrapped shapes. They are made from the same kernel
        // shapes in the same order, so the indices used below still fit.
        aShapes.push_back (velto::ModelData_ShapeFactory::Create (aShape));
    }
    velto::ModelPrs_MeasurementFactory aFactory;
    velto::ModelPrs_Measurement aMeasurement;
    switch (theCase.myKind) {
        case ModelPrs_DT_Distance:    aMeasurement = aFactory.CreateDistance (aShapes[0], aShapes[1]); break;
        // A circle or a cylinder has one radius, and it is the minor one that is asked for.
        case ModelPrs_DT_Radius:      aMeasurement = aFactory.CreateMinorRadius (aShapes[0]); break;
        case ModelPrs_DT_Diameter:    aMeasurement = aFactory.CreateMinorDiameter (aShapes[0]); break;
        case ModelPrs_DT_FaceAngle:
            // The angle call takes typed faces, so the general shapes are cast first. The case
            // tables put only faces under this kind.
            aMeasurement = aFactory.CreateAngle (velto::ModelData_Face::Cast (aShapes[0]), velto::ModelData_Face::Cast (aShapes[1]));
            break;
        case ModelPrs_DT_VertexAngle:
            aMeasurement = aFactory.CreateAngle (velto::ModelData_Vertex::Cast (aShapes[0]), velto::ModelData_Vertex::Cast (aShapes[1]),
                                                 velto::ModelData_Vertex::Cast (aShapes[2]));
            break;
    }
    ASSERT_FALSE (aMeasurement.IsNull());
    // Read before any unit is set: the default units must already match the kernel's millimetres
    // and radians.
    EXPECT_NEAR (aMeasurement.Value(), aKernel, 1e-9);
    if (theCase.myKind == ModelPrs_DT_FaceAngle || theCase.myKind == ModelPrs_DT_VertexAngle) {
        aMeasurement.SetAngleUnit (velto::Base_AU_Degree);
        // A third of pi, for example, has to be read as 60 degrees from the same measurement.
        EXPECT_NEAR (aMeasurement.Value(), aKernel * 180.0 / M_PI, 1e-9);
    } else {
        aMeasurement.SetLengthUnit (velto::Base_LU_Inch);
        // One inch is 25.4 mm, so the 20 mm between the two parallel faces must be read as about
        // 0.7874.
        EXPECT_NEAR (aMeasurement.Value(), aKernel / 25.4, 1e-9);
    }
}

} // namespace

TEST (ModelPrs_DimensionObject, KernelDimensionsOfTheSameShapesGiveTheSameValues)
{
    const TopoDS_Shape aBox  = BRepPrimAPI_MakeBox (10.0, 10.0, 10.0).Shape();
    // The kernel's length of two faces runs from a point of the first face,
    // not between nearest points: equal faces facing each other agree.
    const TopoDS_Shape aFar  = BRepPrimAPI_MakeBox (gp_Pnt (30.0, 0.0, 0.0), 10.0, 10.0, 10.0).Shape();
    // Finds the planar face that is perpendicular to X and lies at theX, whatever its place in the
    // box. A null face comes back when there is none.
    const auto aFaceAtX = [] (const TopoDS_Shape& theShape, double theX) {
        for (TopExp_Explorer anIt (theShape, TopAbs_FACE); anIt.More(); anIt.Next()) {
            BRepAdaptor_Surface aSurface (TopoDS::Face (anIt.Current()));
            // The type must be tested first, because asking the adaptor for a plane on another
            // surface raises an exception. Parallel covers both signs of the normal, so walls on
            // either side of a box are found.
            if (aSurface.GetType() == GeomAbs_Plane && aSurface.Plane().Axis().Direction().IsParallel (gp::DX(), 1e-12)
                && std::abs (aSurface.Plane().Location().X() - theX) < 1e-12) {
                return TopoDS::Face (anIt.Current());
            }
        }
        return TopoDS_Face();
    };
    const TopoDS_Face aNearFace = aFaceAtX (aBox, 10.0), aFarFace = aFaceAtX (aFar, 30.0);
    const TopoDS_Edge aNearEdge = ModelPrs_DimensionTest_Segment (gp_Pnt (10.0, 0.0, 0.0), gp_Pnt (10.0, 0.0, 10.0));
    // The edge lies at Z from 1 to 5, within the 0 to 10 of the near edge, so the nearest points
    // face each other straight across and the distance is 20.
    const TopoDS_Edge aFarEdge  = ModelPrs_DimensionTest_Segment (gp_Pnt (30.0, 0.0, 1.0), gp_Pnt (30.0, 0.0, 5.0));
    // The ends differ by (3, 4, 0), so the edge is 5 long.
    const TopoDS_Edge aSlanted  = ModelPrs_DimensionTest_Segment (gp_Pnt (1.0, 2.0, 3.0), gp_Pnt (4.0, 6.0, 3.0));
    // Parallel to the face at X = 10 and in front of its inside, so the distance is 7.
    const TopoDS_Edge aBeside   = ModelPrs_DimensionTest_Segment (gp_Pnt (17.0, 2.0, 2.0), gp_Pnt (17.0, 8.0, 2.0));
    const TopoDS_Vertex aV1 = ModelPrs_DimensionTest_Vertex (gp_Pnt (1.0, 2.0, 3.0));
    // The difference to aV1 is (3, -4, 12), which gives a distance of 13.
    const TopoDS_Vertex aV2 = ModelPrs_DimensionTest_Vertex (gp_Pnt (4.0, -2.0, 15.0));

    // Moved and tilted on purpose: radius and diameter must not depend on where the cylinder
    // stands.
    const TopoDS_Shape aCylinder = BRepPrimAPI_MakeCylinder (gp_Ax2 (gp_Pnt (5.0, -3.0, 2.0), gp_Dir (1.0, 1.0, 2.0)), 4.0, 9.0).Shape();
    const TopoDS_Edge aRim = TopoDS::Edge (ModelPrs_DimensionTest_Sub (aCylinder, TopAbs_EDGE, GeomAbs_Circle));
    const TopoDS_Face aSide = TopoDS::Face (ModelPrs_DimensionTest_Sub (aCylinder, TopAbs_FACE, GeomAbs_Cylinder));
    // The parameters of a circle are radians, so this is a sixth of a turn. The radius is 7.5 and
    // the diameter 15 although the edge is open.
    const TopoDS_Edge anArc = BRepBuilderAPI_MakeEdge (gp_Circ (gp_Ax2 (gp_Pnt (-2.0, 1.0, 4.0), gp_Dir (0.0, 1.0, 1.0)), 7.5), 0.0, M_PI / 3.0);

    // two planes at 30 degrees: a prism on a triangle
    const gp_Pnt aT0 (0.0, 0.0, 0.0), aT1 (20.0, 0.0, 0.0), aT2 (20.0, 20.0 * std::tan (M_PI / 6.0), 0.0);
    // The last argument closes the polygon, without which the wire would not bound a face. Its
    // corners are 30 degrees at aT0, 90 at aT1 and 60 at aT2.
    BRepBuilderAPI_MakePolygon aTriangle (aT0, aT1, aT2, true);
    const TopoDS_Shape aPrism = BRepPrimAPI_MakePrism (BRepBuilderAPI_MakeFace (aTriangle.Wire()).Face(), gp_Vec (0.0, 0.0, 5.0)).Shape();
    std::vector<TopoDS_Face> aWalls;
    for (TopExp_Explorer anIt (aPrism, TopAbs_FACE); anIt.More(); anIt.Next()) {
        // Keeps the upright walls, whose normals have no Z part, and drops the two end caps. No
        // type test is needed, since a prism on a polygon has planar faces only.
        if (std::abs (BRepAdaptor_Surface (TopoDS::Face (anIt.Current())).Plane().Axis().Direction().Z()) < 1e-9) {
            aWalls.push_back (TopoDS::Face (anIt.Current()));
        }
    }
    // Has to be fatal, because the table below indexes the walls 0 to 2.
    ASSERT_EQ (aWalls.size(), 3u);
    const TopoDS_Face aTop = TopoDS::Face (ModelPrs_DimensionTest_Sub (aBox, TopAbs_FACE, GeomAbs_Plane, 5));

    // two edges meeting at a vertex: 60 and 135 degrees
    const gp_Pnt anApex (2.0, 3.0, 1.0), anEnd1 (12.0, 3.0, 1.0);
    // This arm is 5 long and the one to anEnd1 is 10, so the angle must not depend on the lengths
    // of the arms.
    const gp_Pnt anEnd60 (2.0 + 5.0 * std::cos (M_PI / 3.0), 3.0 + 5.0 * std::sin (M_PI / 3.0), 1.0);
    // The arm turns in the XZ plane and Y stays at 3, so the two angle cases also differ in the
    // plane they lie in.
    const gp_Pnt anEnd135 (2.0 + 4.0 * std::cos (0.75 * M_PI), 3.0, 1.0 + 4.0 * std::sin (0.75 * M_PI));

    // Expected distances in order are 20, 20, 7, 5 and 13. The edge length goes to the factory as
    // the two end vertices, since a straight edge is as long as its ends are apart. Where the
    // kernel is given a plane, that plane holds the measured edges or points.
    const ModelPrs_DimensionTest_Case THE_CASES[] = {
        { "parallel faces", ModelPrs_DT_Distance, { aNearFace, aFarFace }, new PrsDim_LengthDimension (aNearFace, aFarFace) },
        { "parallel edges", ModelPrs_DT_Distance, { aNearEdge, aFarEdge },
          new PrsDim_LengthDimension (aNearEdge, aFarEdge, gp_Pln (gp_Pnt (0.0, 0.0, 0.0), gp::DY())) },
        { "face and edge", ModelPrs_DT_Distance, { aNearFace, aBeside }, new PrsDim_LengthDimension (aNearFace, aBeside) },
        { "edge length", ModelPrs_DT_Distance, { TopExp::FirstVertex (aSlanted), TopExp::LastVertex (aSlanted) },
          new PrsDim_LengthDimension (aSlanted, gp_Pln (gp_Pnt (0.0, 0.0, 3.0), gp::DZ())) },
        { "two vertices", ModelPrs_DT_Distance, { aV1, aV2 },
          new PrsDim_LengthDimension (aV1, aV2, gce_MakePln (BRep_Tool::Pnt (aV1), BRep_Tool::Pnt (aV2), gp_Pnt (0.0, 0.0, 0.0)).Value()) },
        { "circle edge radius", ModelPrs_DT_Radius, { aRim }, new PrsDim_RadiusDimension (aRim) },
        { "arc edge radius", ModelPrs_DT_Radius, { anArc }, new PrsDim_RadiusDimension (anArc) },
        { "cylinder face radius", ModelPrs_DT_Radius, { aSide }, new PrsDim_RadiusDimension (aSide) },
        { "circle edge diameter", ModelPrs_DT_Diameter, { aRim }, new PrsDim_DiameterDimension (aRim) },
        // the kernel takes the diameter of an arc from its circle only
        { "arc edge diameter", ModelPrs_DT_Diameter, { anArc }, new PrsDim_DiameterDimension (BRepAdaptor_Curve (anArc).Circle()) },
        { "cylinder face diameter", ModelPrs_DT_Diameter, { aSide }, new PrsDim_DiameterDimension (aSide) },
        { "perpendicular faces", ModelPrs_DT_FaceAngle, { aNearFace, aTop }, new PrsDim_AngleDimension (aNearFace, aTop) },
        { "faces at 30 degrees", ModelPrs_DT_FaceAngle, { aWalls[0], aWalls[2] }, new PrsDim_AngleDimension (aWalls[0], aWalls[2]) },
        { "faces at 60 degrees", ModelPrs_DT_FaceAngle, { aWalls[1], aWalls[2] }, new PrsDim_AngleDimension (aWalls[1], aWalls[2]) },
        { "edges at 60 degrees", ModelPrs_DT_VertexAngle,
          { ModelPrs_DimensionTest_Vertex (anEnd1), ModelPrs_DimensionTest_Vertex (anApex), ModelPrs_DimensionTest_Vertex (anEnd60) },
          new PrsDim_AngleDimension (ModelPrs_DimensionTest_Segment (anApex, anEnd1), ModelPrs_DimensionTest_Segment (anApex, anEnd60)) },
        { "edges at 135 degrees", ModelPrs_DT_VertexAngle,
          { ModelPrs_DimensionTest_Vertex (anEnd1), ModelPrs_DimensionTest_Vertex (anApex), ModelPrs_DimensionTest_Vertex (anEnd135) },
          new PrsDim_AngleDimension (ModelPrs_DimensionTest_Segment (anApex, anEnd1), ModelPrs_DimensionTest_Segment (anApex, anEnd135)) },
    };
    for (const ModelPrs_DimensionTest_Case& aCase : THE_CASES) {
        ModelPrs_DimensionTest_Check (aCase);
    }
}

TEST (ModelPrs_DimensionObject, ScrewCirclesAndCylindersAgreeWithTheKernel)
{
    STEPControl_Reader aReader;
    // Fatal, because a transfer from a file that was not read would give no shape to walk through.
    ASSERT_EQ (aReader.ReadFile (VeltoTest::DataPath ("step/screw.step").c_str()), IFSelect_RetDone);
    aReader.TransferRoots();
    const TopoDS_Shape aScrew = aReader.OneShape();
    TopTools_IndexedMapOfShape anEdges, aFaces;
    // The map keeps an edge shared by two faces once, so a circle is not checked twice as it would
    // be with a plain explorer.
    TopExp::MapShapes (aScrew, TopAbs_EDGE, anEdges);
    TopExp::MapShapes (aScrew, TopAbs_FACE, aFaces);
    std::vector<ModelPrs_DimensionTest_Case> aCases;
    // Indices of the map run from 1 to its extent, both included.
    for (int i = 1; i <= anEdges.Extent(); ++i) {
        const TopoDS_Edge& anEdge = TopoDS::Edge (anEdges (i));
        // Degenerated edges are left out first, since they have no 3D curve to ask for a type.
        if (!BRep_Tool::Degenerated (anEdge) && BRepAdaptor_Curve (anEdge).GetType() == GeomAbs_Circle) {
            const std::string aName = "edge " + std::to_string (i);
            aCases.push_back ({ aName + " radius", ModelPrs_DT_Radius, { anEdge }, new PrsDim_RadiusDimension (anEdge) });
            // A full circle starts and ends at the same vertex. For an arc the diameter is built
            // from the circle under it, as in the table of the test before.
            const bool isClosed = BRep_Tool::IsClosed (anEdge);
            aCases.push_back ({ aName + " diameter", ModelPrs_DT_Diameter, { anEdge },
                                isClosed ? new PrsDim_DiameterDimension (anEdge)
                                         : new PrsDim_DiameterDimension (BRepAdaptor_Curve (anEdge).Circle()) });
        }
    }
    // Counts cases, not edges: a circular edge adds two of them.
    const size_t aCircles = aCases.size();
    std::vector<TopoDS_Face> aPlanes;
    for (int i = 1; i <= aFaces.Extent(); ++i) {
        const TopoDS_Face& aFace = TopoDS::Face (aFaces (i));
        const GeomAbs_SurfaceType aType = BRepAdaptor_Surface (aFace).GetType();
        if (aType == GeomAbs_Cylinder) {
            const std::string aName = "face " + std::to_string (i);
            aCases.push_back ({ aName + " radius", ModelPrs_DT_Radius, { aFace }, new PrsDim_RadiusDimension (aFace) });
            aCases.push_back ({ aName + " diameter", ModelPrs_DT_Diameter, { aFace }, new PrsDim_DiameterDimension (aFace) });
        } else if (aType == GeomAbs_Plane) {
            aPlanes.push_back (aFace);
        }
    }
    // Must be taken before the plane pairs are added, or they would be counted as cylinders.
    const size_t aCylinders = aCases.size() - aCircles;
    // planar faces that are not parallel: the kernel's angle of two faces
    for (size_t i = 0; i < aPlanes.size(); ++i) {
        // Starting after i gives a pair once and never a face with itself. Four planes, for
        // example, make at most 6 pairs.
        for (size_t j = i + 1; j < aPlanes.size(); ++j) {
            const gp_Dir aN1 = BRepAdaptor_Surface (aPlanes[i]).Plane().Axis().Direction();
            const gp_Dir aN2 = BRepAdaptor_Surface (aPlanes[j]).Plane().Axis().Direction();
            // Parallel planes do not meet in a line, so there is no corner to measure. Opposite
            // normals count as parallel too.
            if (!aN1.IsParallel (aN2, 1e-6)) {
                aCases.push_back ({ "planes " + std::to_string (i) + "/" + std::to_string (j), ModelPrs_DT_FaceAngle, { aPlanes[i], aPlanes[j] },
                                    new PrsDim_AngleDimension (aPlanes[i], aPlanes[j]) });
            }
        }
    }
    // Without these two checks a file with no circles or cylinders would pass with nothing
    // measured.
    EXPECT_GT (aCircles, 0u);
    EXPECT_GT (aCylinders, 0u);
    for (const ModelPrs_DimensionTest_Case& aCase : aCases) {
        ModelPrs_DimensionTest_Check (aCase);
    }
}

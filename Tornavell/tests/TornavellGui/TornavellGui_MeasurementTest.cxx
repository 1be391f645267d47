// Measurements of the desktop workspace: the shape rows' properties, the
// results against the kernel's own computations, their texts in units, the
// view armed for each row, and the saved list.

#include <TornavellGuiTest.hxx>

#include <TornavellGui_Application.hxx>
#include <TornavellGui_Document.hxx>
#include <TornavellGui_MeasurementCurrentItem.hxx>
#include <TornavellGui_MeasurementManager.hxx>
#include <TornavellGui_MeasurementOwner.hxx>
#include <TornavellGui_MeasurementSavedItem.hxx>
#include <TornavellGui_MeasurementShapeInfo.hxx>

#include <ModelData_Shape.hxx>
#include <ModelData_ShapeFactory.hxx>
#include <ModelPrs_SelectionFilterType.hxx>
#include <ModelPrs_View3dDimensionObjectImpl.hxx>
#include <ModelPrs_View3dObjectImpl.hxx>
#include <TornavellLib_Settings.hxx>
#include <UZQuickOcc_View3d.hxx>

#include <AIS_InteractiveObject.hxx>
#include <BRepAdaptor_Curve.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <BRepGProp_Face.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRep_Tool.hxx>
#include <GCPnts_AbscissaPoint.hxx>
#include <Geom_BSplineCurve.hxx>
#include <GeomAPI_PointsToBSpline.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <gp_Circ.hxx>
#include <gp_Pln.hxx>

#include <QAbstractItemModelTester>
#include <QQuickItem>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

using velto::TornavellGui_MeasurementCurrentItem;
using velto::TornavellGui_MeasurementManager;
using velto::TornavellGui_MeasurementShapeInfo;

// Wraps a kernel shape in the type that the measurement classes take.
velto::ModelData_Shape MeasurementTest_Shape (const TopoDS_Shape& theShape)
{
    return velto::ModelData_ShapeFactory::Create (theShape);
}

//! The sub-shapes of a kind in explorer order.
std::vector<TopoDS_Shape> MeasurementTest_Subs (const TopoDS_Shape& theShape, TopAbs_ShapeEnum theKind)
{
    // The explorer meets an edge once for each face that uses it, so a shared edge can be listed
    // more than once. The callers search for a shape of a certain geometry and are not disturbed
    // by that.
    std::vector<TopoDS_Shape> aSubs;
    for (TopExp_Explorer anExp (theShape, theKind); anExp.More(); anExp.Next()) {
        aSubs.push_back (anExp.Current());
    }
    return aSubs;
}

//! A document over a root item holding a 3D view item, as the main window
//! has it; the view is not rendered, only its own state is read.
struct MeasurementTest_Doc
{
    // The order matters. User settings are reset before the application is made, and the view is
    // named and placed under the root before the document, which is given only the application and
    // the root to work with.
    MeasurementTest_Doc()
    {
        TornavellGuiTest::ResetUser();
        myApp.reset (new velto::TornavellGui_Application (96, 3));
        myView = new velto::UZQuickOcc_View3d (&myRoot);
        myView->setObjectName (QStringLiteral ("view3d"));
        myDoc       = new velto::TornavellGui_Document (myApp.get(), &myRoot);
        // The manager and the current item are borrowed from the document and must not be deleted
        // here.
        myManager   = myDoc->MeasurementManager();
        myItem      = myManager->CurrentItem();
        // Both models are watched for the whole life of the fixture, so a wrong insert, remove or
        // reset signal aborts whichever test causes it.
        myTesters[0].reset (new QAbstractItemModelTester (myManager, QAbstractItemModelTester::FailureReportingMode::Fatal));
        myTesters[1].reset (new QAbstractItemModelTester (myItem, QAbstractItemModelTester::FailureReportingMode::Fatal));
    }
    // The testers go first because they point at models that belong to the document. The document
    // is then deleted while the root, the view and the application still exist; those follow as
    // members in reverse order, the application last.
    ~MeasurementTest_Doc()
    {
        myTesters[0].reset();
        myTesters[1].reset();
        delete myDoc;
    }

    //! Picks shapes (no object) for the rows in order.
    void Pick (const std::vector<TopoDS_Shape>& theShapes)
    {
        for (const TopoDS_Shape& aShape : theShapes) {
            // No object stands behind the shape, which is why the labels in these tests read
            // "Unnamed edge" or "Unnamed face".
            myItem->AppendShape (MeasurementTest_Shape (aShape), velto::ModelPrs_View3dObject());
        }
    }

    // Declared before myRoot so that it is destroyed after it and after the view below it.
    std::unique_ptr<velto::TornavellGui_Application> myApp;
    QQuickItem                                       myRoot;
    velto::UZQuickOcc_View3d*                        myView    = nullptr;
    velto::TornavellGui_Document*                    myDoc     = nullptr;
    TornavellGui_MeasurementManager*                 myManager = nullptr;
    TornavellGui_MeasurementCurrentItem*             myItem    = nullptr;
    std::unique_ptr<QAbstractItemModelTester>        myTesters[2];
};

// A shape row is itself a list model; its property is read from its row 0.
QVariant MeasurementTest_Row (const TornavellGui_MeasurementShapeInfo& theInfo, int theRole)
{
    return theInfo.data (theInfo.index (0), theRole);
}

} // namespace

TEST (TornavellGui_MeasurementTest, ShapeRowsShowTheirPropertyInTheUnit)
{
    // A 100 by 200 planar face, a vertex, an edge of 30 and a null shape.
    const TopoDS_Shape aFace   = BRepBuilderAPI_MakeFace (gp_Pln(), 0., 100., 0., 200.).Face();
    const TopoDS_Shape aVertex = BRepBuilderAPI_MakeVertex (gp_Pnt (1., 2.5, 1000.)).Vertex();
    const TopoDS_Shape anEdge  = BRepBuilderAPI_MakeEdge (gp_Pnt (0., 0., 0.), gp_Pnt (0., 30., 0.)).Edge();
    struct Case
    {
        TopoDS_Shape myShape;
        const char*  myUnits;
        const char*  myName;
        const char*  myValue;
        const char*  myUnitText; //!< null: no value
    };
    // 100 by 200 is 20000 mm2, or 200 cm2, since an area scales with the square of the unit. 30 mm
    // divided by 25.4 is 1.1811 in. Coordinates scale one by one and have no unit text.
    const Case aCases[] = {
        { aFace, "mm", "Surface area", "20000", "mm2" },
        { aFace, "cm", "Surface area", "200", "cm2" },
        { aVertex, "mm", "Coordinates", "(1, 2.5, 1000)", nullptr },
        { aVertex, "cm", "Coordinates", "(0.1, 0.25, 100)", nullptr },
        { anEdge, "mm", "Length", "30", "mm" },
        { anEdge, "in", "Length", "1.1811", "in" },
    };
    for (const Case& aCase : aCases) {
        // A fresh row for each case, starting in millimetres, so that the unit change below always
        // begins from the same state.
        TornavellGui_MeasurementShapeInfo anInfo (nullptr, QStringLiteral ("mm"), 4, TornavellGui_MeasurementCurrentItem::Distance, 0);
        QAbstractItemModelTester          aTester (&anInfo, QAbstractItemModelTester::FailureReportingMode::Fatal);
        anInfo.SetShape (MeasurementTest_Shape (aCase.myShape), velto::ModelPrs_View3dObject());
        // Connected after SetShape, so only the change of units is counted.
        QSignalSpy aChanged (&anInfo, &QAbstractItemModel::dataChanged);
        anInfo.SetUnits (QString::fromLatin1 (aCase.myUnits));
        // Setting the unit already in use must stay silent; a different one is announced exactly
        // once.
        EXPECT_EQ (aChanged.size(), QString::fromLatin1 (aCase.myUnits) == QLatin1String ("mm") ? 0 : 1);
        EXPECT_EQ (MeasurementTest_Row (anInfo, TornavellGui_MeasurementShapeInfo::PropertyNameRole).toString(),
                   QString::fromLatin1 (aCase.myName));
        EXPECT_EQ (MeasurementTest_Row (anInfo, TornavellGui_MeasurementShapeInfo::PropertyValueRole).toString(),
                   QString::fromLatin1 (aCase.myValue))
            << aCase.myName << " in " << aCase.myUnits;
        const QVariant aUnits = MeasurementTest_Row (anInfo, TornavellGui_MeasurementShapeInfo::PropertyUnitsRole);
        // A missing unit is an invalid value, not an empty text.
        EXPECT_EQ (aUnits.isValid(), aCase.myUnitText != nullptr);
        if (aCase.myUnitText) {
            EXPECT_EQ (aUnits.toString(), QString::fromLatin1 (aCase.myUnitText));
        }
        // A new selection mode forgets the shape: no value at all.
        anInfo.setSelectionMode (2);
        EXPECT_FALSE (MeasurementTest_Row (anInfo, TornavellGui_MeasurementShapeInfo::PropertyValueRole).isValid());
        EXPECT_EQ (anInfo.Title(), QStringLiteral ("Undefined shape"));
    }
    // Rows and filters per mode.
    struct ModeCase
    {
        // The selection modes used here are 1 for vertices, 2 for edges and 4 for faces.
        int myMode;
        int mySelection;
        int myRows;
        int myFilter;
    };
    // The row count is the number of shapes the mode needs: two for a distance, three for an angle
    // at a vertex, none for Undefined. The filter narrows what can be picked: circular edges for a
    // radius in edge mode, revolved faces for a diameter in face mode.
    const ModeCase aModes[] = {
        { TornavellGui_MeasurementCurrentItem::Coordinates, 1, 1, velto::ModelPrs_SFT_None },
        { TornavellGui_MeasurementCurrentItem::Length, 2, 1, velto::ModelPrs_SFT_None },
        { TornavellGui_MeasurementCurrentItem::Distance, 4, 2, velto::ModelPrs_SFT_None },
        { TornavellGui_MeasurementCurrentItem::Radius, 2, 1, velto::ModelPrs_SFT_CircularEdge },
        { TornavellGui_MeasurementCurrentItem::Diameter, 4, 1, velto::ModelPrs_SFT_RevolFace },
        { TornavellGui_MeasurementCurrentItem::AngleBetweenPlanes, 4, 2, velto::ModelPrs_SFT_PlanarFace },
        { TornavellGui_MeasurementCurrentItem::Angle3Vertex, 1, 3, velto::ModelPrs_SFT_None },
        { TornavellGui_MeasurementCurrentItem::Undefined, 1, 0, velto::ModelPrs_SFT_None },
    };
    for (const ModeCase& aCase : aModes) {
        QList<TornavellGui_MeasurementShapeInfo*> aRows;
        TornavellGui_MeasurementShapeInfo::CreateInfo (nullptr, aRows, aCase.myMode, QStringLiteral ("mm"), aCase.mySelection);
        ASSERT_EQ (aRows.size(), aCase.myRows) << "mode " << aCase.myMode;
        for (TornavellGui_MeasurementShapeInfo* aRow : aRows) {
            EXPECT_EQ (aRow->Filter(), aCase.myFilter) << "mode " << aCase.myMode;
            EXPECT_EQ (aRow->selectionMode(), aCase.mySelection);
        }
        // The rows were created without a parent, so the caller has to free them.
        qDeleteAll (aRows);
    }
}

TEST (TornavellGui_MeasurementTest, ResultsEqualTheKernel)
{
    // Expected values come from direct kernel calls or from the dimensions the shapes were built
    // with, and are compared with what the current item computes from the same shapes.
    MeasurementTest_Doc aDoc;
    const double        aPi = 3.14159265358979323846;
    // Two boxes 12 apart along x and 5 apart along y at their nearest.
    const TopoDS_Shape aBoxA = BRepPrimAPI_MakeBox (gp_Pnt (0., 0., 0.), 10., 10., 10.).Shape();
    // Box A ends at 10 in x and y, box B starts at 22 and 15, and their z ranges overlap. The gaps
    // of 12 and 5 therefore give a distance of 13.
    const TopoDS_Shape aBoxB = BRepPrimAPI_MakeBox (gp_Pnt (22., 15., 3.), 4., 4., 4.).Shape();
    // A cylinder: its side face and a circular edge.
    const TopoDS_Shape aCylinder = BRepPrimAPI_MakeCylinder (gp_Ax2 (gp_Pnt (5., 0., 0.), gp::DZ()), 7.5, 20.).Shape();
    TopoDS_Shape       aSide, aCircle;
    // Of the side and the two flat ends only the side is a cylindrical surface.
    for (const TopoDS_Shape& aFace : MeasurementTest_Subs (aCylinder, TopAbs_FACE)) {
        if (BRepAdaptor_Surface (TopoDS::Face (aFace)).GetType() == GeomAbs_Cylinder) {
            aSide = aFace;
        }
    }
    // The two rims are circles and the seam is a straight line. Either rim will do, as both have
    // the radius 7.5.
    for (const TopoDS_Shape& anEdge : MeasurementTest_Subs (aCylinder, TopAbs_EDGE)) {
        if (BRepAdaptor_Curve (TopoDS::Edge (anEdge)).GetType() == GeomAbs_Circle) {
            aCircle = anEdge;
        }
    }
    // Without these two shapes the cases below would have nothing to measure.
    ASSERT_FALSE (aSide.IsNull() || aCircle.IsNull());
    // A free-form edge.
    TColgp_Array1OfPnt aPoles (1, 5);
    // The points start at x = 33, while the cylinder reaches only x = 12.5, so side and curve are
    // clearly apart and the distance between them is not zero.
    for (int anIndex = 1; anIndex <= 5; ++anIndex) {
        aPoles.SetValue (anIndex, gp_Pnt (30. + anIndex * 3., std::sin (anIndex) * 4., anIndex * anIndex * 0.5));
    }
    const TopoDS_Shape aCurve = BRepBuilderAPI_MakeEdge (GeomAPI_PointsToBSpline (aPoles).Curve()).Edge();
    // A prism over a triangle whose corner at the origin is 50 degrees.
    const gp_Pnt       aCorner (0., 0., 0.), aAlong (30., 0., 0.), aSlant (20. * std::cos (50. * aPi / 180.), 20. * std::sin (50. * aPi / 180.), 0.);
    // The last argument closes the polygon, without which the wire could not bound a face.
    const TopoDS_Shape aTriangle = BRepBuilderAPI_MakeFace (BRepBuilderAPI_MakePolygon (aCorner, aAlong, aSlant, true).Wire()).Face();
    const TopoDS_Shape aPrism    = BRepPrimAPI_MakePrism (aTriangle, gp_Vec (0., 0., 8.)).Shape();
    // The two walls through the corner.
    std::vector<TopoDS_Shape> aWalls;
    const TopoDS_Shape        anOrigin = BRepBuilderAPI_MakeVertex (aCorner).Vertex();
    for (const TopoDS_Shape& aFace : MeasurementTest_Subs (aPrism, TopAbs_FACE)) {
        // All faces of this prism are flat, so Plane() may be called on each. The two end faces
        // have normals along z; a wall's normal is at right angles to it.
        const bool isWall = BRepAdaptor_Surface (TopoDS::Face (aFace)).Plane().Axis().Direction().IsNormal (gp::DZ(), 1e-9);
        // The third wall lies opposite the corner and does not touch the origin, so this test
        // leaves the two that meet there.
        if (isWall && BRepExtrema_DistShapeShape (aFace, anOrigin).Value() < 1e-9) {
            aWalls.push_back (aFace);
        }
    }
    ASSERT_EQ (aWalls.size(), 2u);
    // Takes the normal in the middle of the parameter range. BRepGProp_Face respects the
    // orientation of the face, so the normal points out of the solid, which the angle formula
    // below relies on.
    auto aNormal = [] (const TopoDS_Shape& theFace) {
        BRepAdaptor_Surface aSurface (TopoDS::Face (theFace));
        BRepGProp_Face      aProps (TopoDS::Face (theFace));
        gp_Pnt              aPoint;
        gp_Vec              aNormal;
        aProps.Normal ((aSurface.FirstUParameter() + aSurface.LastUParameter()) / 2.,
                       (aSurface.FirstVParameter() + aSurface.LastVParameter()) / 2., aPoint, aNormal);
        return gp_Dir (aNormal);
    };
    // The inner angle between two walls: pi less the angle of their outer
    // normals.
    const double aWallAngle = aPi - aNormal (aWalls[0]).Angle (aNormal (aWalls[1]));
    // The second point is the apex. The arms (3, 0, 0) and (1, 2, 2) have the cosine 3 / (3 * 3) =
    // 1/3, an angle of about 1.231 radians.
    const gp_Pnt aV1 (3., 0., 0.), aV2 (0., 0., 0.), aV3 (1., 2., 2.);
    const double aVertexAngle = gp_Vec (aV2, aV1).Angle (gp_Vec (aV2, aV3));

    // The kernel's own answer for the two boxes, checked for success before its value is used in
    // the table.
    BRepExtrema_DistShapeShape aDistance (aBoxA, aBoxB);
    ASSERT_TRUE (aDistance.IsDone());
    auto aVertex = [] (const gp_Pnt& thePoint) { return TopoDS_Shape (BRepBuilderAPI_MakeVertex (thePoint).Vertex()); };
    // The shapes are listed in picking order, and their number must equal the number of rows the
    // mode creates. Angles are expected in radians.
    struct Case
    {
        TornavellGui_MeasurementCurrentItem::MeasurementMode myMode;
        std::vector<TopoDS_Shape>                            myShapes;
        double                                               myExpected;
        double                                               myOther; //!< -1: none
        // Whether the measurement also yields a dimension to draw in the view.
        bool                                                 myHasDimension;
    };
    const Case aCases[] = {
        { TornavellGui_MeasurementCurrentItem::Distance, { aBoxA, aBoxB }, aDistance.Value(), -1., true },
        { TornavellGui_MeasurementCurrentItem::Distance, { aSide, aCurve }, BRepExtrema_DistShapeShape (aSide, aCurve).Value(), -1., true },
        // A shape of one radius gives it twice.
        { TornavellGui_MeasurementCurrentItem::Radius, { aSide }, 7.5, 7.5, true },
        { TornavellGui_MeasurementCurrentItem::Radius, { aCircle }, 7.5, 7.5, true },
        { TornavellGui_MeasurementCurrentItem::Diameter, { aSide }, 15., 15., true },
        { TornavellGui_MeasurementCurrentItem::AngleBetweenPlanes, { aWalls[0], aWalls[1] }, aWallAngle, -1., true },
        { TornavellGui_MeasurementCurrentItem::Angle3Vertex, { aVertex (aV1), aVertex (aV2), aVertex (aV3) }, aVertexAngle, -1., true },
    };
    for (const Case& aCase : aCases) {
        aDoc.myItem->setMeasurementMode (aCase.myMode);
        // Setting the mode creates the rows; the item must not be ready until each of them has its
        // shape.
        ASSERT_EQ (aDoc.myItem->rowCount(), static_cast<int> (aCase.myShapes.size()));
        EXPECT_FALSE (aDoc.myItem->isReady());
        aDoc.Pick (aCase.myShapes);
        ASSERT_TRUE (aDoc.myItem->isReady()) << "mode " << aCase.myMode;
        // The tolerance grows with values above 1 and stays absolute below, so small angles are
        // not held to an unreasonable precision.
        EXPECT_NEAR (aDoc.myItem->ResultValue(), aCase.myExpected, 1e-7 * std::max (1., aCase.myExpected)) << "mode " << aCase.myMode;
        // Radius and diameter report a second value, equal to the first for these shapes; the
        // other modes leave it at -1.
        EXPECT_NEAR (aDoc.myItem->OtherResultValue(), aCase.myOther, 1e-9);
        EXPECT_EQ (!aDoc.myItem->Presentation().IsNull(), aCase.myHasDimension) << "mode " << aCase.myMode;
        // Neighbouring cases share a mode. Passing through Undefined empties the rows, so each
        // case begins without the shapes of the one before.
        aDoc.myItem->setMeasurementMode (TornavellGui_MeasurementCurrentItem::Undefined);
    }
    // The angle mode against the closed form in both units.
    EXPECT_NEAR (aWallAngle, 50. * aPi / 180., 1e-9);
    // Length: the row's own property, which is the kernel's arc length.
    aDoc.myItem->setMeasurementMode (TornavellGui_MeasurementCurrentItem::Length);
    aDoc.Pick ({ aCurve });
    // The text has up to six significant digits, so the expected number is formatted in the same
    // way instead of being compared as a double.
    EXPECT_EQ (aDoc.myItem->result(),
               QString::number (GCPnts_AbscissaPoint::Length (BRepAdaptor_Curve (TopoDS::Edge (aCurve))), 'g', 6));
    EXPECT_TRUE (aDoc.myItem->Presentation().IsNull()) << "a length has no dimension";
}

TEST (TornavellGui_MeasurementTest, ResultTextsInUnits)
{
    MeasurementTest_Doc aDoc;
    // Two vertices d apart: a distance of exactly d.
    auto aDistance = [&aDoc] (double theD) {
        // Going through Undefined first drops the shapes of the previous distance, since the mode
        // itself would stay the same.
        aDoc.myItem->setMeasurementMode (TornavellGui_MeasurementCurrentItem::Undefined);
        aDoc.myItem->setMeasurementMode (TornavellGui_MeasurementCurrentItem::Distance);
        aDoc.Pick ({ BRepBuilderAPI_MakeVertex (gp_Pnt (0., 0., 0.)).Vertex(), BRepBuilderAPI_MakeVertex (gp_Pnt (theD, 0., 0.)).Vertex() });
    };
    struct Case
    {
        double      myDistance;
        const char* myUnits;
        const char* myText;
    };
    // Very large and very small numbers switch to an exponent with four significant digits:
    // 12345678 mm gives 1.235e+07 and 4 mm in metres 4.000e-03. The others have up to six digits,
    // so 12345.678 m reads 12345.7, and 25.4 mm is exactly 1 in.
    const Case aCases[] = {
        { 12345678., "mm", "1.235e+07" }, { 12345678., "m", "12345.7" }, { 4., "m", "4.000e-03" },
        { 4., "mm", "4" },                { 25.4, "in", "1" },           { 0.5, "mm", "0.5" },
    };
    for (const Case& aCase : aCases) {
        // The distance is picked in millimetres and the unit changed afterwards, so the test
        // covers the conversion of a result that already exists.
        aDoc.myManager->setLengthUnits (QStringLiteral ("mm"));
        aDistance (aCase.myDistance);
        aDoc.myManager->setLengthUnits (QString::fromLatin1 (aCase.myUnits));
        EXPECT_EQ (aDoc.myItem->result(), QString::fromLatin1 (aCase.myText)) << aCase.myDistance << " in " << aCase.myUnits;
        // A distance has only one value, so the second text stays "Undefined" in whatever unit.
        EXPECT_EQ (aDoc.myItem->otherResult(), QStringLiteral ("Undefined"));
    }
    // Touching shapes: 0, and nothing to draw.
    aDoc.myManager->setLengthUnits (QStringLiteral ("mm"));
    aDoc.myItem->setMeasurementMode (TornavellGui_MeasurementCurrentItem::Undefined);
    aDoc.myItem->setMeasurementMode (TornavellGui_MeasurementCurrentItem::Distance);
    // The boxes share the face at x = 1, so the distance is zero and a dimension line would have
    // no length.
    aDoc.Pick ({ BRepPrimAPI_MakeBox (gp_Pnt (0., 0., 0.), 1., 1., 1.).Shape(), BRepPrimAPI_MakeBox (gp_Pnt (1., 0., 0.), 1., 1., 1.).Shape() });
    EXPECT_EQ (aDoc.myItem->result(), QStringLiteral ("0"));
    EXPECT_TRUE (aDoc.myItem->Presentation().IsNull());
    // An angle in degrees and in radians (no unit word for radians).
    aDoc.myItem->setMeasurementMode (TornavellGui_MeasurementCurrentItem::Angle3Vertex);
    // The second vertex is the apex; the arms along x and y make a right angle, 90 degrees or
    // 1.5708 radians.
    aDoc.Pick ({ BRepBuilderAPI_MakeVertex (gp_Pnt (1., 0., 0.)).Vertex(), BRepBuilderAPI_MakeVertex (gp_Pnt (0., 0., 0.)).Vertex(),
                 BRepBuilderAPI_MakeVertex (gp_Pnt (0., 1., 0.)).Vertex() });
    aDoc.myManager->setAngleUnits (QStringLiteral ("deg"));
    EXPECT_EQ (aDoc.myItem->result(), QStringLiteral ("90"));
    aDoc.myManager->setAngleUnits (QStringLiteral ("rad"));
    EXPECT_EQ (aDoc.myItem->result(), QStringLiteral ("1.5708"));
    EXPECT_EQ (aDoc.myItem->MakeLabel(), QStringLiteral ("Angle"));
}

TEST (TornavellGui_MeasurementTest, RowsArmTheView)
{
    MeasurementTest_Doc aDoc;
    velto::UZQuickOcc_View3d* aView = aDoc.myView;
    // Puts the view in a known state, selection mode 0 and no highlight, against which the restore
    // at the end of the test can be checked.
    aView->SetGlobalSelectionMode (0, false);
    aView->setHighlightEnabled (false);
    aDoc.myManager->setEnabled (true);
    // Read after enabling but before a mode is set; the same value must be back once measuring
    // ends.
    const bool aSettingHighlight = aView->highlightEnabled();

    // Distance arms its first row with face picking.
    aDoc.myItem->setMeasurementMode (TornavellGui_MeasurementCurrentItem::Distance);
    // Choosing a mode arms its first row at once: the view takes over that row's selection mode,
    // here 4 for faces, and highlighting is switched on so the user sees what can be picked.
    EXPECT_EQ (aDoc.myItem->currentIndex(), 0);
    EXPECT_EQ (aView->GetGlobalSelectionMode(), 4);
    EXPECT_TRUE (aView->highlightEnabled());
    EXPECT_EQ (aDoc.myItem->data (aDoc.myItem->index (0), TornavellGui_MeasurementCurrentItem::IconPathRole).toString(),
               QStringLiteral ("image://imageprovider/icon-L2STRUCTUREPANEL-face"));
    const TopoDS_Shape anEdge = BRepBuilderAPI_MakeEdge (gp_Pnt (0., 0., 0.), gp_Pnt (0., 30., 0.)).Edge();
    aDoc.Pick ({ anEdge });
    EXPECT_EQ (aDoc.myItem->currentIndex(), 1) << "the next row waits";
    EXPECT_EQ (aDoc.myItem->data (aDoc.myItem->index (0), TornavellGui_MeasurementCurrentItem::LabelRole).toString(),
               QStringLiteral ("Unnamed edge"));
    // A row without a shape has no label at all, not an empty one.
    EXPECT_FALSE (aDoc.myItem->data (aDoc.myItem->index (1), TornavellGui_MeasurementCurrentItem::LabelRole).isValid());

    // Switching to Radius with one shape picked: one row, Radius's own
    // selection mode, armed, nothing computed.
    aDoc.myItem->setMeasurementMode (TornavellGui_MeasurementCurrentItem::Radius);
    // The edge picked for the distance is not carried over. The single Radius row starts empty in
    // edge mode 2, whatever the Distance rows used.
    EXPECT_EQ (aDoc.myItem->rowCount(), 1);
    EXPECT_EQ (aDoc.myItem->currentIndex(), 0);
    EXPECT_EQ (aView->GetGlobalSelectionMode(), 2);
    EXPECT_EQ (aDoc.myItem->result(), QStringLiteral ("Undefined"));
    EXPECT_EQ (aDoc.myItem->otherResult(), QStringLiteral ("Undefined"));
    // The row's choice is remembered for the next Radius measurement.
    aDoc.myItem->setSelectionMode (4, 0);
    // Changing the selection mode of the armed row reaches the view immediately.
    EXPECT_EQ (aView->GetGlobalSelectionMode(), 4);
    // The filter follows the selection mode: circular edges before, revolved faces now that faces
    // are picked.
    EXPECT_EQ (aDoc.myItem->Rows().front()->Filter(), velto::ModelPrs_SFT_RevolFace);
    // Leaving for another mode and returning creates new rows, so the 4 found afterwards comes
    // from the remembered choice and not from the old row.
    aDoc.myItem->setMeasurementMode (TornavellGui_MeasurementCurrentItem::Length);
    aDoc.myItem->setMeasurementMode (TornavellGui_MeasurementCurrentItem::Radius);
    EXPECT_EQ (aDoc.myItem->Rows().front()->selectionMode(), 4);

    // Length: the same edge twice changes nothing, another edge replaces it.
    aDoc.myItem->setMeasurementMode (TornavellGui_MeasurementCurrentItem::Length);
    aDoc.Pick ({ anEdge });
    EXPECT_EQ (aDoc.myItem->result(), QStringLiteral ("30"));
    // Connected after the first pick, so that only the repeated one could be counted.
    QSignalSpy aResults (aDoc.myItem, &TornavellGui_MeasurementCurrentItem::resultChanged);
    aDoc.Pick ({ anEdge });
    EXPECT_EQ (aResults.size(), 0);
    // Length has a single row and it is already filled, so a further pick takes the place of the
    // old shape.
    aDoc.Pick ({ BRepBuilderAPI_MakeEdge (gp_Pnt (0., 0., 0.), gp_Pnt (0., 0., 12.)).Edge() });
    EXPECT_EQ (aDoc.myItem->result(), QStringLiteral ("12"));
    EXPECT_EQ (aDoc.myItem->MakeLabel(), QStringLiteral ("Length of Unnamed edge"));

    // Leaving measuring gives the view back what it had.
    aDoc.myItem->setMeasurementMode (TornavellGui_MeasurementCurrentItem::Undefined);
    // Without a mode there are no rows and none of them is armed.
    EXPECT_EQ (aDoc.myItem->currentIndex(), -1);
    aDoc.myManager->setEnabled (false);
    // The mode set at the start of the test, not the one of the last measured row.
    EXPECT_EQ (aView->GetGlobalSelectionMode(), 0);
    EXPECT_EQ (aView->highlightEnabled(), aSettingHighlight);
    // Another start from edge mode comes back to edge mode.
    aView->SetGlobalSelectionMode (2, false);
    // The selection mode to return to is the one the view has at this moment, so it has to be set
    // before enabling.
    aDoc.myManager->setEnabled (true);
    aDoc.myItem->setMeasurementMode (TornavellGui_MeasurementCurrentItem::Coordinates);
    EXPECT_EQ (aView->GetGlobalSelectionMode(), 1);
    // This time a measurement mode is still active when measuring is switched off, and the view
    // must get its edge mode back all the same.
    aDoc.myManager->setEnabled (false);
    EXPECT_EQ (aView->GetGlobalSelectionMode(), 2);
}

TEST (TornavellGui_MeasurementTest, SavedListAddsHidesRemovesAndReloads)
{
    MeasurementTest_Doc aDoc;
    TornavellGui_MeasurementManager* aManager = aDoc.myManager;
    aManager->setEnabled (true);
    const TopoDS_Shape aCylinder = BRepPrimAPI_MakeCylinder (5., 10.).Shape();
    TopoDS_Shape       aSide;
    // The side face is the one with a radius; the flat ends could not be measured in this way.
    for (const TopoDS_Shape& aFace : MeasurementTest_Subs (aCylinder, TopAbs_FACE)) {
        if (BRepAdaptor_Surface (TopoDS::Face (aFace)).GetType() == GeomAbs_Cylinder) {
            aSide = aFace;
        }
    }
    auto aVertex = [] (double theX) { return TopoDS_Shape (BRepBuilderAPI_MakeVertex (gp_Pnt (theX, 0., 0.)).Vertex()); };
    // Three saved: a distance, a radius, a coordinate.
    aDoc.myItem->setMeasurementMode (TornavellGui_MeasurementCurrentItem::Distance);
    aDoc.Pick ({ aVertex (0.), aVertex (40.) });
    // Saving moves the result into the list and leaves the current item in the same mode with
    // empty rows, so the user can go on with another measurement of the kind.
    aManager->saveItem();
    EXPECT_EQ (aDoc.myItem->measurementMode(), TornavellGui_MeasurementCurrentItem::Distance) << "ready for the next distance";
    EXPECT_EQ (aDoc.myItem->rowCount(), 2);
    EXPECT_FALSE (aDoc.myItem->isReady());
    aDoc.myItem->setMeasurementMode (TornavellGui_MeasurementCurrentItem::Radius);
    // A radius starts out picking edges; the side is a face, so its row is set to face mode first.
    aDoc.myItem->setSelectionMode (4, 0);
    aDoc.Pick ({ aSide });
    aManager->saveItem();
    aDoc.myItem->setMeasurementMode (TornavellGui_MeasurementCurrentItem::Coordinates);
    aDoc.Pick ({ aVertex (7.) });
    aManager->saveItem();
    ASSERT_EQ (aManager->rowCount(), 3);
    // Reads the model at each call, so the same helper shows the state after every later step.
    auto aRole = [aManager] (int theRow, int theRole) { return aManager->data (aManager->index (theRow), theRole); };
    // New measurements go to the top: the coordinate saved last is row 0, the radius row 1 and the
    // distance saved first row 2. The steps below rely on these positions.
    EXPECT_EQ (aRole (0, TornavellGui_MeasurementManager::LabelRole).toString(), QStringLiteral ("Coordinates of Unnamed vertex"));
    EXPECT_EQ (aRole (1, TornavellGui_MeasurementManager::LabelRole).toString(), QStringLiteral ("Radius of Unnamed face"));
    EXPECT_EQ (aRole (2, TornavellGui_MeasurementManager::LabelRole).toString(),
               QStringLiteral ("Unnamed vertex to Unnamed vertex"));
    EXPECT_EQ (aRole (1, TornavellGui_MeasurementManager::IconPathRole).toString(),
               QStringLiteral ("image://imageprovider/icon-measurements-radius"));
    EXPECT_EQ (aRole (0, TornavellGui_MeasurementManager::IconPathRole).toString(),
               QStringLiteral ("image://imageprovider/icon-measurements-coord"));
    // A coordinate has nothing to show; the others are shown from the start.
    EXPECT_FALSE (aRole (0, TornavellGui_MeasurementManager::IsDisplayableRole).toBool());
    EXPECT_FALSE (aRole (0, TornavellGui_MeasurementManager::IsDisplayedRole).toBool());
    // The tick is refused for a row that has no dimension, and setData reports this with false.
    EXPECT_FALSE (aManager->setData (aManager->index (0), true, TornavellGui_MeasurementManager::IsDisplayedRole));
    EXPECT_TRUE (aRole (1, TornavellGui_MeasurementManager::IsDisplayedRole).toBool());
    // There are three rows, so row 7 gives an invalid index and must yield an invalid value.
    EXPECT_FALSE (aManager->data (aManager->index (7), TornavellGui_MeasurementManager::LabelRole).isValid());

    // The saved dimensions are owned by their measurement: a pick on one
    // loads it.
    velto::TornavellGui_MeasurementSavedItem* aRadius = aManager->SavedItems().at (1);
    // The presentation is followed through its implementation next, which a null one would not
    // allow.
    ASSERT_FALSE (aRadius->Presentation().IsNull());
    // DownCast gives a null handle when the owner is of another type, so the assertion below
    // checks the kind of owner as well as its presence.
    Handle (velto::TornavellGui_MeasurementOwner) anOwner =
        Handle (velto::TornavellGui_MeasurementOwner)::DownCast (aRadius->Presentation().Impl()->Object()->GetOwner());
    ASSERT_FALSE (anOwner.IsNull());
    // The owner points back to the saved item, which is the way from a dimension picked in the
    // view to its row in the list.
    EXPECT_EQ (anOwner->Item(), aRadius);

    // Unticking one and hiding all, then showing: only the ticked ones.
    EXPECT_TRUE (aManager->setData (aManager->index (2), false, TornavellGui_MeasurementManager::IsDisplayedRole));
    // Hiding all is separate from the ticks of the rows: after showing again, row 2 is still
    // unticked and row 1 still ticked.
    aManager->setHidden (true);
    aManager->setHidden (false);
    EXPECT_FALSE (aRole (2, TornavellGui_MeasurementManager::IsDisplayedRole).toBool());
    EXPECT_TRUE (aRole (1, TornavellGui_MeasurementManager::IsDisplayedRole).toBool());

    // Loading the radius: its mode, its shape, its dimension ticked.
    velto::SelectionType aPick;
    // The selection names the radius's dimension with an empty entry, and the slot is called
    // directly in place of a pick in the view.
    aPick[aRadius->Presentation()] = {};
    aManager->onSelectionChanged (aPick);
    EXPECT_EQ (aManager->currentIndex(), 1);
    // The link marks which saved measurement is being edited; updateItem, cancelItem and
    // removeItem all end by clearing it.
    EXPECT_EQ (aDoc.myItem->Link(), aRadius);
    EXPECT_EQ (aDoc.myItem->measurementMode(), TornavellGui_MeasurementCurrentItem::Radius);
    EXPECT_TRUE (aDoc.myItem->Shape (0).IsSame (MeasurementTest_Shape (aSide)));
    // The selection mode is loaded with the shape, so the row is in face mode again and picks the
    // same kind of shape as when it was saved.
    EXPECT_EQ (aDoc.myItem->Rows().front()->selectionMode(), 4);
    EXPECT_EQ (aDoc.myItem->result(), QStringLiteral ("5"));

    // Re-measured as a diameter and updated: the row is replaced in place.
    aDoc.myItem->setMeasurementMode (TornavellGui_MeasurementCurrentItem::Diameter);
    aDoc.myItem->setSelectionMode (4, 0);
    aDoc.Pick ({ aSide });
    // Unlike saveItem, an update ends the editing: no row is current and the mode falls back to
    // Undefined. The position in the list stays the same.
    aManager->updateItem();
    EXPECT_EQ (aManager->currentIndex(), -1);
    EXPECT_EQ (aDoc.myItem->measurementMode(), TornavellGui_MeasurementCurrentItem::Undefined);
    EXPECT_EQ (aRole (1, TornavellGui_MeasurementManager::LabelRole).toString(), QStringLiteral ("Diameter of Unnamed face"));
    // The saved item is fetched from the list again because the update replaces the row; aRadius
    // is not used beyond this point. A radius of 5 gives a diameter of 10.
    EXPECT_DOUBLE_EQ (aManager->SavedItems().at (1)->Result(), 10.);

    // Removing the row being edited keeps its dimension as a measurement
    // not saved; a coordinate being edited is cleared instead.
    aManager->setCurrentIndex (2);
    // Making a row current loads it in the same way as a pick on its dimension does.
    ASSERT_EQ (aDoc.myItem->Link(), aManager->SavedItems().at (2));
    // Row 2 is the distance. Its saved entry goes, but the current item keeps mode and dimension
    // and only loses the link, so the user could save it again.
    aManager->removeItem (2);
    EXPECT_EQ (aManager->rowCount(), 2);
    EXPECT_EQ (aManager->currentIndex(), -1);
    EXPECT_EQ (aDoc.myItem->Link(), nullptr);
    EXPECT_EQ (aDoc.myItem->measurementMode(), TornavellGui_MeasurementCurrentItem::Distance);
    EXPECT_FALSE (aDoc.myItem->Presentation().IsNull());
    // Drops the distance left over from the removed row before the coordinate is loaded.
    aDoc.myItem->setMeasurementMode (TornavellGui_MeasurementCurrentItem::Undefined);
    aManager->setCurrentIndex (0);
    EXPECT_EQ (aDoc.myItem->measurementMode(), TornavellGui_MeasurementCurrentItem::Coordinates);
    // A coordinate has no dimension that could stay in the view, so nothing is kept and the mode
    // becomes Undefined. The diameter is now the only row.
    aManager->removeItem (0);
    EXPECT_EQ (aDoc.myItem->measurementMode(), TornavellGui_MeasurementCurrentItem::Undefined);
    EXPECT_EQ (aManager->rowCount(), 1);

    // Editing a row below a removed one keeps editing the same measurement.
    aDoc.myItem->setMeasurementMode (TornavellGui_MeasurementCurrentItem::Distance);
    aDoc.Pick ({ aVertex (0.), aVertex (3.) });
    // The new distance enters at row 0 and pushes the diameter down to row 1.
    aManager->saveItem();
    aDoc.myItem->setMeasurementMode (TornavellGui_MeasurementCurrentItem::Undefined);
    ASSERT_EQ (aManager->rowCount(), 2);
    velto::TornavellGui_MeasurementSavedItem* aDiameter = aManager->SavedItems().at (1);
    aManager->setCurrentIndex (1);
    // The row above goes, so the edited one moves from 1 to 0. The current index has to follow it,
    // and the pointer comparison shows that it is still the same measurement.
    aManager->removeItem (0);
    EXPECT_EQ (aManager->currentIndex(), 0);
    EXPECT_EQ (aManager->SavedItems().at (0), aDiameter);
    // Cancelling ends the editing without an update: no current row and no link.
    aManager->cancelItem();
    EXPECT_EQ (aManager->currentIndex(), -1);
    EXPECT_EQ (aDoc.myItem->Link(), nullptr);
}

TEST (TornavellGui_MeasurementTest, UnitChangesRelabelByKind)
{
    MeasurementTest_Doc aDoc;
    TornavellGui_MeasurementManager* aManager = aDoc.myManager;
    aManager->setEnabled (true);
    // Both units are set to known values first, so that each later call is a real change and the
    // signal counts mean something.
    aManager->setLengthUnits (QStringLiteral ("mm"));
    aManager->setAngleUnits (QStringLiteral ("deg"));
    auto aVertex = [] (double theX, double theY) { return TopoDS_Shape (BRepBuilderAPI_MakeVertex (gp_Pnt (theX, theY, 0.)).Vertex()); };
    aDoc.myItem->setMeasurementMode (TornavellGui_MeasurementCurrentItem::Angle3Vertex);
    aDoc.Pick ({ aVertex (1., 0.), aVertex (0., 0.), aVertex (0., 1.) });
    // Connected after the three picks, so it counts only the signals caused by the unit changes.
    QSignalSpy anAngleResult (aDoc.myItem, &TornavellGui_MeasurementCurrentItem::resultChanged);
    aManager->setLengthUnits (QStringLiteral ("cm"));
    EXPECT_EQ (anAngleResult.size(), 0) << "a length unit leaves an angle alone";
    aManager->setAngleUnits (QStringLiteral ("rad"));
    // Exactly one signal: the angle is written anew once, not once for each row or unit.
    EXPECT_EQ (anAngleResult.size(), 1);

    aDoc.myItem->setMeasurementMode (TornavellGui_MeasurementCurrentItem::Distance);
    aDoc.Pick ({ aVertex (0., 0.), aVertex (30., 40.) });
    // The length unit is still centimetres from above. The sides 30 and 40 give 50 mm, which is 5
    // cm.
    EXPECT_EQ (aDoc.myItem->result(), QStringLiteral ("5"));
    // The shape rows follow the length unit.
    const TornavellGui_MeasurementShapeInfo* aRow = aDoc.myItem->Rows().at (1);
    // Row 1 holds the vertex at (30, 40, 0) mm, so its own property text changes with the unit
    // just as the result does.
    EXPECT_EQ (MeasurementTest_Row (*aRow, TornavellGui_MeasurementShapeInfo::PropertyValueRole).toString(), QStringLiteral ("(3, 4, 0)"));
    QSignalSpy aDistanceResult (aDoc.myItem, &TornavellGui_MeasurementCurrentItem::resultChanged);
    // The reverse of the check above: an angle unit must not touch a distance.
    aManager->setAngleUnits (QStringLiteral ("deg"));
    EXPECT_EQ (aDistanceResult.size(), 0);
    aManager->setLengthUnits (QStringLiteral ("mm"));
    EXPECT_EQ (aDistanceResult.size(), 1);
    EXPECT_EQ (aDoc.myItem->result(), QStringLiteral ("50"));
    EXPECT_EQ (MeasurementTest_Row (*aRow, TornavellGui_MeasurementShapeInfo::PropertyValueRole).toString(), QStringLiteral ("(30, 40, 0)"));

    // The application's settings reach the manager through the document.
    auto aSettings = velto::TornavellLib_Settings::Instance();
    // The settings object is shared by the whole process, so the old value is remembered and put
    // back at the end for the tests that follow.
    const int aLength = aSettings->lengthUnitsMeasure;
    aSettings->lengthUnitsMeasure = 2;
    // Called by hand after the setting is changed; the document then passes the unit on to the
    // manager. The value 2 arrives as "m", and 50 mm reads 0.05.
    aDoc.myDoc->onUnitsChanged();
    EXPECT_EQ (aManager->lengthUnits(), QStringLiteral ("m"));
    EXPECT_EQ (aDoc.myItem->result(), QStringLiteral ("0.05"));
    // The second call brings the manager back in step with the restored setting.
    aSettings->lengthUnitsMeasure = aLength;
    aDoc.myDoc->onUnitsChanged();
}

// Gathering the entities of a file from its roots.

#include <STEPWriterTest.hxx>

#include <STEPBase_Model.hxx>
#include <STEPSchema_CartesianPoint.hxx>
#include <STEPSchema_CombinedBSplineCurve.hxx>
#include <STEPSchema_EdgeCurve.hxx>
#include <STEPSchema_EdgeLoop.hxx>
#include <STEPSchema_LengthMeasureEntity.hxx>
#include <STEPSchema_Line.hxx>
#include <STEPSchema_MeasureRepresentationItem.hxx>
#include <STEPSchema_NamedUnit.hxx>
#include <STEPSchema_OrientedEdge.hxx>
#include <STEPSchema_RationalBSplineCurve.hxx>
#include <STEPSchema_BSplineCurveWithKnots.hxx>
#include <STEPSchema_VertexPoint.hxx>

#include <gtest/gtest.h>

namespace vi = velto::internal;

namespace {

boost::intrusive_ptr<vi::STEPSchema_CartesianPoint> Point (double theX)
{
    boost::intrusive_ptr<vi::STEPSchema_CartesianPoint> aPoint = vi::make_intrusive<vi::STEPSchema_CartesianPoint>();
    aPoint->coordinates = { theX, 0., 0. };
    return aPoint;
}

boost::intrusive_ptr<vi::STEPSchema_VertexPoint> Vertex (double theX)
{
    boost::intrusive_ptr<vi::STEPSchema_VertexPoint> aVertex = vi::make_intrusive<vi::STEPSchema_VertexPoint>();
    aVertex->vertex_geometry = Point (theX);
    return aVertex;
}

} // namespace

TEST (STEPWG_ModelBuilderTest, EachEntityOnceNumberedWithoutGaps)
{
    vi::STEPWG_ModelBuilder anEmpty (velto::Base_UTF16String ("e.stp"));
    EXPECT_EQ (anEmpty.Build()->Size(), 0u);

    // Two edges sharing a vertex, in a loop: the loop's PATH level holds the
    // edges, reached only after the loop is numbered.
    const auto aShared = Vertex (0.);
    boost::intrusive_ptr<vi::STEPSchema_EdgeLoop> aLoop = vi::make_intrusive<vi::STEPSchema_EdgeLoop>();
    for (double anEnd : { 1., 2. }) {
        boost::intrusive_ptr<vi::STEPSchema_EdgeCurve> anEdge = vi::make_intrusive<vi::STEPSchema_EdgeCurve>();
        anEdge->edge_start    = aShared;
        anEdge->edge_end      = Vertex (anEnd);
        anEdge->edge_geometry = vi::make_intrusive<vi::STEPSchema_Line>();
        boost::intrusive_ptr<vi::STEPSchema_OrientedEdge> anOriented = vi::make_intrusive<vi::STEPSchema_OrientedEdge>();
        anOriented->edge_element = anEdge;
        anOriented->orientation  = true;
        aLoop->edge_list.push_back (anOriented);
    }
    vi::STEPWG_ModelBuilder aBuilder (velto::Base_UTF16String ("a.stp"));
    aBuilder.RootEntities().push_back (aLoop);
    aBuilder.RootEntities().push_back (aShared); // reached twice
    const std::shared_ptr<vi::STEPBase_Model> aModel = aBuilder.Build();
    // loop, 2 oriented edges, 2 edge curves, 3 vertices, 3 points, 2 lines
    EXPECT_EQ (aModel->Size(), 13u);
    for (uint64_t i = 1; i <= aModel->Size(); ++i) {
        EXPECT_TRUE (aModel->Find (i)) << i;
    }
    EXPECT_EQ (aModel->FindNumber (aLoop.get()), 1u);

    const std::vector<std::string> aRecords = STEPWriterTest::Records (aBuilder);
    // An EDGE_CURVE is numbered before its vertices and its curve.
    EXPECT_EQ (aRecords[0], "#1=EDGE_LOOP('',(#2,#9));");
    EXPECT_EQ (aRecords[1], "#2=ORIENTED_EDGE('',*,*,#3,.T.);");
    EXPECT_EQ (aRecords[2], "#3=EDGE_CURVE('',#4,#6,#8,.F.);");

    // Two builds give the same numbers.
    EXPECT_EQ (STEPWriterTest::Records (aBuilder), aRecords);
}

TEST (STEPWG_ModelBuilderTest, ComplexInstancesAndTypedValues)
{
    // A rational B-spline: one numbered instance; its parts get no numbers,
    // its control points do.
    boost::intrusive_ptr<vi::STEPSchema_CombinedBSplineCurve> aCurve = vi::make_intrusive<vi::STEPSchema_CombinedBSplineCurve>();
    aCurve->degree = 1;
    aCurve->control_points_list = { Point (0.), Point (1.) };
    boost::intrusive_ptr<vi::STEPSchema_RationalBSplineCurve> aRational = vi::make_intrusive<vi::STEPSchema_RationalBSplineCurve>();
    aRational->weights_data = { 1., 1. };
    boost::intrusive_ptr<vi::STEPSchema_BSplineCurveWithKnots> aKnots = vi::make_intrusive<vi::STEPSchema_BSplineCurveWithKnots>();
    aKnots->knot_multiplicities = { 2, 2 };
    aKnots->knots = { 0., 1. };
    aCurve->myParts.push_back (aRational);
    aCurve->myParts.push_back (aKnots);
    vi::STEPWG_ModelBuilder aBuilder (velto::Base_UTF16String ("c.stp"));
    aBuilder.RootEntities().push_back (aCurve);
    const std::shared_ptr<vi::STEPBase_Model> aModel = aBuilder.Build();
    EXPECT_EQ (aModel->Size(), 3u);
    EXPECT_EQ (aModel->FindNumber (aRational.get()), 0u);
    EXPECT_EQ (aModel->FindNumber (aKnots.get()), 0u);

    // A measure item: its typed value stays inside, its unit (reached through
    // the MEASURE_WITH_UNIT level after the item is numbered) is collected.
    boost::intrusive_ptr<vi::STEPSchema_MeasureRepresentationItem> anItem = vi::make_intrusive<vi::STEPSchema_MeasureRepresentationItem>();
    boost::intrusive_ptr<vi::STEPSchema_LengthMeasureEntity> aValue = vi::make_intrusive<vi::STEPSchema_LengthMeasureEntity>();
    aValue->myValue = 2.5;
    anItem->value_component.myEntity = aValue;
    anItem->unit_component.myEntity  = vi::make_intrusive<vi::STEPSchema_NamedUnit>();
    vi::STEPWG_ModelBuilder aMeasures (velto::Base_UTF16String ("m.stp"));
    aMeasures.RootEntities().push_back (anItem);
    const std::shared_ptr<vi::STEPBase_Model> aMeasureModel = aMeasures.Build();
    EXPECT_EQ (aMeasureModel->Size(), 2u);
    EXPECT_EQ (aMeasureModel->FindNumber (aValue.get()), 0u);
}

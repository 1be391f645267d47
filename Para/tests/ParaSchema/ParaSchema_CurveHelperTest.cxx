/*
 * Builds small graphs of schema nodes in memory and tests them in two ways: by writing and
 * rereading a node at a chosen schema version, and by asking the curve, edge, intersection and
 * surface helpers about the linked nodes. Most tests run over a table of cases, whose name or
 * version is streamed into the failure message to tell the rows apart. Links hold counted handles,
 * so a graph that leads back to itself has to be taken apart before its test ends. The tables hold
 * raw pointers, and the handles declared before them keep those nodes alive.
 */
#include <ParaSchemaTest.hxx>

#include <ParaSchema_CurveHelper.hxx>
#include <ParaSchema_EDGEHelper.hxx>
#include <ParaSchema_INTERSECTIONHelper.hxx>
#include <ParaSchema_SurfaceHelper.hxx>
#include <ParaTopo_EDGEHelper.hxx>
#include <ParaTopo_VERTEXHelper.hxx>

#include <functional>

using namespace velto::internal;

// Surface-parametric and trimmed curves, the transform node, curve
// parameters under a length unit, and the helpers that answer questions
// about edges, intersection curves and surfaces over several nodes.

TEST (ParaSchema_CurveHelperTest, TypeCodesByVersion)
{
    struct Case
    {
        const char* Type;
        int         Version;
        // -1 stands for a version at which the type has no code.
        int         Code;
    };
    // The versions sit on both sides of each change: SP_CURVE is 49 up to 5015, has no code from
    // 5016 to 5020, and is 137 from 5021.
    const std::vector<Case> aCases = {
        {"SP_CURVE", 3022, 49},       {"SP_CURVE", 5015, 49},       {"SP_CURVE", 5016, -1},       {"SP_CURVE", 5020, -1},
        {"SP_CURVE", 5021, 137},      {"SP_CURVE", 31100, 137},     {"TRIMMED_CURVE", 4022, 133}, {"TRIMMED_CURVE", 31100, 133},
        {"SP_CHART", 5021, 138},      {"TRANSFORM", 150, 100},      {"TRANSFORM", 31100, 100},
    };
    for (const Case& aCase : aCases) {
        const ParaSchemaTest::TypeInfo* aType = ParaSchemaTest::FindType (aCase.Type);
        // The writer and the reader are asked separately, since a record can be read back only if
        // both give the same code for its version.
        EXPECT_EQ (aCase.Code, (*aType->WMDriver)->TypeId (aCase.Version)) << aCase.Type << " " << aCase.Version;
        const boost::intrusive_ptr<ParaBase_RMDriver> aReader = aType->Create (aCase.Version, false);
        ASSERT_TRUE (aReader) << aCase.Type << " " << aCase.Version;
        EXPECT_EQ (aCase.Code, aReader->TypeId (aCase.Version)) << aCase.Type << " " << aCase.Version;
    }
    // The opposite direction, from a version and a code to the type that reads it. In the gap at
    // 5016 the code -1 still leads to SP_CURVE.
    EXPECT_EQ ("SP_CURVE", ParaSchemaTest::ReaderUnder (5016, -1));
    EXPECT_EQ ("SP_CURVE", ParaSchemaTest::ReaderUnder (5015, 49));
    EXPECT_EQ ("SP_CURVE", ParaSchemaTest::ReaderUnder (5021, 137));
    // From 5021 code 49 is the obsolete form of the curve.
    EXPECT_EQ ("OBSOLETE_SP_CURVE", ParaSchemaTest::ReaderUnder (5021, 49));
    EXPECT_EQ ("TRANSFORM", ParaSchemaTest::ReaderUnder (150, 100));
}

// const_param is a char up to 3300 and a logical later: the value crosses
// between the two forms; the count stands ahead of the tag up to 5015 only.
TEST (ParaSchema_CurveHelperTest, SurfaceParametricRecords)
{
    for (const bool isText : {true, false}) {
        opencascade::handle<SP_CURVE> aCurve = ParaSchemaTest::Make<SP_CURVE> (7);
        aCurve->const_param                 = 1;
        opencascade::handle<SP_CURVE> aRead = ParaSchemaTest::Trip (aCurve, 3022, isText);
        ASSERT_FALSE (aRead.IsNull());
        EXPECT_EQ (1, aRead->const_param);
        // Any nonzero char becomes a true logical: 'x' is 120 in memory, is written at 4011 as
        // true and comes back as 1, not as 120.
        aCurve->const_param = 'x';
        aRead               = ParaSchemaTest::Trip (aCurve, 4011, isText);
        ASSERT_FALSE (aRead.IsNull());
        EXPECT_EQ (1, aRead->const_param);
        aCurve->const_param = 0;
        aRead               = ParaSchemaTest::Trip (aCurve, 5015, isText);
        ASSERT_FALSE (aRead.IsNull());
        EXPECT_EQ (0, aRead->const_param);
    }
    // The start of the record can be worked out from these values: two vertices give the count 2,
    // then come the tag 7 and the node_id 3, so \"2 7 3 \" with the count and \"7 3 \" without it.
    opencascade::handle<SP_CURVE> aCurve = ParaSchemaTest::Make<SP_CURVE> (7);
    aCurve->bezier_vertices.assign ({1.5, 2.5});
    aCurve->node_id = 3;
    // Comparing the position with 0 demands that the record begins with the text; finding it
    // further on would not pass.
    EXPECT_EQ (0u, ParaSchemaTest::Text (aCurve, 5015).find ("2 7 3 "));
    EXPECT_EQ (0u, ParaSchemaTest::Text (aCurve, 4015).find ("2 7 3 "));
    EXPECT_EQ (0u, ParaSchemaTest::Text (aCurve, 5016).find ("7 3 "));
    // A count-only record reads the count and keeps no element.
    const opencascade::handle<SP_CURVE> aCountOnly = ParaSchemaTest::Trip (aCurve, 4015, true);
    ASSERT_FALSE (aCountOnly.IsNull());
    EXPECT_TRUE (aCountOnly->bezier_vertices.empty());
    // 5015 has the same count ahead of the tag as 4015 but also carries the elements, so here both
    // vertices survive the trip.
    const opencascade::handle<SP_CURVE> aFull = ParaSchemaTest::Trip (aCurve, 5015, false);
    ASSERT_FALSE (aFull.IsNull());
    EXPECT_EQ (aCurve->bezier_vertices, aFull->bezier_vertices);

    // basis_curve last in 7002 alone.
    opencascade::handle<TRIMMED_CURVE> aTrimmed = ParaSchemaTest::Make<TRIMMED_CURVE> (4);
    aTrimmed->basis_curve.SetEntity (ParaSchemaTest::Make<LINE> (9));
    aTrimmed->parm_2 = 2.0;
    const std::string a7002 = ParaSchemaTest::Text (aTrimmed, 7002);
    const std::string a7007 = ParaSchemaTest::Text (aTrimmed, 7007);
    // \"9 \" is the tag of the basis line and its blank, two characters, so a last match at size -
    // 2 means that the reference ends the record.
    EXPECT_EQ (a7002.size() - 2, a7002.rfind ("9 ")) << a7002;
    EXPECT_NE (a7007.size() - 2, a7007.rfind ("9 ")) << a7007;

    // A transform gains the perspective vector at 8002.
    opencascade::handle<TRANSFORM> aTransform = ParaSchemaTest::Make<TRANSFORM> (5);
    // Nine different values, so that two elements swapped on the way would show.
    aTransform->rotation_matrix               = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    aTransform->scale                         = 1.0;
    // Halves, quarters and eighths are exact in binary, so the value read back can be compared
    // without a tolerance, in text form too.
    aTransform->perspective_vector            = {0.5, 0.25, 0.125};
    for (const bool isText : {true, false}) {
        // A record written at 8001 has no place for the vector, so the node read from it has 0
        // there, whatever the source node held.
        const opencascade::handle<TRANSFORM> anOld = ParaSchemaTest::Trip (aTransform, 8001, isText);
        const opencascade::handle<TRANSFORM> aNew  = ParaSchemaTest::Trip (aTransform, 8002, isText);
        ASSERT_FALSE (anOld.IsNull() || aNew.IsNull());
        EXPECT_EQ (aTransform->rotation_matrix, anOld->rotation_matrix);
        EXPECT_EQ (0.0, anOld->perspective_vector.X);
        EXPECT_EQ (0.125, aNew->perspective_vector.Z);
    }
}

namespace {

//! A trimmed curve on theBasis.
opencascade::handle<TRIMMED_CURVE> CurveHelperTest_Trim (const opencascade::handle<ParaBase_Entity>& theBasis)
{
    opencascade::handle<TRIMMED_CURVE> aCurve = new TRIMMED_CURVE();
    // The basis is taken as a plain entity, which lets a test put a trimmed curve on something
    // that is no curve, such as a PLANE.
    ParaSchemaTest::Link (aCurve->basis_curve, theBasis);
    return aCurve;
}

} // namespace

// A line's and an intersection's parameter is a length; the delegating
// curves take their curve's; damaged links leave the parameter as it is.
TEST (ParaSchema_CurveHelperTest, ParameterScales)
{
    const opencascade::handle<LINE> aLine = new LINE();
    opencascade::handle<SP_CURVE>   aSp   = new SP_CURVE();
    // Two delegations in a row: the SP_CURVE asks the trimmed curve, which asks the line.
    ParaSchemaTest::Link (aSp->b_curve, CurveHelperTest_Trim (aLine));
    opencascade::handle<TRIMMED_CURVE> aCycle1 = new TRIMMED_CURVE();
    opencascade::handle<TRIMMED_CURVE> aCycle2 = CurveHelperTest_Trim (aCycle1);
    // Closes the ring: the second curve was made on the first, and now the first lies on the
    // second. Following basis curves from either one never reaches a curve with a parameter of its
    // own.
    ParaSchemaTest::Link (aCycle1->basis_curve, aCycle2);
    // Far longer than the step limit, and built without recursion.
    opencascade::handle<TRIMMED_CURVE> aLong = CurveHelperTest_Trim (aLine);
    for (int i = 0; i < 100000; ++i) {
        aLong = CurveHelperTest_Trim (aLong);
    }
    opencascade::handle<TRIMMED_CURVE> aShort = CurveHelperTest_Trim (aLine);
    // Counts from 1 because the line above has already made one trimmed curve. The loop ends with
    // THE_MAX_FORWARD_STEPS - 1 of them, which is the 63 in the row's name for a limit of 64, and
    // that chain must still reach its line.
    for (int i = 1; i < Curve::THE_MAX_FORWARD_STEPS - 1; ++i) {
        aShort = CurveHelperTest_Trim (aShort);
    }
    const opencascade::handle<CIRCLE>        aCircle       = new CIRCLE();
    const opencascade::handle<INTERSECTION>  anIntersection = new INTERSECTION();
    const opencascade::handle<TRIMMED_CURVE> aBare         = new TRIMMED_CURVE();
    const opencascade::handle<SP_CURVE>      aBareSp       = new SP_CURVE();
    const opencascade::handle<TRIMMED_CURVE> aOnLine       = CurveHelperTest_Trim (aLine);
    const opencascade::handle<TRIMMED_CURVE> aOnCircle     = CurveHelperTest_Trim (aCircle);
    const opencascade::handle<TRIMMED_CURVE> aOnPlane      = CurveHelperTest_Trim (new PLANE());
    struct Case
    {
        const char*  Name;
        const Curve* Node;
        // 1000 marks a parameter that is a length; 1 marks one that is left alone, either because
        // it is no length, as on a circle, or because no curve could be reached.
        double       Scale; // of ParamScale (1000)
    };
    const std::vector<Case> aCases = {
        {"LINE", aLine.get(), 1000.0},
        {"CIRCLE", aCircle.get(), 1.0},
        {"TRIMMED_CURVE on a LINE", aOnLine.get(), 1000.0},
        {"TRIMMED_CURVE on a CIRCLE", aOnCircle.get(), 1.0},
        {"INTERSECTION", anIntersection.get(), 1000.0},
        {"SP_CURVE on a trimmed LINE", aSp.get(), 1000.0},
        {"TRIMMED_CURVE without basis", aBare.get(), 1.0},
        {"SP_CURVE without b_curve", aBareSp.get(), 1.0},
        {"TRIMMED_CURVE on a PLANE", aOnPlane.get(), 1.0},
        {"two trimmed curves on each other", aCycle1.get(), 1.0},
        {"100,000 trimmed curves on a LINE", aLong.get(), 1.0},
        {"63 trimmed curves on a LINE", aShort.get(), 1000.0},
    };
    for (const Case& aCase : aCases) {
        EXPECT_DOUBLE_EQ (aCase.Scale, aCase.Node->ParamScale (1000.0)) << aCase.Name;
        EXPECT_DOUBLE_EQ (0.5, aCase.Node->OriginalParameter (aCase.Node->ConvertedParameter (0.5, 1000.0), 1000.0)) << aCase.Name;
        if (aCase.Scale == 1.0) {
            // With a scale of 1 the parameter has to come through unchanged to the last bit, hence
            // the exact comparison.
            EXPECT_EQ (0.5, aCase.Node->ConvertedParameter (0.5, 1000.0)) << aCase.Name;
        }
    }
    // The two curves hold each other by counted handles and would never be released; emptying one
    // of them breaks the ring.
    aCycle1->ClearReferences();
    // The long chain is let go link by link: released at once, each curve
    // would release the next from inside its own destructor.
    opencascade::handle<ParaBase_Entity> aLink = aLong;
    // From here aLink is the one handle on the head of the chain, so the loop decides when each
    // curve goes.
    aLong.Nullify();
    // The next curve is taken into aLink before the current one lets go of it. The current curve
    // then dies at the end of the pass with an empty link, so its destructor has nothing further
    // to release. The loop ends at the line, where DownCast gives null.
    while (const opencascade::handle<TRIMMED_CURVE> aCurve = opencascade::handle<TRIMMED_CURVE>::DownCast (aLink)) {
        aLink = aCurve->basis_curve.Entity();
        aCurve->basis_curve.Nullify();
    }
}

namespace {

//! An edge with a halfedge and, when asked, its partner; each halfedge in a
//! loop of a face when asked.
struct CurveHelperTest_Edge
{
    // All five nodes exist in every case and only the links differ, so a test can compare
    // addresses even with nodes that were left out. No link leads back to the edge or from Partner
    // to Half, so there is no ring to clear.
    opencascade::handle<EDGE>     Edge     = new EDGE();
    opencascade::handle<HALFEDGE> Half     = new HALFEDGE();
    opencascade::handle<HALFEDGE> Partner  = new HALFEDGE();
    opencascade::handle<VERTEX>   EndV     = new VERTEX();
    opencascade::handle<VERTEX>   StartV   = new VERTEX();

    // theFaces must be from 0 to 2, as it indexes the two sides; 1 gives a face to Half alone.
    // Without a halfedge the other arguments have no effect.
    CurveHelperTest_Edge (bool theHasHalf, bool theHasPartner, bool theHasVertices, int theFaces)
    {
        if (!theHasHalf) {
            return;
        }
        ParaSchemaTest::Link (Edge->halfedge, Half);
        if (theHasVertices) {
            // The halfedge on the edge carries the end vertex, and its partner carries the start
            // vertex. This is the convention that the expected results rely on.
            ParaSchemaTest::Link (Half->vertex, EndV);
            ParaSchemaTest::Link (Partner->vertex, StartV);
        }
        // Partner may already have its vertex, but without this link it cannot be reached from the
        // edge. That is why the row \"no partner\" finds an end vertex and no start vertex.
        if (theHasPartner) {
            ParaSchemaTest::Link (Half->other, Partner);
        }
        const opencascade::handle<HALFEDGE> aSides[2] = {Half, Partner};
        for (int i = 0; i < theFaces; ++i) {
            opencascade::handle<LOOP> aLoop = new LOOP();
            ParaSchemaTest::Link (aLoop->face, new FACE());
            ParaSchemaTest::Link (aSides[i]->loop, aLoop);
        }
    }
};

} // namespace

TEST (ParaSchema_CurveHelperTest, EdgeVertices)
{
    struct Case
    {
        const char* Name;
        bool        HasHalf, HasPartner, HasVertices;
        int         Faces;
        bool        HasStart, HasEnd;
        // Counts the ends of the edge that have no vertex: 2 without a halfedge, 1 when just the
        // partner is missing.
        int         NullVertices;
    };
    const std::vector<Case> aCases = {
        {"no halfedge", false, false, false, 0, false, false, 2},
        {"no partner", true, false, true, 1, false, true, 1},
        {"both, with vertices", true, true, true, 2, true, true, 0},
        {"closed ring without vertices", true, true, false, 2, false, false, 2},
        {"one side in a face", true, true, true, 1, true, true, 0},
    };
    for (const Case& aCase : aCases) {
        CurveHelperTest_Edge anEdge (aCase.HasHalf, aCase.HasPartner, aCase.HasVertices, aCase.Faces);
        const ParaBase_EntityRef aStart = ParaSchema_EDGEHelper::StartVertex (*anEdge.Edge);
        const ParaBase_EntityRef anEnd  = ParaSchema_EDGEHelper::EndVertex (*anEdge.Edge);
        EXPECT_EQ (aCase.HasStart, aStart.HasEntity()) << aCase.Name;
        EXPECT_EQ (aCase.HasEnd, anEnd.HasEntity()) << aCase.Name;
        if (aCase.HasStart) {
            // Identity matters here: a helper that mixed up the two ends would still return an
            // entity, but the wrong one.
            EXPECT_EQ (anEdge.StartV.get(), aStart.get()) << aCase.Name;
        }
        if (aCase.HasEnd) {
            EXPECT_EQ (anEdge.EndV.get(), anEnd.get()) << aCase.Name;
        }
        EXPECT_EQ (aCase.NullVertices, ParaSchema_EDGEHelper::NumberOfNullVertices (*anEdge.Edge)) << aCase.Name;
        EXPECT_EQ (aCase.HasHalf ? aCase.Faces : 0, ParaSchema_EDGEHelper::NumberOfParentFaces (*anEdge.Edge)) << aCase.Name;
        // Both checks accept every row, including an edge without a halfedge and a vertex that
        // nothing refers to.
        EXPECT_TRUE (ParaTopo_EDGEHelper::Check (*anEdge.Edge));
        EXPECT_TRUE (ParaTopo_VERTEXHelper::Check (*anEdge.EndV));
    }
}

TEST (ParaSchema_CurveHelperTest, EdgeOwners)
{
    const opencascade::handle<EDGE> anEdge = new EDGE();
    // A curve of the edge itself.
    opencascade::handle<LINE> aDirect = new LINE();
    // The shortest case: the owner is the edge, and no geometric owner is needed.
    ParaSchemaTest::Link (aDirect->owner, anEdge);
    // A curve owned elsewhere, shared by a trimmed curve of the edge.
    auto aShared = [&anEdge] (bool theHasOwner) {
        opencascade::handle<LINE>            aLine    = new LINE();
        opencascade::handle<GEOMETRIC_OWNER> aGeom    = new GEOMETRIC_OWNER();
        opencascade::handle<TRIMMED_CURVE>   aTrimmed = new TRIMMED_CURVE();
        ParaSchemaTest::Link (aTrimmed->owner, anEdge);
        ParaSchemaTest::Link (aGeom->owner, aTrimmed);
        ParaSchemaTest::Link (aLine->geometric_owner, aGeom);
        if (theHasOwner) {
            // A BODY is an owner but not an edge, so the search has to go on to the geometric
            // owner. With no owner at all the search stops and the answer is false, although the
            // same way to the edge exists.
            ParaSchemaTest::Link (aLine->owner, new BODY());
        }
        return aLine;
    };
    // Trimmed curves whose geometric owners lead round to each other.
    opencascade::handle<TRIMMED_CURVE>   aFirst  = new TRIMMED_CURVE();
    opencascade::handle<TRIMMED_CURVE>   aSecond = new TRIMMED_CURVE();
    opencascade::handle<GEOMETRIC_OWNER> aToSecond = new GEOMETRIC_OWNER();
    opencascade::handle<GEOMETRIC_OWNER> aToFirst  = new GEOMETRIC_OWNER();
    for (const opencascade::handle<TRIMMED_CURVE>& aCurve : {aFirst, aSecond}) {
        // Both need an owner that is not an edge; with an empty one the search would stop at the
        // first curve and never enter the ring.
        ParaSchemaTest::Link (aCurve->owner, new BODY());
    }
    ParaSchemaTest::Link (aToSecond->owner, aSecond);
    ParaSchemaTest::Link (aToFirst->owner, aFirst);
    ParaSchemaTest::Link (aFirst->geometric_owner, aToSecond);
    ParaSchemaTest::Link (aSecond->geometric_owner, aToFirst);
    struct Case
    {
        const char*  Name;
        const Curve* Node;
        bool         IsOwner;
    };
    const opencascade::handle<LINE> aThrough = aShared (true);
    const opencascade::handle<LINE> aStopped = aShared (false);
    const opencascade::handle<LINE> aLonely  = new LINE();
    const std::vector<Case> aCases = {
        {"the edge's own curve", aDirect.get(), true},
        {"through a trimmed curve", aThrough.get(), true},
        {"empty owner stops first", aStopped.get(), false},
        {"no owner at all", aLonely.get(), false},
        {"a cycle of trimmed curves", aFirst.get(), false},
    };
    for (const Case& aCase : aCases) {
        // Made anew for each row, so a null after a negative answer cannot be mixed up with the
        // result of the row before.
        ParaBase_EntityRef aFound;
        EXPECT_EQ (aCase.IsOwner, ParaSchema_CurveHelper::IsEdgeOwner (*aCase.Node, aFound)) << aCase.Name;
        EXPECT_EQ (aCase.IsOwner ? anEdge.get() : nullptr, aFound.get()) << aCase.Name;
        // The form without the output argument must give the same answer.
        EXPECT_EQ (aCase.IsOwner, ParaSchema_CurveHelper::IsEdgeOwner (*aCase.Node)) << aCase.Name;
    }
    aFirst->ClearReferences();
    aSecond->ClearReferences();
}

namespace {

opencascade::handle<LIMIT> CurveHelperTest_Limit (char theType)
{
    opencascade::handle<LIMIT> aLimit = new LIMIT();
    aLimit->type                      = theType;
    return aLimit;
}

} // namespace

// The blend around an intersection curve: a bound on one side, its blend's
// support surface on the other.
TEST (ParaSchema_CurveHelperTest, IntersectionBlends)
{
    // Two separate planes, so that the helper can tell by identity which support of the blend it
    // has in front of it.
    const opencascade::handle<PLANE>        aSupport0 = new PLANE();
    const opencascade::handle<PLANE>        aSupport1 = new PLANE();
    const opencascade::handle<BLENDED_EDGE> aBlend    = new BLENDED_EDGE();
    ParaSchemaTest::Link (aBlend->surface[0], aSupport0);
    ParaSchemaTest::Link (aBlend->surface[1], aSupport1);
    // A bound with boundary N belongs to side N of the blend, and the surface across the
    // intersection must be the support of the other side, surface[1 - N].
    auto aBound = [&aBlend] (short theBoundary) {
        opencascade::handle<BLEND_BOUND> aNode = new BLEND_BOUND();
        aNode->boundary                        = theBoundary;
        ParaSchemaTest::Link (aNode->blend, aBlend);
        return aNode;
    };
    auto anIntersection = [] (const opencascade::handle<ParaBase_Entity>& theFirst, const opencascade::handle<ParaBase_Entity>& theSecond) {
        opencascade::handle<INTERSECTION> aNode = new INTERSECTION();
        ParaSchemaTest::Link (aNode->surface[0], theFirst);
        ParaSchemaTest::Link (aNode->surface[1], theSecond);
        return aNode;
    };
    struct Case
    {
        const char*                       Name;
        opencascade::handle<INTERSECTION> Node;
        bool                              HasBound;
        // Meaningful on its own only when HasBound is true: with two bounds the index is 1 and
        // with none it is 0, though neither case has a single bound.
        int                               Index;
        bool                              IsValid;
    };
    // The boundary picks one of two supports, so 2 and -1 must be refused. In the first row
    // boundary 0 asks for support 1, which is there; against support 0 the same bound is not
    // valid.
    const std::vector<Case> aCases = {
        {"bound first, boundary 0: support 1 opposite", anIntersection (aBound (0), aSupport1), true, 0, true},
        {"bound second, boundary 1: support 0 opposite", anIntersection (aSupport0, aBound (1)), true, 1, true},
        {"boundary 0 against the wrong support", anIntersection (aBound (0), aSupport0), true, 0, false},
        {"boundary 2", anIntersection (aBound (2), aSupport1), true, 0, false},
        {"boundary -1", anIntersection (aBound (-1), aSupport1), true, 0, false},
        {"two bounds", anIntersection (aBound (0), aBound (1)), false, 1, false},
        {"no bound", anIntersection (aSupport0, aSupport1), false, 0, false},
        {"one surface empty", anIntersection (aBound (0), nullptr), true, 0, false},
    };
    for (const Case& aCase : aCases) {
        EXPECT_EQ (aCase.HasBound, ParaSchema_INTERSECTIONHelper::HasBlendBound (*aCase.Node)) << aCase.Name;
        EXPECT_EQ (aCase.Index, ParaSchema_INTERSECTIONHelper::BlendIndex (*aCase.Node)) << aCase.Name;
        EXPECT_EQ (aCase.IsValid, ParaSchema_INTERSECTIONHelper::IsValidBlendStructure (*aCase.Node)) << aCase.Name;
        // The expected edge follows the surface at the index, not HasBound. With two bounds
        // surface[1] is a bound, so the blend is returned although HasBlendBound is false; without
        // bounds surface[0] is a plane and the result is null.
        const bool isBound = aCase.Node->surface[aCase.Index].HasEntity() && aCase.Node->surface[aCase.Index]->IsKind (STANDARD_TYPE (BLEND_BOUND));
        EXPECT_EQ (isBound ? aBlend.get() : nullptr, ParaSchema_INTERSECTIONHelper::BlendedEdge (*aCase.Node)) << aCase.Name;
    }

    // Closed: both limits 'H'; shifted only on an edge without vertices.
    struct LimitCase
    {
        // A Start of 0 leaves both limits of the curve unlinked, which must count as not closed.
        char Start, End;
        bool HasEdge, HasVertices;
        bool IsClosed, CanShift;
    };
    // The first three rows are all closed and differ only in the edge: one without vertices allows
    // the shift, one with vertices forbids it, and so does having no edge as owner.
    const std::vector<LimitCase> aLimits = {
        {'H', 'H', true, false, true, true},   {'H', 'H', true, true, true, false}, {'H', 'H', false, false, true, false},
        {'H', 'L', true, false, false, false}, {0, 0, true, false, false, false},
    };
    for (const LimitCase& aCase : aLimits) {
        opencascade::handle<INTERSECTION> aCurve = new INTERSECTION();
        if (aCase.Start) {
            ParaSchemaTest::Link (aCurve->start, CurveHelperTest_Limit (aCase.Start));
            ParaSchemaTest::Link (aCurve->end, CurveHelperTest_Limit (aCase.End));
        }
        CurveHelperTest_Edge anEdge (true, true, aCase.HasVertices, 0);
        if (aCase.HasEdge) {
            ParaSchemaTest::Link (aCurve->owner, anEdge.Edge);
        }
        EXPECT_EQ (aCase.IsClosed, ParaSchema_INTERSECTIONHelper::IsClosed (*aCurve)) << aCase.Start << aCase.End;
        EXPECT_EQ (aCase.CanShift, ParaSchema_INTERSECTIONHelper::CanBeShifted (*aCurve)) << aCase.Start << aCase.End;
    }
}

// Sameness is identity after looking through blend bounds.
TEST (ParaSchema_CurveHelperTest, SameSurfaces)
{
    const opencascade::handle<PLANE>        aPlane = new PLANE();
    const opencascade::handle<PLANE>        aTwin  = new PLANE();
    const opencascade::handle<BLENDED_EDGE> aBlend = new BLENDED_EDGE();
    auto aBoundOf = [] (const opencascade::handle<ParaBase_Entity>& theBlend) {
        opencascade::handle<BLEND_BOUND> aNode = new BLEND_BOUND();
        ParaSchemaTest::Link (aNode->blend, theBlend);
        return aNode;
    };
    const opencascade::handle<BLEND_BOUND> aBound      = aBoundOf (aBlend);
    const opencascade::handle<BLEND_BOUND> aSecond     = aBoundOf (aBlend);
    const opencascade::handle<BLEND_BOUND> aBoundBound = aBoundOf (aBound);
    const opencascade::handle<BLEND_BOUND> anEmpty     = aBoundOf (nullptr);
    const opencascade::handle<BLEND_BOUND> anEmpty2    = aBoundOf (nullptr);
    // The first bound is made empty because its target does not exist yet; the link below then
    // closes the ring.
    const opencascade::handle<BLEND_BOUND> aLoop1      = new BLEND_BOUND();
    const opencascade::handle<BLEND_BOUND> aLoop2      = aBoundOf (aLoop1);
    ParaSchemaTest::Link (aLoop1->blend, aLoop2);
    // Equal ids make the two planes alike in content, so a comparison by value or by node_id would
    // wrongly take them for one surface.
    aPlane->node_id = aTwin->node_id = 4;
    struct Case
    {
        const char*    Name;
        const Surface* First;
        const Surface* Second;
        bool           IsSame;
    };
    // Both surfaces are followed through their bounds before they are compared. Two bounds without
    // blends both end at nothing and so count as the same, while an empty bound and a plane do
    // not. In the last row the search must end although the bounds lead round to each other.
    const std::vector<Case> aCases = {
        {"a node with itself", aPlane.get(), aPlane.get(), true},
        {"two equal planes", aPlane.get(), aTwin.get(), false},
        {"a bound and its blend", aBound.get(), aBlend.get(), true},
        {"a blend and its bound", aBlend.get(), aBound.get(), true},
        {"two bounds of one blend", aBound.get(), aSecond.get(), true},
        {"a bound of a bound and the blend", aBoundBound.get(), aBlend.get(), true},
        {"a bound and another surface", aBound.get(), aPlane.get(), false},
        {"two bounds without blends", anEmpty.get(), anEmpty2.get(), true},
        {"a bound without blend and a plane", anEmpty.get(), aPlane.get(), false},
        {"bounds of each other and a plane", aLoop1.get(), aPlane.get(), false},
    };
    for (const Case& aCase : aCases) {
        EXPECT_EQ (aCase.IsSame, ParaSchema_SurfaceHelper::IsSame (*aCase.First, *aCase.Second)) << aCase.Name;
    }
    // One cleared bound is enough: it lets go of the other, and the ring no longer keeps itself
    // alive.
    aLoop1->ClearReferences();
}

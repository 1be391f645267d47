/*
 * Checks how the node types behave as members of a graph: the order in which a visitor is led
 * through them, the turning of tags into references, cloning, run-time types, curve parameters and
 * the handling of impossible element counts. The graphs are built with Make, which takes the tag,
 * and Link, which sets a reference. A recording visitor turns a visit into a list of strings that
 * can be compared as a whole. Nodes hold one another through counted references, so several tests
 * end by clearing them.
 */
#include <ParaSchemaTest.hxx>

#include <ParaBase_Clone.hxx>
#include <ParaSchema_TypeOps.hxx>

#include <functional>

using namespace velto::internal;

namespace {

// Returns the events of one visit as text: "+PLANE#3" for entering a composite node with tag 3,
// "-PLANE#3" for leaving it, and "POINT#2" without a sign for a leaf. Types named in theRefused
// are refused on entry.
std::vector<std::string> NodeTest_Visit (const opencascade::handle<ParaBase_Entity>& theRoot,
                                         const std::vector<std::string>& theRefused = {})
{
    ParaSchemaTest::RecordingVisitor aVisitor;
    aVisitor.Refused = theRefused;
    theRoot->Accept (aVisitor);
    return aVisitor.Events;
}

// One graph and the events its root must give. Build makes the graph only when the case runs and
// returns just the root; the other nodes stay alive through the references leading to them.
struct NodeTest_VisitCase
{
    const char*                                           Name;
    std::function<opencascade::handle<ParaBase_Entity>()> Build;
    std::vector<std::string>                              Events;
};

} // namespace

// The order in which each node type lets a visitor visit what it leads to.
TEST (ParaSchema_NodeTest, VisitOrders)
{
    // Tags are unique within a case, so that two nodes of one type can be told apart in the
    // events, such as PLANE#3 and PLANE#4 in the first case.
    const std::vector<NodeTest_VisitCase> aCases = {
        {"BLENDED_EDGE: surface part, both supports, spine; not boundary",
         [] {
             auto aNode = ParaSchemaTest::Make<BLENDED_EDGE> (1);
             ParaSchemaTest::Link (aNode->geometric_owner, ParaSchemaTest::Make<GEOMETRIC_OWNER> (2));
             ParaSchemaTest::Link (aNode->surface[0], ParaSchemaTest::Make<PLANE> (3));
             ParaSchemaTest::Link (aNode->surface[1], ParaSchemaTest::Make<PLANE> (4));
             ParaSchemaTest::Link (aNode->spine, ParaSchemaTest::Make<LINE> (5));
             // The planes 6 and 7 are linked only to show that boundary and start are not
             // followed: neither tag appears in the expected events.
             ParaSchemaTest::Link (aNode->boundary[0], ParaSchemaTest::Make<PLANE> (6));
             ParaSchemaTest::Link (aNode->start, ParaSchemaTest::Make<PLANE> (7));
             return aNode;
         },
         {"+BLENDED_EDGE#1", "+GEOMETRIC_OWNER#2", "-GEOMETRIC_OWNER#2", "+PLANE#3", "-PLANE#3", "+PLANE#4", "-PLANE#4",
          "+LINE#5", "-LINE#5", "-BLENDED_EDGE#1"}},
        {"BLENDED_VERTEX: surface, sub_surface, boundary; empty entries skipped",
         [] {
             auto aNode = ParaSchemaTest::Make<BLENDED_VERTEX> (1);
             ParaSchemaTest::Link (aNode->surface[0], ParaSchemaTest::Make<PLANE> (2));
             ParaSchemaTest::Link (aNode->surface[1], ParaSchemaTest::Make<PLANE> (3));
             // Entry 0 of sub_surface stays empty, as do the first two of boundary. The visit must
             // pass over them and still reach the later entries.
             ParaSchemaTest::Link (aNode->sub_surface[1], ParaSchemaTest::Make<PLANE> (4));
             ParaSchemaTest::Link (aNode->boundary[2], ParaSchemaTest::Make<PLANE> (5));
             return aNode;
         },
         {"+BLENDED_VERTEX#1", "+PLANE#2", "-PLANE#2", "+PLANE#3", "-PLANE#3", "+PLANE#4", "-PLANE#4", "+PLANE#5", "-PLANE#5",
          "-BLENDED_VERTEX#1"}},
        {"BLEND_BOUND: the blend",
         [] {
             auto aNode = ParaSchemaTest::Make<BLEND_BOUND> (1);
             ParaSchemaTest::Link (aNode->blend, ParaSchemaTest::Make<PLANE> (2));
             return aNode;
         },
         {"+BLEND_BOUND#1", "+PLANE#2", "-PLANE#2", "-BLEND_BOUND#1"}},
        {"BLEND_OVERLAP: surfaces then sub-surfaces",
         [] {
             auto aNode = ParaSchemaTest::Make<BLEND_OVERLAP> (1);
             ParaSchemaTest::Link (aNode->surface[1], ParaSchemaTest::Make<PLANE> (2));
             ParaSchemaTest::Link (aNode->sub_surface[3], ParaSchemaTest::Make<PLANE> (3));
             return aNode;
         },
         {"+BLEND_OVERLAP#1", "+PLANE#2", "-PLANE#2", "+PLANE#3", "-PLANE#3", "-BLEND_OVERLAP#1"}},
        {"ASSEMBLY: attributes, chains, each instance of a ring that misses the first once",
         [] {
             auto aNode = ParaSchemaTest::Make<ASSEMBLY> (1);
             ParaSchemaTest::Link (aNode->attributes_features, ParaSchemaTest::Make<ATTRIBUTE> (2));
             ParaSchemaTest::Link (aNode->attribute_chains, ParaSchemaTest::Make<LIST> (3));
             auto a = ParaSchemaTest::Make<INSTANCE> (4);
             auto b = ParaSchemaTest::Make<INSTANCE> (5);
             auto c = ParaSchemaTest::Make<INSTANCE> (6);
             ParaSchemaTest::Link (aNode->sub_instance, a);
             ParaSchemaTest::Link (a->next_in_part, b);
             ParaSchemaTest::Link (b->next_in_part, c);
             // The ring closes on b, not on the first instance. A walk that waited to meet the
             // first one again would go 4, 5, 6, 5, 6 without end, so the visit has to notice any
             // instance it has already seen.
             ParaSchemaTest::Link (c->next_in_part, b);
             return aNode;
         },
         {"+ASSEMBLY#1", "+ATTRIBUTE#2", "-ATTRIBUTE#2", "+LIST#3", "-LIST#3", "+INSTANCE#4", "-INSTANCE#4", "+INSTANCE#5",
          "-INSTANCE#5", "+INSTANCE#6", "-INSTANCE#6", "-ASSEMBLY#1"}},
        {"BODY: attributes, chains, regions",
         [] {
             auto aNode = ParaSchemaTest::Make<BODY> (1);
             ParaSchemaTest::Link (aNode->attributes_features, ParaSchemaTest::Make<ATTRIBUTE> (2));
             ParaSchemaTest::Link (aNode->attribute_chains, ParaSchemaTest::Make<LIST> (3));
             auto r = ParaSchemaTest::Make<REGION> (4);
             ParaSchemaTest::Link (r->next, ParaSchemaTest::Make<REGION> (5));
             ParaSchemaTest::Link (aNode->region, r);
             // The shell is linked but must not show up in the events. The two regions appear one
             // after the other, not nested, so the body itself follows the chain of regions.
             ParaSchemaTest::Link (aNode->shell, ParaSchemaTest::Make<SHELL> (6));
             return aNode;
         },
         {"+BODY#1", "+ATTRIBUTE#2", "-ATTRIBUTE#2", "+LIST#3", "-LIST#3", "+REGION#4", "-REGION#4", "+REGION#5", "-REGION#5",
          "-BODY#1"}},
        {"ATTRIBUTE: owner, definition, every field",
         [] {
             auto aNode = ParaSchemaTest::Make<ATTRIBUTE> (1);
             ParaSchemaTest::Link (aNode->owner, ParaSchemaTest::Make<POINT> (2));
             auto aDef = ParaSchemaTest::Make<ATTRIB_DEF> (3);
             ParaSchemaTest::Link (aDef->identifier, ParaSchemaTest::Make<ATT_DEF_ID> (4));
             ParaSchemaTest::Link (aDef->field_names, ParaSchemaTest::Make<FIELD_NAMES> (5));
             ParaSchemaTest::Link (aNode->definition, aDef);
             aNode->fields.resize (3);
             // Of the three fields the middle one stays empty and gives no event. The attribute
             // linked as next is not visited either, while the definition's own parts appear
             // between its enter and leave events.
             ParaSchemaTest::Link (aNode->fields[0], ParaSchemaTest::Make<CHAR_VALUES> (6));
             ParaSchemaTest::Link (aNode->fields[2], ParaSchemaTest::Make<REAL_VALUES> (7));
             ParaSchemaTest::Link (aNode->next, ParaSchemaTest::Make<ATTRIBUTE> (8));
             return aNode;
         },
         {"+ATTRIBUTE#1", "POINT#2", "+ATTRIB_DEF#3", "ATT_DEF_ID#4", "+FIELD_NAMES#5", "-FIELD_NAMES#5", "-ATTRIB_DEF#3",
          "CHAR_VALUES#6", "REAL_VALUES#7", "-ATTRIBUTE#1"}},
        {"BEZIER_CURVE: its segments",
         [] {
             auto aNode = ParaSchemaTest::Make<BEZIER_CURVE> (1);
             aNode->segment.resize (3);
             ParaSchemaTest::Link (aNode->segment[0], ParaSchemaTest::Make<BASIC_SEGMENT> (2));
             ParaSchemaTest::Link (aNode->segment[2], ParaSchemaTest::Make<BASIC_SEGMENT> (3));
             return aNode;
         },
         {"+BEZIER_CURVE#1", "BASIC_SEGMENT#2", "BASIC_SEGMENT#3", "-BEZIER_CURVE#1"}},
        {"BEZIER_SURF: its patches, then unsanitised",
         [] {
             auto aNode = ParaSchemaTest::Make<BEZIER_SURF> (1);
             aNode->patch.resize (1);
             ParaSchemaTest::Link (aNode->patch[0], ParaSchemaTest::Make<BASIC_PATCH> (2));
             // The visit order differs from the record order here: unsanitised comes before patch
             // in the field layout, but is visited after it.
             ParaSchemaTest::Link (aNode->unsanitised, ParaSchemaTest::Make<CHAR_VALUES> (3));
             return aNode;
         },
         {"+BEZIER_SURF#1", "BASIC_PATCH#2", "CHAR_VALUES#3", "-BEZIER_SURF#1"}},
        {"B_CURVE: curve part, nurbs, data",
         [] {
             auto aNode  = ParaSchemaTest::Make<B_CURVE> (1);
             auto anOwner = ParaSchemaTest::Make<GEOMETRIC_OWNER> (2);
             // The plane is reached through the geometric owner, so its events lie between those
             // of the owner. This shows that the visit goes down into the owner and does not
             // merely report it.
             ParaSchemaTest::Link (anOwner->shared_geometry, ParaSchemaTest::Make<PLANE> (3));
             ParaSchemaTest::Link (aNode->geometric_owner, anOwner);
             ParaSchemaTest::Link (aNode->nurbs, ParaSchemaTest::Make<NURBS_CURVE> (4));
             ParaSchemaTest::Link (aNode->data, ParaSchemaTest::Make<CURVE_DATA> (5));
             return aNode;
         },
         {"+B_CURVE#1", "+GEOMETRIC_OWNER#2", "+PLANE#3", "-PLANE#3", "-GEOMETRIC_OWNER#2", "+NURBS_CURVE#4", "-NURBS_CURVE#4",
          "CURVE_DATA#5", "-B_CURVE#1"}},
        {"B_SURFACE: surface part, nurbs, data",
         [] {
             auto aNode = ParaSchemaTest::Make<B_SURFACE> (1);
             ParaSchemaTest::Link (aNode->nurbs, ParaSchemaTest::Make<NURBS_SURF> (2));
             ParaSchemaTest::Link (aNode->data, ParaSchemaTest::Make<SURFACE_DATA> (3));
             return aNode;
         },
         {"+B_SURFACE#1", "+NURBS_SURF#2", "-NURBS_SURF#2", "SURFACE_DATA#3", "-B_SURFACE#1"}},
        {"BSPLINE_CURVE: knots, vertices",
         [] {
             auto aNode = ParaSchemaTest::Make<BSPLINE_CURVE> (1);
             ParaSchemaTest::Link (aNode->knot_vector, ParaSchemaTest::Make<KNOT_VECTOR> (2));
             ParaSchemaTest::Link (aNode->bspline_vertices, ParaSchemaTest::Make<BSPLINE_VERTICES> (3));
             return aNode;
         },
         {"+BSPLINE_CURVE#1", "KNOT_VECTOR#2", "BSPLINE_VERTICES#3", "-BSPLINE_CURVE#1"}},
        {"BSPLINE_SURF: row knots, column knots (empty), vertices",
         [] {
             auto aNode = ParaSchemaTest::Make<BSPLINE_SURF> (1);
             ParaSchemaTest::Link (aNode->row_knots, ParaSchemaTest::Make<KNOT_VECTOR> (2));
             ParaSchemaTest::Link (aNode->bspline_vertices, ParaSchemaTest::Make<BSPLINE_VERTICES> (3));
             return aNode;
         },
         {"+BSPLINE_SURF#1", "KNOT_VECTOR#2", "BSPLINE_VERTICES#3", "-BSPLINE_SURF#1"}},
        {"CIRCLE: the geometric owner chain",
         [] {
             auto aNode = ParaSchemaTest::Make<CIRCLE> (1);
             auto a     = ParaSchemaTest::Make<GEOMETRIC_OWNER> (2);
             // The second owner is entered only after the first has been left, so the circle walks
             // this chain. An owner visited by itself does not follow next, as the GEOMETRIC_OWNER
             // case shows.
             ParaSchemaTest::Link (a->next, ParaSchemaTest::Make<GEOMETRIC_OWNER> (3));
             ParaSchemaTest::Link (aNode->geometric_owner, a);
             return aNode;
         },
         {"+CIRCLE#1", "+GEOMETRIC_OWNER#2", "-GEOMETRIC_OWNER#2", "+GEOMETRIC_OWNER#3", "-GEOMETRIC_OWNER#3", "-CIRCLE#1"}},
        {"ATTRIB_DEF: identifier, field names",
         [] {
             auto aNode = ParaSchemaTest::Make<ATTRIB_DEF> (1);
             ParaSchemaTest::Link (aNode->identifier, ParaSchemaTest::Make<ATT_DEF_ID> (2));
             ParaSchemaTest::Link (aNode->next, ParaSchemaTest::Make<ATTRIB_DEF> (3));
             return aNode;
         },
         {"+ATTRIB_DEF#1", "ATT_DEF_ID#2", "-ATTRIB_DEF#1"}},
        {"GEOMETRIC_OWNER: the shared geometry only",
         [] {
             auto aNode = ParaSchemaTest::Make<GEOMETRIC_OWNER> (1);
             ParaSchemaTest::Link (aNode->shared_geometry, ParaSchemaTest::Make<PLANE> (2));
             // The links to owner and next are there to be ignored: only the shared geometry may
             // appear.
             ParaSchemaTest::Link (aNode->owner, ParaSchemaTest::Make<PLANE> (3));
             ParaSchemaTest::Link (aNode->next, ParaSchemaTest::Make<GEOMETRIC_OWNER> (4));
             return aNode;
         },
         {"+GEOMETRIC_OWNER#1", "+PLANE#2", "-PLANE#2", "-GEOMETRIC_OWNER#1"}},
        {"CONE", [] { return ParaSchemaTest::Make<CONE> (1); }, {"+CONE#1", "-CONE#1"}},
        {"AXIS_VALUES", [] { return ParaSchemaTest::Make<AXIS_VALUES> (1); }, {"AXIS_VALUES#1"}},
        {"BOX_VALUES", [] { return ParaSchemaTest::Make<BOX_VALUES> (1); }, {"BOX_VALUES#1"}},
        {"CHART", [] { return ParaSchemaTest::Make<CHART> (1); }, {"CHART#1"}},
        {"CHAR_VALUES", [] { return ParaSchemaTest::Make<CHAR_VALUES> (1); }, {"CHAR_VALUES#1"}},
        {"BULLETIN_BOARD", [] { return ParaSchemaTest::Make<BULLETIN_BOARD> (1); }, {}},
        {"BYTE_VALUES", [] { return ParaSchemaTest::Make<BYTE_VALUES> (1); }, {}},
        {"CHAIN_HEAD", [] { return ParaSchemaTest::Make<CHAIN_HEAD> (1); }, {}},
        {"CONE_FORM", [] { return ParaSchemaTest::Make<CONE_FORM> (1); }, {}},
        {"CHAR_LIS_BLOCK: the next block not followed",
         [] {
             auto aNode = ParaSchemaTest::Make<CHAR_LIS_BLOCK> (1);
             // The expected list is empty: the block reports neither itself nor the node linked
             // here.
             ParaSchemaTest::Link (aNode->next_block, ParaSchemaTest::Make<CHAR_VALUES> (2));
             return aNode;
         },
         {}},
    };
    for (const NodeTest_VisitCase& aCase : aCases) {
        const opencascade::handle<ParaBase_Entity> aRoot = aCase.Build();
        EXPECT_EQ (aCase.Events, NodeTest_Visit (aRoot)) << aCase.Name;
        aRoot->ClearReferences();
    }
}

// A composite node whose VisitEnter answers false gives only its VisitLeave.
TEST (ParaSchema_NodeTest, RefusedEnterGivesOnlyLeave)
{
    ParaSchemaTest::Pool aPool;
    for (const ParaSchemaTest::TypeInfo& aType : ParaSchemaTest::Types()) {
        const opencascade::handle<ParaBase_Entity> aNode = ParaSchemaTest::Sample (aType, aPool, 9);
        ParaSchemaTest::RecordingVisitor           aVisitor;
        // Each type is refused by its own name, so its root is turned away on entry, whatever the
        // sample's references lead to.
        aVisitor.Refused = {aType.Name};
        aNode->Accept (aVisitor);
        // A single event without a plus sign comes from a node that has no enter step, so there is
        // nothing to refuse.
        if (aVisitor.Events.size() == 1 && aVisitor.Events[0][0] != '+') {
            continue; // a leaf
        }
        if (aVisitor.Events.empty()) {
            continue; // not visited at all
        }
        // The recorder notes the attempt to enter even when it refuses, which is why two events
        // are expected. Anything between them would mean that the node had led the visitor to its
        // references after the refusal.
        const std::vector<std::string> anExpected = {std::string ("+") + aType.Name + "#9", std::string ("-") + aType.Name + "#9"};
        EXPECT_EQ (anExpected, aVisitor.Events) << aType.Name;
    }
}

// One unknown tag: false, that reference empty, every other one resolved.
TEST (ParaSchema_NodeTest, ResolveWithOneUnknownTag)
{
    ParaBase_Model aModel;
    opencascade::handle<PLANE> aPlane = ParaSchemaTest::Make<PLANE> (2);
    opencascade::handle<LINE>  aLine  = ParaSchemaTest::Make<LINE> (3);
    aModel.Bind (2, aPlane);
    aModel.Bind (3, aLine);
    opencascade::handle<BLENDED_EDGE> anEdge = ParaSchemaTest::Make<BLENDED_EDGE> (1);
    // Before resolution a reference holds only a key, the tag of its target. Here 2 and 3 are
    // bound in the model, 0 stands for no target and 99 is bound to nothing. The plane is the
    // target of two references, so one node may resolve more than one of them.
    anEdge->surface[0].SetKey (2);
    anEdge->surface[1].SetKey (0);
    anEdge->spine.SetKey (99);
    anEdge->start.SetKey (3);
    anEdge->owner.SetKey (2);
    EXPECT_FALSE (anEdge->ResolveReferences (aModel));
    EXPECT_EQ (aPlane, anEdge->surface[0].Entity());
    EXPECT_TRUE (anEdge->surface[1].IsEmpty());
    EXPECT_TRUE (anEdge->spine.IsEmpty());
    EXPECT_EQ (aLine, anEdge->start.Entity());
    EXPECT_EQ (aPlane, anEdge->owner.Entity());
    // The key reads 0 afterwards both for the reference that failed and for one that was resolved,
    // so the tag 99 can no longer be found in the node.
    EXPECT_EQ (0, anEdge->spine.KeyValue());
    EXPECT_EQ (0, anEdge->start.KeyValue());
    anEdge->ClearReferences();
    EXPECT_TRUE (anEdge->start.IsEmpty());
    EXPECT_TRUE (anEdge->surface[0].IsEmpty());
}

// Clones refer to each other as their sources do; a node reached twice is
// cloned once.
TEST (ParaSchema_NodeTest, CloneKeepsTheShapeOfTheGraph)
{
    opencascade::handle<BLENDED_EDGE> a = ParaSchemaTest::Make<BLENDED_EDGE> (1);
    opencascade::handle<BLENDED_EDGE> b = ParaSchemaTest::Make<BLENDED_EDGE> (2);
    opencascade::handle<PLANE>        p = ParaSchemaTest::Make<PLANE> (3);
    ParaSchemaTest::Link (a->next, b);
    ParaSchemaTest::Link (b->previous, a);
    ParaSchemaTest::Link (a->surface[0], p);
    ParaSchemaTest::Link (b->surface[1], p);
    // The plane is its own owner, the smallest possible cycle. Cloning must recognise a node it
    // has already begun to clone, or this link would lead to another copy again and again.
    ParaSchemaTest::Link (p->owner, p);
    a->blend_type = 'R';
    a->range      = {1.5, 2.5};
    std::vector<opencascade::handle<ParaBase_Entity> > aClones;
    const opencascade::handle<ParaBase_Entity>         aClone = a->Clone (8, &aClones);
    // The three clones are those of a, b and p. The plane is reached from both edges and from
    // itself, yet it counts once.
    EXPECT_EQ (3u, aClones.size());
    const BLENDED_EDGE& a2 = dynamic_cast<const BLENDED_EDGE&> (*aClone);
    ASSERT_TRUE (a2.next.HasEntity());
    const BLENDED_EDGE& b2 = dynamic_cast<const BLENDED_EDGE&> (*a2.next.Entity());
    EXPECT_NE (b.get(), &b2);
    // The link back must close on the clone of a. Pointing to a itself would tie the new graph to
    // the old one.
    EXPECT_EQ (&a2, b2.previous.get());
    ASSERT_TRUE (a2.surface[0].HasEntity());
    EXPECT_EQ (a2.surface[0].get(), b2.surface[1].get());
    EXPECT_NE (p.get(), a2.surface[0].get());
    const PLANE& p2 = dynamic_cast<const PLANE&> (*a2.surface[0].get());
    EXPECT_EQ (&p2, p2.owner.get());
    EXPECT_EQ ('R', a2.blend_type);
    EXPECT_EQ (2.5, a2.range[1]);
    // The source has tag 1, but its clone starts without a tag.
    EXPECT_EQ (0, a2.Tag());
    // Sources and clones each contain cycles: the two edges hold each other and the plane holds
    // itself. Clearing the references node by node lets the counts fall to zero.
    for (const opencascade::handle<ParaBase_Entity>& aNode : aClones) {
        aNode->ClearReferences();
    }
    for (const opencascade::handle<ParaBase_Entity>& aNode : {opencascade::handle<ParaBase_Entity> (a), opencascade::handle<ParaBase_Entity> (b), opencascade::handle<ParaBase_Entity> (p)}) {
        aNode->ClearReferences();
    }
}

// Every member of every node type comes through a clone: the sample and its
// clone compare equal.
TEST (ParaSchema_NodeTest, CloneCopiesEveryMember)
{
    ParaSchemaTest::Pool aPool;
    for (const ParaSchemaTest::TypeInfo& aType : ParaSchemaTest::Types()) {
        const opencascade::handle<ParaBase_Entity> aNode  = ParaSchemaTest::Sample (aType, aPool);
        const opencascade::handle<ParaBase_Entity> aClone = aNode->Clone();
        // The pool's nodes are cloned too: compare their tags through a second
        // numbering of the clones' targets.
        ParaSchemaTest::Compare aCompare;
        // The comparison uses this copy, not aClone, because CopyFrom fills a map from source
        // nodes to their clones that the test can read. For aClone only the type is checked, at
        // the end of the loop.
        const opencascade::handle<ParaBase_Entity> aCopy = aType.New();
        ParaBase_CloneMap  aMap;
        ParaBase_CloneList aList;
        aCopy->CopyFrom (*aNode, aMap, aList);
        for (auto& aPair : aMap) {
            // Clones start with tag 0, whereas the comparison tells reference targets apart by
            // tag. Passing the tags on makes a reference to a source with tag 5 and one to its
            // clone look the same.
            aPair.second->SetTag (aPair.first->Tag());
        }
        aType.CompareSample (*aNode, *aCopy, aCompare);
        EXPECT_EQ ("", aCompare.Why) << aType.Name;
        EXPECT_EQ (aNode->DynamicType(), aClone->DynamicType());
    }
}

// The run-time types: names and parents.
TEST (ParaSchema_NodeTest, TypeNamesAndParents)
{
    std::vector<std::string>               aChain;
    for (opencascade::handle<Standard_Type> aType = BLEND_BOUND::get_type_descriptor(); !aType.IsNull(); aType = aType->Parent()) {
        aChain.push_back (aType->Name());
        // A type that named itself as its parent would keep this walk going for ever.
        if (aType->Parent() == aType) {
            break;
        }
    }
    // Runs from the type itself up to the root, so a class inserted anywhere in between breaks the
    // match. Surface, GeomEntity and the others in the middle are parents shared with further node
    // types.
    const std::vector<std::string> anExpected = {"BLEND_BOUND", "Surface", "GeomEntity", "AttrFeatEntity", "NodeEntity",
                                                 "SiblingEntity", "ParaBase_Entity", "Standard_Transient"};
    EXPECT_EQ (anExpected, aChain);
    EXPECT_STREQ ("Curve", CIRCLE::get_type_descriptor()->Parent()->Name());
    EXPECT_STREQ ("TopoEntity", FACE::get_type_descriptor()->Parent()->Name());
    EXPECT_STREQ ("ParaBase_Entity", CONE_FORM::get_type_descriptor()->Parent()->Name());
    EXPECT_STREQ ("BLEND_BOUNDDriver", BLEND_BOUNDDriver::get_type_descriptor()->Name());
    EXPECT_STREQ ("ParaBase_RMDriver", BLEND_BOUNDDriver::get_type_descriptor()->Parent()->Name());
    EXPECT_STREQ ("BLEND_BOUNDWMDriver", BLEND_BOUNDWMDriver::get_type_descriptor()->Name());
    EXPECT_TRUE (opencascade::handle<ParaBase_Entity> (new BLEND_BOUND())->IsKind (STANDARD_TYPE (Surface)));
    // Surface is a parent class without a place in the base schema, but an instance of it can
    // still be made and can produce a new node.
    EXPECT_FALSE (opencascade::handle<ParaBase_Entity> (new Surface())->ExistsInBaseSchema());
    EXPECT_FALSE (opencascade::handle<ParaBase_Entity> (new Surface())->NewEmpty().IsNull());
}

// Curve parameters: unchanged for circles and B-curves, scaled for lines.
TEST (ParaSchema_NodeTest, ParameterScales)
{
    const opencascade::handle<CIRCLE>  aCircle = new CIRCLE();
    const opencascade::handle<B_CURVE> aBCurve = new B_CURVE();
    const opencascade::handle<LINE>    aLine   = new LINE();
    for (const double aScale : {1.0, 25.4, 0.001}) {
        // Circles and B-curves must answer exactly 1 at each scale, even at 25.4, whereas a line
        // answers with the scale itself, as its parameter is a length.
        EXPECT_EQ (1.0, aCircle->ParamScale (aScale));
        EXPECT_EQ (1.0, aBCurve->ParamScale (aScale));
        EXPECT_DOUBLE_EQ (aScale, aLine->ParamScale (aScale));
        EXPECT_EQ (0.75, aCircle->ConvertedParameter (0.75, aScale));
        EXPECT_EQ (0.75, aCircle->OriginalParameter (0.75, aScale));
        // The line is checked there and back: 0.75 converted and restored with the same scale must
        // return, up to the rounding that EXPECT_DOUBLE_EQ allows.
        EXPECT_DOUBLE_EQ (0.75, aLine->OriginalParameter (aLine->ConvertedParameter (0.75, aScale), aScale));
    }
    EXPECT_EQ (0, aCircle->use_count);
    EXPECT_EQ (0, aCircle->sense);
}

// Element counts no input could hold (negative, or far beyond the record)
// fail the record, and the parse, before anything is allocated.
TEST (ParaSchema_NodeTest, ImpossibleElementCounts)
{
    for (const ParaSchemaTest::TypeInfo* aType : ParaSchemaTest::RowTypes()) {
        const ParaSchema_TypeTable& aTable = *aType->Table;
        // A type without this function has no counted member, so there is no element count to
        // spoil.
        if (!aTable.ElementCount) {
            continue;
        }
        // The newest layout that holds the counted field.
        int aVersion = -1;
        // Searches from the newest layout down and stops at the first hit. If only the middle one
        // of three layouts has such a field, the result is the last version of that middle layout.
        for (int i = aTable.NbLayouts - 1; i >= 0 && aVersion < 0; --i) {
            for (int k = 0; k < aTable.Layouts[i].NbFields; ++k) {
                // A layout stores indices into the table of field variants, so the count has to be
                // looked up through Variants.
                if (aTable.Variants[aTable.Layouts[i].Fields[k]].Count == 1) {
                    aVersion = aTable.Layouts[i].Hi;
                }
            }
        }
        ASSERT_GT (aVersion, 0) << aType->Name;
        // The type code is asked for at the chosen version, because the number that stands for a
        // type in a file can depend on it.
        const int aCode = (*aType->WMDriver)->TypeId (aVersion);
        // One count is negative and the other is the largest signed 32-bit value. Only a few
        // numbers follow either of them in the record.
        for (const char* aCount : {"-1", "2147483647"}) {
            const std::string aKey  = "SCH_1200000_" + std::to_string (aVersion);
            const std::string aFile = ParaTest::TextFile (aKey, std::to_string (aCode) + " " + aCount + " 5 1 2 3 ");
            ParaBase::Parser  aParser;
            EXPECT_FALSE (ParaTest::Parse (aParser, aFile)) << aType->Name << " " << aCount;
            // The record alone: the stream fails and the counted member stays empty.
            std::unique_ptr<ParaBase::DataParser> aData = ParaSchemaTest::DataParserOf (true, aVersion);
            // Unlike the file above, this record has no type code in front, since the driver for
            // the type is already chosen and starts reading at the count.
            const std::string                     aRecord = std::string (aCount) + " 5 1 2 3 ";
            std::istringstream                    aStream (aRecord);
            // Tells the parser where the input ends, which gives it something to measure the count
            // against: the record with 2147483647 is just 19 characters long, the one with -1 has
            // 11.
            aData->SetInputEnd (static_cast<long long> (aRecord.size()));
            const boost::intrusive_ptr<ParaBase_RMDriver> aDriver = aType->Create (aVersion, false);
            const opencascade::handle<ParaBase_Entity>    aNode   = aDriver->NewEmpty();
            aDriver->Paste (aStream, *aData, *aNode);
            EXPECT_TRUE (aStream.fail()) << aType->Name << " " << aCount;
            // Paste reports the failure through the stream's state. The member must also still be
            // empty, which shows that it was not resized to the count before the check.
            EXPECT_EQ (0, aTable.ElementCount (*aNode)) << aType->Name << " " << aCount;
        }
    }
}

// PROTO definitions and instances of the VRML 2.0 parser: wrapping by the
// kind of the body, IS references and defaults, DEF and USE around them,
// and PROTOs that would expand for ever.

#include <VRMLRM_Parser.hxx>
#include <VRMLRM_ProgressStatusHelper.hxx>
#include <VRMLRM_ProtoDriver.hxx>
#include <X3DBase_MFInt32.hxx>
#include <X3DGeometry3D_Box.hxx>
#include <X3DGeometry3D_IndexedFaceSet.hxx>
#include <X3DGeometry3D_Sphere.hxx>
#include <X3DGrouping_Group.hxx>
#include <X3DGrouping_Transform.hxx>
#include <X3DShape_Appearance.hxx>
#include <X3DShape_Material.hxx>
#include <X3DShape_Shape.hxx>

#include <VeltoLogCapture.hxx>

#include <gtest/gtest.h>

#include <functional>

#include <sys/resource.h>

using namespace velto;
using namespace velto::internal;

namespace {

typedef VRMLRM_Parser::RootType                  VRMLRM_ProtoTest_Root;
typedef opencascade::handle<X3DCore_X3DChildNode> VRMLRM_ProtoTest_Child;

std::vector<VRMLRM_ProtoTest_Child> VRMLRM_ProtoTest_Parse (const std::string& theText)
{
    VRMLRM_Parser           aParser ("/nonexistent/in.wrl");
    VRMLRM_Parser::ViewType aView (theText);
    const auto              aRoot = aParser.Parse (aView);
    return std::vector<VRMLRM_ProtoTest_Child> (aRoot->Children().begin(), aRoot->Children().end());
}

template <typename T>
opencascade::handle<T> VRMLRM_ProtoTest_As (const opencascade::handle<Standard_Transient>& theObject)
{
    return opencascade::handle<T>::DownCast (theObject);
}

std::string VRMLRM_ProtoTest_Type (const opencascade::handle<Standard_Transient>& theObject)
{
    return theObject.IsNull() ? std::string ("-") : std::string (theObject->DynamicType()->Name());
}

//! The types of theNode and of what it holds, as one line: a group lists its
//! children in brackets, a shape its appearance and geometry, an appearance
//! its material.
std::string VRMLRM_ProtoTest_Describe (const opencascade::handle<Standard_Transient>& theNode)
{
    std::string aText = VRMLRM_ProtoTest_Type (theNode);
    if (const auto aGroup = VRMLRM_ProtoTest_As<X3DGrouping_X3DGroupingNode> (theNode)) {
        aText += " [";
        for (const auto& aChild : aGroup->Children()) {
            aText += " " + VRMLRM_ProtoTest_Describe (aChild);
        }
        aText += " ]";
    } else if (const auto aShape = VRMLRM_ProtoTest_As<X3DShape_Shape> (theNode)) {
        aText += " (" + VRMLRM_ProtoTest_Describe (aShape->Appearance()) + ", " + VRMLRM_ProtoTest_Type (aShape->Geometry()) + ")";
    } else if (const auto anAppearance = VRMLRM_ProtoTest_As<X3DShape_Appearance> (theNode)) {
        aText += " (" + VRMLRM_ProtoTest_Type (anAppearance->Material()) + ")";
    }
    return aText;
}

} // namespace

TEST (VRMLRM_ProtoTest, InstancesAreWrappedByTheKindOfTheirBody)
{
    const struct
    {
        const char* myText;
        const char* myResult; // the top-level children, described
    } THE_CASES[] = {
        { "PROTO P [] { Transform { } } P { }", "X3DGrouping_Group [ X3DGrouping_Transform [ ] ]" },
        { "PROTO P [] { Box { size 1 1 1 } } P { }", "X3DShape_Shape (-, X3DGeometry3D_Box)" },
        { "PROTO P [] { Material { } } Shape { appearance P { } }",
          "X3DShape_Shape (X3DShape_Appearance (X3DShape_Material), -)" },
        { "PROTO P [] { Appearance { } Sphere { } } P { }", "X3DShape_Shape (X3DShape_Appearance (-), X3DGeometry3D_Sphere)" },
        // The first node's kind makes the instance: a node after it did, and
        // a group of shapes followed by a Material became an appearance that
        // no shape took (the instance was lost). What fits no child slot is
        // dropped.
        { "PROTO P [] { Shape { } Box { } } P { }", "X3DGrouping_Group [ X3DShape_Shape (-, -) ]" },
        { "PROTO P [] { Group { children Shape { } } Shape { } Material { } } Transform { children P { } }",
          "X3DGrouping_Transform [ X3DGrouping_Group [ X3DGrouping_Group [ X3DShape_Shape (-, -) ] X3DShape_Shape (-, -) ] ]" },
        // A body's DEF names are its own: a USE after an instance gets the
        // file's node, a USE in the body the body's. A DEF in a field value
        // of the instance belongs to the file.
        { "DEF S Transform { } PROTO P [] { Group { children [ DEF S Shape { } USE S ] } } P { } USE S",
          "X3DGrouping_Transform [ ] X3DGrouping_Group [ X3DGrouping_Group [ X3DShape_Shape (-, -) X3DShape_Shape (-, -) ] ] "
          "X3DGrouping_Transform [ ]" },
        { "PROTO P [ exposedField MFNode c [ ] ] { Group { children IS c } } P { c DEF S Transform { } } USE S",
          "X3DGrouping_Group [ X3DGrouping_Group [ X3DGrouping_Transform [ ] ] ] X3DGrouping_Transform [ ]" },
        // Passed on to an inner instance, a field value's DEF is still the
        // file's; a DEF of the outer body in the inner instance's field
        // value is the outer body's.
        { "PROTO B [ exposedField MFNode k [ ] ] { Group { children IS k } }\n"
          "PROTO A [ exposedField MFNode n [ ] ] { B { k IS n } }\n"
          "A { n DEF S Transform { } } USE S",
          "X3DGrouping_Group [ X3DGrouping_Group [ X3DGrouping_Group [ X3DGrouping_Transform [ ] ] ] ] X3DGrouping_Transform [ ]" },
        { "DEF S Group { } PROTO B [ exposedField MFNode k [ ] ] { Group { children IS k } }\n"
          "PROTO A [ ] { B { k DEF S Transform { } } }\n"
          "A { } USE S",
          "X3DGrouping_Group [ ] X3DGrouping_Group [ X3DGrouping_Group [ X3DGrouping_Group [ X3DGrouping_Transform [ ] ] ] ] X3DGrouping_Group [ ]" },
        // A value that USEs a node named like a field.
        { "DEF c Transform { } PROTO P [ exposedField MFNode c [ ] ] { Group { children IS c } } P { c USE c }",
          "X3DGrouping_Transform [ ] X3DGrouping_Group [ X3DGrouping_Group [ X3DGrouping_Transform [ ] ] ]" },
        // Nodes of no known kind are grouped; what is not a child is dropped.
        { "PROTO P [] { Viewpoint { } } P { } Group { }", "X3DGrouping_Group [ ]" },
        { "PROTO P [] { } P { } Group { }", "X3DGrouping_Group [ ]" },
        { "PROTO P [] { Group { } Group { } } P { }", "X3DGrouping_Group [ X3DGrouping_Group [ ] X3DGrouping_Group [ ] ]" },
        // A USE in the body waits for its definition like any other.
        { "DEF G Transform { } PROTO P [] { USE G\n} P { }", "X3DGrouping_Transform [ ] X3DGrouping_Group [ X3DGrouping_Transform [ ] ]" },
        // The first PROTO of a name stays; a PROTO named like a built-in node is never used.
        { "PROTO P [] { Box { } } PROTO P [] { Transform { } } P { }", "X3DShape_Shape (-, X3DGeometry3D_Box)" },
        { "PROTO Group [] { Box { } } Group { }", "X3DGrouping_Group [ ]" },
        // EXTERNPROTO is not read: its instances give nothing.
        { "EXTERNPROTO E [ field SFFloat r ] [ \"e.wrl#E\" \"http://x/e.wrl\" ] E { r 2 } Group { }", "X3DGrouping_Group [ ]" },
        // A PROTO declared in a body is known once the outer one has been used.
        { "PROTO Outer [] { PROTO Inner [] { Box { } } Inner { } } Inner { } Outer { } Inner { }",
          "X3DGrouping_Group [ X3DShape_Shape (-, X3DGeometry3D_Box) ] X3DShape_Shape (-, X3DGeometry3D_Box)" },
    };
    for (const auto& aCase : THE_CASES) {
        VeltoTest::LogCapture aLog;
        std::string           aResult;
        for (const auto& aChild : VRMLRM_ProtoTest_Parse (aCase.myText)) {
            aResult += (aResult.empty() ? "" : " ") + VRMLRM_ProtoTest_Describe (aChild);
        }
        EXPECT_EQ (aResult, aCase.myResult) << aCase.myText;
    }
}

TEST (VRMLRM_ProtoTest, FieldValuesAndDefaults)
{
    const std::string aBall = "PROTO Ball [ field SFFloat r 1.5 exposedField SFColor c 0 1 0 eventIn SFFloat e\n"
                              "             field MFInt32 idx [ 0 1 2 -1 ] ]\n"
                              "{ Transform { children [\n"
                              "    Shape { appearance Appearance { material Material { diffuseColor IS c } }\n"
                              "            geometry Sphere { radius IS r } }\n"
                              "    Shape { geometry Sphere { radius IS e } }\n"
                              "    Shape { geometry IndexedFaceSet { coordIndex IS idx\n"
                              "      coord Coordinate { point [ 0 0 0, 1 0 0, 0 1 0 ] } } }\n"
                              "    Shape { geometry Sphere { radius IS nowhere } } ] } }\n";
    const struct
    {
        const char*      myInstance;
        float            myRadius;
        float            myGreen;
        std::vector<int> myIndices;
    } THE_CASES[] = {
        { "Ball { }", 1.5f, 1.f, { 0, 1, 2, -1 } },
        { "Ball { r 2.5 }", 2.5f, 1.f, { 0, 1, 2, -1 } },
        { "Ball { r 3\n r 4\n c 1 0 0 }", 3.f, 0.f, { 0, 1, 2, -1 } }, // the first value of a name stays
        // Several values on one line: each ends where a field name starts
        // (the value ran to the end of its line, c 1 0 0 was lost in r).
        { "Ball { r 3 c 1 0 0 }", 3.f, 0.f, { 0, 1, 2, -1 } },
        { "Ball { c 1 0 0 r 3 idx [ 0 2 1 -1 ] }", 3.f, 0.f, { 0, 2, 1, -1 } },
        { "Ball { idx [ 0 2 1 -1 ] e 7 }", 1.5f, 1.f, { 0, 2, 1, -1 } }, // brackets kept; an event substitutes nothing
    };
    for (const auto& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myInstance);
        const auto aChildren = VRMLRM_ProtoTest_Parse (aBall + aCase.myInstance);
        ASSERT_EQ (aChildren.size(), 1u);
        const auto aWrapper = VRMLRM_ProtoTest_As<X3DGrouping_Group> (aChildren[0]);
        ASSERT_TRUE (aWrapper);
        const auto aTransform = VRMLRM_ProtoTest_As<X3DGrouping_Transform> (aWrapper->Children().front());
        ASSERT_TRUE (aTransform);
        std::vector<opencascade::handle<X3DShape_Shape>> aShapes;
        for (const auto& aChild : aTransform->Children()) {
            aShapes.push_back (VRMLRM_ProtoTest_As<X3DShape_Shape> (aChild));
        }
        ASSERT_EQ (aShapes.size(), 4u);
        EXPECT_EQ (VRMLRM_ProtoTest_As<X3DGeometry3D_Sphere> (aShapes[0]->Geometry())->Radius(), aCase.myRadius);
        const auto aMaterial = VRMLRM_ProtoTest_As<X3DShape_Material> (
            VRMLRM_ProtoTest_As<X3DShape_Appearance> (aShapes[0]->Appearance())->Material());
        ASSERT_TRUE (aMaterial);
        EXPECT_EQ (aMaterial->DiffuseColor().G(), aCase.myGreen);
        EXPECT_EQ (VRMLRM_ProtoTest_As<X3DGeometry3D_Sphere> (aShapes[1]->Geometry())->Radius(), 1.f);
        const auto aSet = VRMLRM_ProtoTest_As<X3DGeometry3D_IndexedFaceSet> (aShapes[2]->Geometry());
        ASSERT_TRUE (aSet && aSet->CoordIndex());
        EXPECT_EQ (std::vector<int> (aSet->CoordIndex()->Array().begin(), aSet->CoordIndex()->Array().end()), aCase.myIndices);
        EXPECT_EQ (VRMLRM_ProtoTest_As<X3DGeometry3D_Sphere> (aShapes[3]->Geometry())->Radius(), 1.f);
    }

    // Two instances build two trees; a DEF names the wrapper, a USE shares it.
    const auto aChildren = VRMLRM_ProtoTest_Parse (aBall + "DEF A Ball { } Ball { r 2 } USE A\n");
    ASSERT_EQ (aChildren.size(), 3u);
    EXPECT_NE (aChildren[0], aChildren[1]);
    EXPECT_EQ (aChildren[0], aChildren[2]);
    EXPECT_EQ (aChildren[0]->DEF(), Base_String ("A"));

    // The driver's own steps.
    VRMLRM_Parser::ViewType aView ("[ field SFFloat r 1 field SFFloat r 2 eventOut SFBool b ] { Sphere { radius IS r } }");
    const auto              aDriver = VRMLRM_ProtoDriver::MakeProtoDriver ("S", aView);
    EXPECT_TRUE (aView.empty());
    EXPECT_EQ (aDriver->GetDriverArgumetsId(), VRMLRM_ProtoDriver::StringList ({ "r" }));
    EXPECT_EQ (aDriver->BuildSourceString ({}), "Sphere { radius 1  } ");
    EXPECT_EQ (aDriver->BuildSourceString ({ { "r", "9 " } }), "Sphere { radius 9  } ");
    for (const VRMLRM_ProtoDriver::ValueMap& anActuals : { VRMLRM_ProtoDriver::ValueMap(), VRMLRM_ProtoDriver::ValueMap ({ { "r", "12345 " } }) }) {
        EXPECT_EQ (aDriver->SourceSize (anActuals), aDriver->BuildSourceString (anActuals).size());
    }

    // A field whose name begins another's: the instance's longest name wins.
    const auto aBoxes = VRMLRM_ProtoTest_Parse ("PROTO B [ field SFFloat s 0 field SFVec3f size 1 1 1 field SFFloat si 0 ]\n"
                                                "{ Box { size IS size } }\nB { s 5\n size 2 3 4\n si 1\n}\n");
    ASSERT_EQ (aBoxes.size(), 1u);
    const auto aBoxShape = VRMLRM_ProtoTest_As<X3DShape_Shape> (aBoxes[0]);
    ASSERT_TRUE (aBoxShape);
    const auto aBox = VRMLRM_ProtoTest_As<X3DGeometry3D_Box> (aBoxShape->Geometry());
    ASSERT_TRUE (aBox);
    EXPECT_EQ (aBox->Size()[0], 2.f);
    EXPECT_EQ (aBox->Size()[2], 4.f);
}

// An instance whose text would pass the expansion budget is refused before
// that text is built: a body naming a long value tens of thousands of times
// once took gigabytes here. The bound on the peak memory is generous.
TEST (VRMLRM_ProtoTest, OversizedInstanceTextIsNeverBuilt)
{
    std::string aText = "PROTO P [ field MFInt32 f [ 0 1 2 ] ] { Shape { geometry IndexedFaceSet {"
                        " coord Coordinate { point [ 0 0 0, 1 0 0, 0 1 0 ] } ";
    for (int i = 0; i < 40000; ++i) {
        aText += "coordIndex IS f ";
    }
    aText += "} } }\nP { f [ ";
    for (int i = 0; i < 1200; ++i) {
        aText += "0 1 2 -1 ";
    }
    aText += "] }\nGroup { }\n";
    struct rusage aBefore;
    getrusage (RUSAGE_SELF, &aBefore);
    VeltoTest::LogCapture aLog;
    const auto            aChildren = VRMLRM_ProtoTest_Parse (aText);
    struct rusage         anAfter;
    getrusage (RUSAGE_SELF, &anAfter);
    ASSERT_FALSE (aChildren.empty());
    EXPECT_EQ (VRMLRM_ProtoTest_Type (aChildren.back()), "X3DGrouping_Group");
    EXPECT_EQ (aLog.Count ("not expanded"), 1u);
    // The instance text would be 40,000 times 10 KB: 400 MB.
    EXPECT_LT (anAfter.ru_maxrss - aBefore.ru_maxrss, 200L * 1024) << "peak memory grew by " << (anAfter.ru_maxrss - aBefore.ru_maxrss) / 1024 << " MB";
}

TEST (VRMLRM_ProtoTest, ExpansionIsBounded)
{
    // Each ends quickly with what could be read and one warning.
    std::string aMany;
    const std::string aPadding = "# " + std::string (4000, 'x') + "\n";
    for (int i = 1; i <= 30; ++i) {
        // Each level doubles the instances: the budget, not the depth, stops it.
        aMany += "PROTO L" + std::to_string (i) + " [] { " + aPadding + "L" + std::to_string (i - 1) + " { } L"
               + std::to_string (i - 1) + " { } }\n";
    }
    const std::string THE_TEXTS[] = {
        "PROTO A [] { A { } } A { } Group { }",
        "PROTO A [] { B { } } PROTO B [] { A { } } A { } Group { }",
        "PROTO A [ field MFNode c [] ] { Group { children IS c } } A { c A { c A { } } } Group { }",
        "PROTO L0 [] { Group { } }\n" + aMany + "L30 { } Group { }",
    };
    for (const std::string& aText : THE_TEXTS) {
        VeltoTest::LogCapture aLog;
        const auto            aChildren = VRMLRM_ProtoTest_Parse (aText);
        ASSERT_FALSE (aChildren.empty()) << aText.substr (0, 80);
        EXPECT_EQ (VRMLRM_ProtoTest_Type (aChildren.back()), "X3DGrouping_Group") << aText.substr (0, 80);
        EXPECT_LE (aLog.Count ("not expanded"), 1u) << aText.substr (0, 80);
    }
    VeltoTest::LogCapture aLog;
    VRMLRM_ProtoTest_Parse (THE_TEXTS[0]);
    EXPECT_EQ (aLog.Count ("not expanded"), 1u);
}

// PROTOs that instantiate each other multiply their instances level by
// level: 168 bytes once gave 145 spheres to mesh. What they give is bounded
// by the file's size, with one warning.
TEST (VRMLRM_ProtoTest, ExpandedNodesAreBoundedByTheFileSize)
{
    const std::string aText = "#VRML V2.0 utf8\n"
                              "PROTO A [] { A { } }\n"
                              "A { }\n"
                              "PROTO B [] { C { } C { } }\n"
                              "PROTO C [ field SFFloat r 1 ] { B { } Shape { geometry Sphere { radius IS r } } }\n"
                              "B { }\n"
                              "C { r 2 }\n";
    VeltoTest::LogCapture aLog;
    const auto            aChildren = VRMLRM_ProtoTest_Parse (aText);
    size_t                aSpheres  = 0;
    std::function<void (const opencascade::handle<Standard_Transient>&)> aCount =
        [&] (const opencascade::handle<Standard_Transient>& theNode) {
            if (const auto aGroup = VRMLRM_ProtoTest_As<X3DGrouping_X3DGroupingNode> (theNode)) {
                for (const auto& aChild : aGroup->Children()) {
                    aCount (aChild);
                }
            } else if (const auto aShape = VRMLRM_ProtoTest_As<X3DShape_Shape> (theNode)) {
                aSpheres += VRMLRM_ProtoTest_As<X3DGeometry3D_Sphere> (aShape->Geometry()) ? 1 : 0;
            }
        };
    for (const auto& aChild : aChildren) {
        aCount (aChild);
    }
    EXPECT_EQ (aLog.Count ("not expanded"), 1u);
    // Each sphere takes three expanded nodes (an instance of C, its shape
    // and its sphere) and half an instance of B; the budget is 84 nodes
    // here, and the nodes of the instances open when it runs out still
    // finish.
    EXPECT_GT (aSpheres, 0u);
    EXPECT_LE (aSpheres, 40u);
}

TEST (VRMLRM_ProtoTest, ProgressMovesByTheTextConsumed)
{
    // One byte per call of ten: a report every third call, by the bytes read
    // since the last one; the rest when the helper ends.
    Base_ProgressStatus     aStatus;
    VRMLRM_Parser::ViewType aView ("0123456789");
    std::vector<float>      aValues;
    {
        VRMLRM_ProgressStatusHelper aHelper (aStatus, aView, 3);
        for (int i = 1; i <= 7; ++i) {
            aView.remove_prefix (1);
            aHelper.Update();
            aValues.push_back (aStatus.Value());
        }
    }
    // (The status passes changes on at most every few milliseconds, so
    // between reports only the bounds are sure.)
    EXPECT_EQ (aValues[0], 0.f);
    EXPECT_EQ (aValues[1], 0.f);
    for (size_t i = 1; i < aValues.size(); ++i) {
        EXPECT_GE (aValues[i], aValues[i - 1]) << "call " << i + 1;
        EXPECT_LE (aValues[i], 60.f + 1e-3f) << "call " << i + 1;
    }
    EXPECT_NEAR (aStatus.Value(), 100.f, 1e-3);

    // The parser reports up to the end of a real text.
    Base_ProgressStatus aParseStatus;
    VRMLRM_Parser       aParser ("/nonexistent/in.wrl", &aParseStatus);
    const std::string   aText = "Group { } Group { } Group { } Group { } Group { } Group { } Group { }";
    VRMLRM_Parser::ViewType aParsed (aText);
    EXPECT_EQ (aParser.Parse (aParsed)->ChildrenSize(), 7u);
}

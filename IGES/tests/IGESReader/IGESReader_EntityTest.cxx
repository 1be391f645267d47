// The entity readers: each class's parameters, the pointers resolved to
// entities of the right class, the defaults of empty parameters, the
// trailing property pointers, and counts that the text does not bear out.

#include <IGESTest.hxx>

#include <IGESSchema_BSplineCurve.hxx>
#include <IGESSchema_BSplineSurface.hxx>
#include <IGESSchema_Boundary.hxx>
#include <IGESSchema_BoundedSurface.hxx>
#include <IGESSchema_ColorDefinition.hxx>
#include <IGESSchema_CopiousData.hxx>
#include <IGESSchema_CurveOnSurface.hxx>
#include <IGESSchema_CylindricalSurface.hxx>
#include <IGESSchema_ConicalSurface.hxx>
#include <IGESSchema_DefinitionLevels.hxx>
#include <IGESSchema_EdgeList.hxx>
#include <IGESSchema_Face.hxx>
#include <IGESSchema_GenericData.hxx>
#include <IGESSchema_Group.hxx>
#include <IGESSchema_Loop.hxx>
#include <IGESSchema_ManifoldSolid.hxx>
#include <IGESSchema_OffsetCurve.hxx>
#include <IGESSchema_OffsetSurface.hxx>
#include <IGESSchema_Plane.hxx>
#include <IGESSchema_Point.hxx>
#include <IGESSchema_RuledSurface.hxx>
#include <IGESSchema_Shell.hxx>
#include <IGESSchema_SingularSubfigureInstance.hxx>
#include <IGESSchema_SphericalSurface.hxx>
#include <IGESSchema_SplineCurve.hxx>
#include <IGESSchema_SplineSurface.hxx>
#include <IGESSchema_SubfigureDefinition.hxx>
#include <IGESSchema_SurfaceOfRevolution.hxx>
#include <IGESSchema_TabulatedCylinder.hxx>
#include <IGESSchema_TransformationMatrix.hxx>
#include <IGESSchema_TrimmedSurface.hxx>
#include <IGESSchema_VertexList.hxx>

namespace {

namespace vi = velto::internal;

//! Entities of one small file: (type, form, parameters) in order, numbered
//! 1, 3, 5, ...
struct Row
{
    int         Type;
    int         Form;
    // The whole parameter record: the type number first, the record delimiter last.
    std::string Parameters;
};

// Row i becomes entity 2 * i + 1, and the pointers inside the parameter texts rely on that.
// Inserting or removing a row moves the numbers of the rows after it, so the pointers and the
// numbers in the checks have to follow.
IGESTest::ModelPtr Read (const std::vector<Row>& theRows, bool theConcurrent = false)
{
    IGESTest::FileBuilder aBuilder;
    for (const Row& aRow : theRows) {
        aBuilder.Add (aRow.Type, aRow.Form, aRow.Parameters);
    }
    return IGESTest::ParseText (aBuilder.Text(), theConcurrent);
}

// A missing entity and one of another class both end in the exception, as dynamic_cast of a null
// pointer is null. The test then fails with the entity number instead of dereferencing null. The
// reference stays good while the model holds the entity, so callers keep the model in a variable.
template <typename T>
T& As (const IGESTest::ModelPtr& theModel, uint64_t theNumber)
{
    T* anEntity = dynamic_cast<T*> (theModel->Find (theNumber).get());
    if (!anEntity) {
        throw std::runtime_error ("no entity of the expected class at #" + std::to_string (theNumber));
    }
    return *anEntity;
}

// A null entity gives 0, which is no entity number since numbering starts at 1. A wrong null
// pointer therefore shows up as a failed comparison, not as a crash.
uint64_t Number (const IGESTest::ModelPtr& theModel, const vi::IGESSchema_BaseEntity* theEntity)
{
    return theModel->FindNumber (theEntity);
}

// Copies by data and size, so the comparison covers the full stored length and does not depend on
// a terminating zero.
std::string Str (const velto::Base_String::StringType& theText)
{
    return std::string (theText.data(), theText.size());
}

// Serves as a valid curve in some rows and as an entity of the wrong class in others.
const Row THE_LINE = { 110, 0, "110,0.,0.,0.,1.,1.,1.;" };
// A 406 of form 15 is a name. Entities that point to it get it as their nameProperty, not in their
// properties list.
const Row THE_NAME = { 406, 15, "406,1,4HBOLT;" };

// After its own parameters an entity may have two groups of pointers, each led by a count: back
// pointers, then properties. Entity 11 ends in "2,17,19,3,3,1,3": 17 and 19 are dropped, though 19
// lies past the last entity, and the three properties are 3, 1 and 3.
TEST (IGESReader_EntityTest, GenericDataAndProperties)
{
    IGESTest::ModelPtr aModel = Read ({
        THE_NAME,                                                          // 1
        { 406, 27, "406,1,5HPRICE,3,1,42,2,1.5D1,3,3HEUR;" },              // 3
        { 406, 27, "406,1,1HX,4,0,,4,31,9,5,6,1;" },                       // 5
        { 406, 15, "406,1,5HOTHER;" },                                     // 7
        { 406, 1, "406,1,5;" },                                            // 9: definition levels
        { 110, 0, "110,0.,0.,0.,1.,1.,1.,2,17,19,3,3,1,3;" },             // 11
        { 110, 0, "110,0.,0.,0.,1.,1.,1.,0,3,1,7,9;" },                   // 13
        { 110, 0, "110,0.,0.,0.,1.,1.,1.,0,0;" },                         // 15
        { 110, 0, "110,0.,0.,0.,1.,1.,1.;" },                             // 17
    });
    ASSERT_EQ (aModel->Size(), 9u);
    // A name is held in the same class as generic data, with an empty value list.
    const vi::IGESSchema_GenericData& aName = As<vi::IGESSchema_GenericData> (aModel, 1);
    EXPECT_EQ (Str (aName.name), "BOLT");
    EXPECT_TRUE (aName.values.empty());
    const vi::IGESSchema_GenericData& aPrice = As<vi::IGESSchema_GenericData> (aModel, 3);
    EXPECT_EQ (Str (aPrice.name), "PRICE");
    ASSERT_EQ (aPrice.values.size(), 3u);
    // Each value is a pair of type code and variant. boost::get throws when the variant holds
    // another type, so these lines check the type chosen for codes 1, 2 and 3 as well as the
    // value. "1.5D1" has a Fortran exponent and is 15.
    EXPECT_EQ (boost::get<int32_t> (aPrice.values[0].second), 42);
    EXPECT_EQ (boost::get<double> (aPrice.values[1].second), 15.0);
    EXPECT_EQ (Str (boost::get<velto::Base_String::StringType> (aPrice.values[2].second)), "EUR");
    const vi::IGESSchema_GenericData& anOdd = As<vi::IGESSchema_GenericData> (aModel, 5);
    // The text "4,0,,4,31,9,5,6,1" is a count of 4 and the pairs (0, empty), (4, 31), (9, 5) and
    // (6, 1). The empty value must still use up its place, or the codes after it would be read as
    // values.
    ASSERT_EQ (anOdd.values.size(), 4u);
    EXPECT_EQ (anOdd.values[0].first, 0);                               // code 0: the empty value stepped over
    EXPECT_EQ (boost::get<int32_t> (anOdd.values[0].second), 0);
    EXPECT_EQ (anOdd.values[1].first, 4);                               // a pointer to nothing
    EXPECT_FALSE (boost::get<IGESTest::EntityPtr> (anOdd.values[1].second));
    // A code of 9 stays in the list with its number, so the pair after it is still read at the
    // right place.
    EXPECT_EQ (anOdd.values[2].first, 9);
    EXPECT_EQ (anOdd.values[3].first, 6);
    EXPECT_EQ (boost::get<int32_t> (anOdd.values[3].second), 1);

    // 2 back pointers dropped, then three properties: generic data twice and a name.
    const vi::IGESSchema_BaseEntity& aFirst = *aModel->Find (11);
    // The property list is not made unique: 3 is named twice and appears twice, in file order
    // around the name that was taken out.
    ASSERT_EQ (aFirst.properties.size(), 2u);
    EXPECT_EQ (Number (aModel, aFirst.properties[0].get()), 3u);
    EXPECT_EQ (Number (aModel, aFirst.properties[1].get()), 3u);
    EXPECT_EQ (Number (aModel, aFirst.nameProperty.get()), 1u);
    // The second name wins; definition levels are no property of the kit.
    const vi::IGESSchema_BaseEntity& aSecond = *aModel->Find (13);
    EXPECT_EQ (Number (aModel, aSecond.nameProperty.get()), 7u);
    EXPECT_TRUE (aSecond.properties.empty());
    // Entity 15 has both groups with a count of 0, entity 17 has no groups; the two must give the
    // same result.
    for (uint64_t aNumber : { 15u, 17u }) {
        EXPECT_TRUE (aModel->Find (aNumber)->properties.empty());
        EXPECT_FALSE (aModel->Find (aNumber)->nameProperty);
    }
}

// An edge is five values: curve, start vertex list, start index, end vertex list, end index.
// "3,3,1,1,1,2,3,3,1,1,0" is thus a count of 3, the edge (3, 1, 1, 1, 2) and the edge (3, 3, 1, 1,
// 0). The third edge has no values at all.
TEST (IGESReader_EntityTest, VertexAndEdgeLists)
{
    IGESTest::ModelPtr aModel = Read ({
        { 502, 1, "502,2,0.,0.,0.,1.,2.,3.;" },          // 1
        THE_LINE,                                         // 3
        { 504, 1, "504,3,3,1,1,1,2,3,3,1,1,0;" },         // 5: the second SVP names a line
        { 502, 1, "502;" },                               // 7
        { 502, 1, "502,0;" },                             // 9
        { 504, 1, "999;" },                               // 11: another type number, ignored
    });
    ASSERT_EQ (aModel->Size(), 6u);
    EXPECT_EQ (As<vi::IGESSchema_VertexList> (aModel, 1).vertices.size(), 2u);
    EXPECT_EQ (As<vi::IGESSchema_VertexList> (aModel, 1).vertices[1][2], 3.0);
    // A missing count and a count of 0 both give an empty list.
    EXPECT_TRUE (As<vi::IGESSchema_VertexList> (aModel, 7).vertices.empty());
    EXPECT_TRUE (As<vi::IGESSchema_VertexList> (aModel, 9).vertices.empty());
    const vi::IGESSchema_EdgeList& anEdges = As<vi::IGESSchema_EdgeList> (aModel, 5);
    ASSERT_EQ (anEdges.curves.size(), 3u);
    // The lists of an edge list run in parallel and have the length of the count, whatever becomes
    // of the single pointers, so one index serves for them together.
    EXPECT_EQ (anEdges.startVertexLists.size(), 3u);
    EXPECT_EQ (anEdges.endVertexIndices.size(), 3u);
    EXPECT_EQ (Number (aModel, anEdges.curves[0].get()), 3u);
    EXPECT_EQ (Number (aModel, anEdges.startVertexLists[0].get()), 1u);
    EXPECT_EQ (anEdges.startVertexIndices[0], 0);              // 1 in the file
    EXPECT_EQ (anEdges.endVertexIndices[0], 1);
    EXPECT_FALSE (anEdges.startVertexLists[1]);                // a line is no vertex list
    // The index is converted by itself, even though its vertex list could not be resolved. Users
    // of an index must check the list pointer first.
    EXPECT_EQ (anEdges.startVertexIndices[1], 0);
    // Indices count from 1 in the file and from 0 in the model, so a 0 in the file turns into -1.
    // That is also the value of an edge without text, and it must not be used as an index.
    EXPECT_EQ (anEdges.endVertexIndices[1], -1);               // 0 in the file
    EXPECT_FALSE (anEdges.curves[2]);                          // the text ends after two edges
    EXPECT_EQ (anEdges.startVertexIndices[2], -1);
    // The class comes from the directory entry. The differing number at the start of the
    // parameters neither changes it nor stops the read.
    EXPECT_TRUE (As<vi::IGESSchema_EdgeList> (aModel, 11).curves.empty());
}

// A loop edge is type, list pointer, index, orientation and a count K, followed by K pairs of
// isoparametric flag and parameter curve. The loop text splits into (0, 3, 1, 1, 2, with 0,5 and
// 1,5), (1, 1, 1, 1, 0) and (0, 0, 0, 1, 0). As K sets the length of an edge, a K read wrongly
// would displace the edges after it.
TEST (IGESReader_EntityTest, LoopsAndFaces)
{
    IGESTest::ModelPtr aModel = Read ({
        { 502, 1, "502,1,0.,0.,0.;" },                                  // 1
        { 504, 1, "504,1,5,1,1,1,1;" },                                 // 3
        THE_LINE,                                                       // 5
        { 508, 0, "508,3,0,3,1,1,2,0,5,1,5,1,1,1,1,0,0,0,0,1,0;" },   // 7
        { 510, 1, "510,5,3,5,7,3,99;" },                                // 9
        { 510, 1, "510,5;" },                                           // 11
    });
    ASSERT_EQ (aModel->Size(), 6u);
    const vi::IGESSchema_Loop& aLoop = As<vi::IGESSchema_Loop> (aModel, 7);
    EXPECT_EQ (aLoop.formNumber, 0);
    ASSERT_EQ (aLoop.edges.size(), 3u);
    EXPECT_EQ (aLoop.edgeTypes, (vi::IGESSchema_Vector<int32_t> { 0, 1, 0 }));
    // Indices lose 1 as in the edge lists: 1, 1 and 0 become 0, 0 and -1.
    EXPECT_EQ (aLoop.edgeIndices, (vi::IGESSchema_Vector<int32_t> { 0, 0, -1 }));
    EXPECT_EQ (aLoop.orientationFlags, (vi::IGESSchema_Vector<int32_t> { 1, 1, 1 }));
    ASSERT_EQ (aLoop.parameterCurves.size(), 3u);
    // Both pairs name the same line; they differ in the flags 0 and 1 alone, so a duplicate curve
    // must be kept.
    EXPECT_EQ (aLoop.parameterCurves[0].size(), 2u);
    EXPECT_EQ (aLoop.isoparametricFlags[0], (vi::IGESSchema_Vector<int32_t> { 0, 1 }));
    EXPECT_EQ (Number (aModel, aLoop.parameterCurves[0][0].get()), 5u);
    EXPECT_EQ (Number (aModel, aLoop.parameterCurves[0][1].get()), 5u);
    EXPECT_TRUE (aLoop.parameterCurves[1].empty());             // K = 0
    // The edge type says which class the pointer has to have: 0 stands for an edge list, 1 for a
    // vertex list.
    EXPECT_EQ (Number (aModel, aLoop.edges[1].get()), 1u);       // type 1 names a vertex list
    EXPECT_FALSE (aLoop.edges[2]);                               // EDGE 0
    const vi::IGESSchema_Face& aFace = As<vi::IGESSchema_Face> (aModel, 9);
    // The face text is surface 3, count 3...
    EXPECT_EQ (aFace.outerLoopFlag, 5);
    // Loops that cannot be resolved stay as null entries, so anyone walking the list has to test
    // them.
    ASSERT_EQ (aFace.loops.size(), 3u);                          // the count is kept
    EXPECT_EQ (Number (aModel, aFace.loops[0].get()), 7u);
    EXPECT_FALSE (aFace.loops[1]);                               // an edge list is no loop
    EXPECT_FALSE (aFace.loops[2]);
    const vi::IGESSchema_Face& aShort = As<vi::IGESSchema_Face> (aModel, 11);
    // This surface pointer names a line and is still kept. The loops, in contrast, are held to
    // their class.
    EXPECT_EQ (Number (aModel, aShort.surface.get()), 5u);
    EXPECT_TRUE (aShort.loops.empty());
    EXPECT_EQ (aShort.outerLoopFlag, 0);
}

// Covers two ways to treat a pointer that names nothing. Subfigure definitions and groups drop it,
// so their lists can be shorter than the count; a single pointer such as the definition of an
// instance becomes null.
TEST (IGESReader_EntityTest, SubfiguresInstancesAndGroups)
{
    IGESTest::ModelPtr aModel = Read ({
        THE_LINE,                                                   // 1
        THE_NAME,                                                   // 3
        { 308, 0, "308,-1,4HPART,3,1,0,99;" },                      // 5
        { 308, 0, "308,,4HPART,1,1;" },                             // 7
        { 408, 0, "408,5,1.,2.,3.;" },                              // 9
        { 408, 0, "408,5,1.,2.,3.,0.5;" },                          // 11
        { 408, 0, "408,1,1.,2.,3.,  ;" },                           // 13: names a line
        { 408, 0, "408,5,1.,2.,3.,,0,1,3;" },                       // 15
        { 402, 7, "402,,0,1,3;" },                                  // 17
        { 402, 15, "402,5,1,3;" },                                  // 19
    });
    ASSERT_EQ (aModel->Size(), 10u);
    const vi::IGESSchema_SubfigureDefinition& aDefinition = As<vi::IGESSchema_SubfigureDefinition> (aModel, 5);
    EXPECT_EQ (aDefinition.depth, -1);
    EXPECT_EQ (Str (aDefinition.subfigureName), "PART");
    ASSERT_EQ (aDefinition.entities.size(), 1u);                 // 0 and 99 give no entity and are dropped
    EXPECT_EQ (Number (aModel, aDefinition.entities[0].get()), 1u);
    EXPECT_EQ (As<vi::IGESSchema_SubfigureDefinition> (aModel, 7).depth, 0);
    EXPECT_EQ (As<vi::IGESSchema_SubfigureDefinition> (aModel, 7).entities.size(), 1u);
    const vi::IGESSchema_SingularSubfigureInstance& aDefault = As<vi::IGESSchema_SingularSubfigureInstance> (aModel, 9);
    EXPECT_EQ (Number (aModel, aDefault.definition.get()), 5u);
    EXPECT_EQ (aDefault.translation, (std::array<double, 3> { { 1.0, 2.0, 3.0 } }));
    // The scale is 1 whether the text ends before it (9), holds just blanks (13) or leaves it
    // empty with more to come (15). It does not repeat the 3. in front of it, and it is not 0,
    // which would collapse the instance to a point.
    EXPECT_EQ (aDefault.scale, 1.0);
    EXPECT_EQ (As<vi::IGESSchema_SingularSubfigureInstance> (aModel, 11).scale, 0.5);
    EXPECT_FALSE (As<vi::IGESSchema_SingularSubfigureInstance> (aModel, 13).definition);
    EXPECT_EQ (As<vi::IGESSchema_SingularSubfigureInstance> (aModel, 13).scale, 1.0);
    EXPECT_EQ (As<vi::IGESSchema_SingularSubfigureInstance> (aModel, 15).scale, 1.0);
    // The text after the translation is ",0,1,3": the empty scale, no back pointers, one property.
    // Finding the name shows that the empty scale used up its place.
    EXPECT_EQ (Number (aModel, aModel->Find (15)->nameProperty.get()), 3u);
    // An empty count reads no member: the pointers are the property groups.
    EXPECT_TRUE (As<vi::IGESSchema_Group> (aModel, 17).entities.empty());
    EXPECT_EQ (Number (aModel, aModel->Find (17)->nameProperty.get()), 3u);
    // A count beyond the values: the missing members are dropped.
    const vi::IGESSchema_Group& aGroup = As<vi::IGESSchema_Group> (aModel, 19);
    EXPECT_EQ (aGroup.formNumber, 15);
    // The count says 5 and the text has 1 and 3, so two members remain. Code that needs the number
    // of members must take the size of the list.
    ASSERT_EQ (aGroup.entities.size(), 2u);
    EXPECT_EQ (Number (aModel, aGroup.entities[1].get()), 3u);
}

// Shows how lists of numbers treat gaps: an empty level repeats the one before it, while matrix
// elements past the end of the text are 0.
TEST (IGESReader_EntityTest, ColoursLevelsAndMatrices)
{
    IGESTest::ModelPtr aModel = Read ({
        { 314, 0, "314,100.,50.,0.;" },                              // 1
        { 314, 0, "314,150.,-5.,0.,3HRED;" },                        // 3
        { 406, 1, "406,3,1,,5;" },                                   // 5
        { 406, 1, "406,0,1,1;" },                                    // 7
        { 406, 1, "406,2,-4,-7;" },                                  // 9
        { 124, 1, "124,1.,2.,3.,4.,5.,6.;" },                        // 11
    });
    ASSERT_EQ (aModel->Size(), 6u);
    EXPECT_EQ (As<vi::IGESSchema_ColorDefinition> (aModel, 1).components, (std::array<double, 3> { { 100.0, 50.0, 0.0 } }));
    // The component is kept above 100 as it is; nothing is clamped on reading.
    EXPECT_EQ (As<vi::IGESSchema_ColorDefinition> (aModel, 3).components[0], 150.0);
    // "3,1,,5" is a count of 3 and the levels 1, empty and 5. The empty one takes the 1 before it.
    EXPECT_EQ (As<vi::IGESSchema_DefinitionLevels> (aModel, 5).levels, (vi::IGESSchema_Vector<int32_t> { 1, 1, 5 }));
    // With a count of 0 the values that follow are not levels.
    EXPECT_TRUE (As<vi::IGESSchema_DefinitionLevels> (aModel, 7).levels.empty());
    EXPECT_EQ (As<vi::IGESSchema_DefinitionLevels> (aModel, 9).levels, (vi::IGESSchema_Vector<int32_t> { -4, -7 }));
    const vi::IGESSchema_TransformationMatrix& aMatrix = As<vi::IGESSchema_TransformationMatrix> (aModel, 11);
    // The twelve numbers go in row by row, three rotation elements and then the translation of
    // that row. With six numbers the first row is complete and the second has 5 and 6; the rest
    // are 0, the last diagonal element included.
    EXPECT_EQ (aMatrix.matrix[0], (std::array<double, 4> { { 1.0, 2.0, 3.0, 4.0 } }));
    EXPECT_EQ (aMatrix.matrix[1][1], 6.0);
    EXPECT_EQ (aMatrix.matrix[1][2], 0.0);
    EXPECT_EQ (aMatrix.matrix[2][3], 0.0);
}

// Shells and solids are read as pairs of pointer and orientation flag. A pointer of the wrong
// class becomes null but keeps its place, so the two lists stay parallel.
TEST (IGESReader_EntityTest, ShellsAndSolids)
{
    IGESTest::ModelPtr aModel = Read ({
        { 510, 1, "510,0,0,1;" },                     // 1
        THE_LINE,                                     // 3
        { 514, 1, "514,2,1,1,3,0;" },                 // 5
        { 514, 2, "514,3,1,1,1,,1,0;" },              // 7
        { 186, 0, "186,5,1,0;" },                     // 9
        { 186, 0, "186,1,1,2,7,0,5,;" },              // 11: the outer pointer names a face
        { 186, 0, "186;" },                           // 13
    });
    ASSERT_EQ (aModel->Size(), 7u);
    const vi::IGESSchema_Shell& aShell = As<vi::IGESSchema_Shell> (aModel, 5);
    ASSERT_EQ (aShell.faces.size(), 2u);
    EXPECT_EQ (Number (aModel, aShell.faces[0].get()), 1u);
    // The second face pointer names a line. Its flag 0 is still stored at index 1.
    EXPECT_FALSE (aShell.faces[1]);
    EXPECT_EQ (aShell.orientationFlags, (vi::IGESSchema_Vector<int32_t> { 1, 0 }));
    // "1,1,1,,1,0" is the pairs (1, 1), (1, empty) and (1, 0). The empty flag takes the 1 of the
    // flag before it, not the face number that stands right before it.
    EXPECT_EQ (As<vi::IGESSchema_Shell> (aModel, 7).orientationFlags, (vi::IGESSchema_Vector<int32_t> { 1, 1, 0 }));
    const vi::IGESSchema_ManifoldSolid& aSolid = As<vi::IGESSchema_ManifoldSolid> (aModel, 9);
    // The outer shell has index 0 and the voids follow, so a solid without voids has a list of
    // one.
    EXPECT_EQ (aSolid.shells.size(), 1u);
    EXPECT_EQ (aSolid.orientationFlags, (vi::IGESSchema_Vector<int32_t> { 1 }));
    const vi::IGESSchema_ManifoldSolid& aVoids = As<vi::IGESSchema_ManifoldSolid> (aModel, 11);
    // One outer shell and two voids. The outer pointer names a face and gives null, but its entry
    // must stay, or the first void would be taken for the outer shell.
    ASSERT_EQ (aVoids.shells.size(), 3u);
    EXPECT_FALSE (aVoids.shells[0]);
    EXPECT_EQ (Number (aModel, aVoids.shells[1].get()), 7u);
    // The empty second void flag repeats the first void flag, not the outer one.
    EXPECT_EQ (aVoids.orientationFlags, (vi::IGESSchema_Vector<int32_t> { 1, 0, 0 }));
    // A record without values gives no outer entry either, so index 0 must not be read without a
    // look at the size.
    EXPECT_TRUE (As<vi::IGESSchema_ManifoldSolid> (aModel, 13).shells.empty());
    EXPECT_TRUE (As<vi::IGESSchema_ManifoldSolid> (aModel, 13).orientationFlags.empty());
}

// With upper index K and degree M a curve has K + M + 2 knots, K + 1 weights and K + 1 control
// points. For entity 3, K = 3 and M = 3 give 8 knots and 4 of the others. A wrong count would
// shift the parameter range, the normal and the property pointers behind the lists.
TEST (IGESReader_EntityTest, BSplines)
{
    IGESTest::ModelPtr aModel = Read ({
        { 126, 0, "126;" },                                                                   // 1
        { 126, 3, "126,3,3,0,0,1,0,0.,0.,0.,0.,1.,1.,1.,1.,1.,,1.,1.,0.,0.,0.,1.,0.,0.,2.,0.,0.,3.,0.,0.,"
                  "0.,1.,0.,0.,1.,0,1,11;" },                                                   // 3
        { 126, 0, "126,-3,2,0,0,1,0,0.,0.,1.,1.,1.,5.,5.,5.;" },                              // 5: a signed K counts 0
        { 128, 0, "128,1,2,1,1,0,0,1,0,0,0.,0.,1.,1.,0.,0.,1.,1.,1.,1.,2.,3.,4.,5.,6.,"
                  "0.,0.,0.,1.,0.,0.,0.,1.,0.,1.,1.,0.,0.,2.,0.,1.,2.,0.,"
                  "0.,1.,2.,3.;" },                                                           // 7
        { 126, 0, "126,1,-5,0,0,1,0;" },                                                      // 9: negative degree
        THE_NAME,                                                                             // 11
    });
    ASSERT_EQ (aModel->Size(), 6u);
    const vi::IGESSchema_BSplineCurve& anEmpty = As<vi::IGESSchema_BSplineCurve> (aModel, 1);
    EXPECT_TRUE (anEmpty.knots.empty() && anEmpty.weights.empty() && anEmpty.controlPoints.empty());
    const vi::IGESSchema_BSplineCurve& aCurve = As<vi::IGESSchema_BSplineCurve> (aModel, 3);
    EXPECT_EQ (aCurve.formNumber, 3);
    EXPECT_EQ (aCurve.degree, 3);
    // 3 + 3 + 2 = 8.
    EXPECT_EQ (aCurve.knots.size(), 8u);
    EXPECT_EQ (aCurve.weights, (vi::IGESSchema_Vector<double> { 1.0, 1.0, 1.0, 1.0 })); // the empty one repeats
    ASSERT_EQ (aCurve.controlPoints.size(), 4u);
    EXPECT_EQ (aCurve.controlPoints[3][0], 3.0);
    EXPECT_EQ (aCurve.parameterRange, (std::array<double, 2> { { 0.0, 1.0 } }));
    EXPECT_EQ (aCurve.normal, (std::array<double, 3> { { 0.0, 0.0, 1.0 } }));
    // Were the three values of the normal skipped here, they would be taken for the counts of the
    // pointer groups and the name would be lost.
    EXPECT_EQ (Number (aModel, aCurve.nameProperty.get()), 11u);                // the normal is read for a non-planar curve
    const vi::IGESSchema_BSplineCurve& aSigned = As<vi::IGESSchema_BSplineCurve> (aModel, 5);
    // K = -3 counts as 0 and M is 2, so there are 0 + 2 + 2 = 4 knots, one weight and one control
    // point. The text holds just these: 0, 0, 1, 1, then 1, then the point 5, 5, 5.
    EXPECT_EQ (aSigned.knots.size(), 4u);                                        // M + 2
    EXPECT_EQ (aSigned.weights.size(), 1u);
    EXPECT_EQ (aSigned.controlPoints.size(), 1u);
    const vi::IGESSchema_BSplineSurface& aSurface = As<vi::IGESSchema_BSplineSurface> (aModel, 7);
    EXPECT_EQ (aSurface.upperIndexU, 0);
    // The upper indices are 1 and 2 and both degrees 1: 1 + 1 + 2 = 4 knots in U, 2 + 1 + 2 = 5 in
    // V, and 2 * 3 = 6 weights and control points.
    EXPECT_EQ (aSurface.knotsU.size(), 4u);
    EXPECT_EQ (aSurface.knotsV.size(), 5u);
    EXPECT_EQ (aSurface.weights, (vi::IGESSchema_Vector<double> { 1.0, 2.0, 3.0, 4.0, 5.0, 6.0 }));
    EXPECT_EQ (aSurface.controlPoints.size(), 6u);
    EXPECT_EQ (aSurface.uRange, (std::array<double, 2> { { 0.0, 1.0 } }));
    EXPECT_EQ (aSurface.vRange, (std::array<double, 2> { { 2.0, 3.0 } }));
    // A degree below -(K + 2) makes the knot count negative: no knot, no failure.
    const vi::IGESSchema_BSplineCurve& aNegative = As<vi::IGESSchema_BSplineCurve> (aModel, 9);
    // The degree is kept as read. With K = 1 the knot count is 1 - 5 + 2 = -2; turned into an
    // unsigned size it would be a huge allocation, so it has to end as no knots.
    EXPECT_EQ (aNegative.degree, -5);
    EXPECT_TRUE (aNegative.knots.empty());
}

// Lists whose parameters end before their counts are cut where the text
// ends, with a warning naming the entity: padding them with the last value
// read made curves that stand still over most of their knots.
TEST (IGESReader_EntityTest, ListsEndWhereTheParametersEnd)
{
    // The sizes are those left after cutting. In these texts K = 3 and M = 1, so a complete curve
    // has 3 + 1 + 2 = 6 knots, 4 weights and 4 control points.
    struct Case
    {
        std::string Parameters;
        size_t      Knots, Weights, Poles;
        const char* Warning; // empty: complete
    };
    // A control point counts when its three coordinates are there. The third text ends in
    // "0.,0.,0.,1.,0.", five numbers, which make one point; the two left over are dropped. The
    // last text ends within the weights, so there are 2 of them and no point.
    const std::vector<Case> aCases = {
        { "126,3,1,0,0,1,0,0.,0.,1.,2.,3.,3.,1.,1.,1.,1.,0.,0.,0.,1.,0.,0.,2.,0.,0.,3.,0.,0.,0.,3.;", 6, 4, 4, "" },
        { "126,3,1,0,0,1,0,0.,0.,1.,2.,3.,3.,1.,1.,1.,1.,0.,0.,0.,1.,0.,0.;", 6, 4, 2, "after 2 of the 4 values" },
        { "126,3,1,0,0,1,0,0.,0.,1.,2.,3.,3.,1.,1.,1.,1.,0.,0.,0.,1.,0.;", 6, 4, 1, "after 1 of the 4 values" },
        { "126,3,1,0,0,1,0,0.,0.,1.,2.,3.,3.,1.,1.;", 6, 2, 0, "after 2 of the 4 values" },
    };
    for (const Case& aCase : aCases) {
        SCOPED_TRACE (aCase.Parameters);
        // The warning must come once in both modes, with the same lists.
        for (bool isConcurrent : { false, true }) {
            // A new capture for each run, so that a count of 1 refers to this parse alone.
            IGESTest::LogCapture     aLog;
            const IGESTest::ModelPtr aModel = Read ({ { 126, 0, aCase.Parameters } }, isConcurrent);
            const vi::IGESSchema_BSplineCurve& aCurve = As<vi::IGESSchema_BSplineCurve> (aModel, 1);
            EXPECT_EQ (aCurve.knots.size(), aCase.Knots);
            EXPECT_EQ (aCurve.weights.size(), aCase.Weights);
            EXPECT_EQ (aCurve.controlPoints.size(), aCase.Poles);
            const std::string aWarning = std::string ("Entity #1 (type 126) could not be read completely: its parameters end ")
                                       + aCase.Warning;
            EXPECT_EQ (aLog.Count (aWarning), *aCase.Warning ? 1u : 0u) << aLog.Text();
            // The total is checked too, so a second message of other wording would fail the test.
            // In the last case both weights and control points are missing values, yet one
            // warning, about the weights, is expected.
            EXPECT_EQ (aLog.Lines(), *aCase.Warning ? 1u : 0u) << aLog.Text();
        }
    }
}

// The coefficients are consecutive numbers, so a value tells its own position in the text and a
// shift by one place shows at once.
TEST (IGESReader_EntityTest, ParametricSplines)
{
    // Type 3, continuity 1, dimension 3, two segments and the three break points 0, 1, 2.
    std::string aCurve = "112,3,1,3,2,0.,1.,2.";
    // A segment has 12 coefficients, four each for X, Y and Z, which makes 24 for two. The 12
    // terminate values follow. The numbers run from 1 to 36.
    for (int i = 0; i < 24 + 12; ++i) {
        aCurve += "," + std::to_string (i + 1) + ".";
    }
    // Two patches in U and three in V, so three and four break points.
    std::string aSurface = "114,3,1,2,3,0.,1.,2.,0.,1.,2.,3.";
    // The file has a group of 48 coefficients, 16 each for X, Y and Z, for (2 + 1) * (3 + 1) = 12
    // places, one more than the patches in each direction. Group g starts at the value 48 * (g -
    // 1).
    for (int i = 0; i < 12 * 48; ++i) {
        aSurface += "," + std::to_string (i) + ".";
    }
    // No patch in U and two in V: one U break point, three V break points and (0 + 1) * (2 + 1) =
    // 3 groups.
    std::string aNoRowsText = "114,1,1,0,2,0.,0.,1.,2.";
    for (int i = 0; i < 3 * 48; ++i) {
        aNoRowsText += ",1.";
    }
    IGESTest::ModelPtr aModel = Read ({
        { 112, 0, aCurve + ";" },                            // 1
        { 112, 0, "112,7,1,2,,0.,1.,2.,3.,4.,5.,6.,7.,8.,9.,10.,11.,12.;" }, // 3
        { 114, 0, aSurface + ";" },                          // 5
        { 114, 0, aNoRowsText + ";" },                         // 7
    });
    ASSERT_EQ (aModel->Size(), 4u);
    const vi::IGESSchema_SplineCurve& aSpline = As<vi::IGESSchema_SplineCurve> (aModel, 1);
    EXPECT_EQ (aSpline.breakPoints.size(), 3u);
    ASSERT_EQ (aSpline.xCoefficients.size(), 2u);
    EXPECT_EQ (aSpline.xCoefficients[0], (std::array<double, 4> { { 1.0, 2.0, 3.0, 4.0 } }));
    EXPECT_EQ (aSpline.yCoefficients[0][0], 5.0);
    EXPECT_EQ (aSpline.zCoefficients[0][0], 9.0);
    // The second segment starts after the 12 values of the first, at 13.
    EXPECT_EQ (aSpline.xCoefficients[1][0], 13.0);
    // 24 segment coefficients come first, so the terminate values run from 25 to 36.
    EXPECT_EQ (aSpline.terminateX[0], 25.0);
    EXPECT_EQ (aSpline.terminateZ[3], 36.0);
    const vi::IGESSchema_SplineCurve& anEmptyN = As<vi::IGESSchema_SplineCurve> (aModel, 3);
    EXPECT_EQ (anEmptyN.splineType, 7);
    // The empty segment count is 0 and does not repeat the dimension 2 before it. One break point
    // is read even without segments.
    EXPECT_EQ (anEmptyN.breakPoints.size(), 1u);
    EXPECT_TRUE (anEmptyN.xCoefficients.empty());
    EXPECT_EQ (anEmptyN.terminateX[0], 1.0);  // the terminate values follow the one break point
    const vi::IGESSchema_SplineSurface& aPatches = As<vi::IGESSchema_SplineSurface> (aModel, 5);
    ASSERT_EQ (aPatches.xCoefficients.size(), 2u);
    ASSERT_EQ (aPatches.xCoefficients[0].size(), 3u);
    EXPECT_EQ (aPatches.xCoefficients[0][0][0], 0.0);    // group 1
    EXPECT_EQ (aPatches.yCoefficients[0][0][0], 16.0);
    EXPECT_EQ (aPatches.xCoefficients[0][2][0], 96.0);   // group 3
    // The patches [0][0] to [0][2] are groups 1 to 3. Group 4 is read past but not stored, so
    // [1][0] is group 5 and begins at 4 * 48 = 192.
    EXPECT_EQ (aPatches.xCoefficients[1][0][0], 192.0);  // group 5: group 4 closes the row
    // Patch [1][2] is group 7 and begins at 6 * 48 = 288; Z starts 32 further on, and its last
    // coefficient is 288 + 32 + 15 = 335.
    EXPECT_EQ (aPatches.zCoefficients[1][2][15], 335.0);
    const vi::IGESSchema_SplineSurface& aNoRows = As<vi::IGESSchema_SplineSurface> (aModel, 7);
    EXPECT_EQ (aNoRows.uBreakPoints.size(), 1u);
    EXPECT_EQ (aNoRows.vBreakPoints.size(), 3u);
    // The text has three groups, but with no patch in U they are closing groups, so no row of
    // patches is made.
    EXPECT_TRUE (aNoRows.xCoefficients.empty());
}

// Checks pointers between curves, surfaces and boundaries, with the file order surface, parameter
// curve, model curve for a 142. In "3,3,5,1,1" these are 3, 5 and 1, between the creation flag 3
// and the preferred representation 1.
TEST (IGESReader_EntityTest, CurvesOnSurfacesAndBoundaries)
{
    IGESTest::ModelPtr aModel = Read ({
        THE_LINE,                                                    // 1
        { 128, 0, "128;" },                                          // 3
        THE_LINE,                                                    // 5
        { 142, 0, "142,3,3,5,1,1;" },                                // 7
        { 142, 0, "142,+2,-5,+5,5.0,;" },                            // 9
        { 141, 0, "141,1,2,3,2,1,1,0,5,,2,1,5;" },                   // 11
        { 141, 0, "141,0,0,3,0,0,1,7;" },                            // 13
        { 143, 0, "143,1,3,3,11,1,13;" },                            // 15
        { 144, 0, "144,3,0,0,0;" },                                  // 17
        { 144, 0, "144,3,1,2,7,9,7;" },                              // 19
        { 144, 0, "144,3,1,0,11;" },                                 // 21
    });
    ASSERT_EQ (aModel->Size(), 11u);
    const vi::IGESSchema_CurveOnSurface& aCurve = As<vi::IGESSchema_CurveOnSurface> (aModel, 7);
    EXPECT_EQ (aCurve.creationFlag, 3);
    EXPECT_EQ (Number (aModel, aCurve.surface.get()), 3u);
    EXPECT_EQ (Number (aModel, aCurve.parameterCurve.get()), 5u);
    EXPECT_EQ (Number (aModel, aCurve.modelCurve.get()), 1u);
    EXPECT_EQ (aCurve.preferredRepresentation, 1);
    const vi::IGESSchema_CurveOnSurface& aSigned = As<vi::IGESSchema_CurveOnSurface> (aModel, 9);
    EXPECT_EQ (aSigned.creationFlag, 2);
    // A minus sign makes the pointer name nothing; it is not read as its absolute value.
    EXPECT_FALSE (aSigned.surface);                              // -5
    EXPECT_EQ (Number (aModel, aSigned.parameterCurve.get()), 5u); // +5, an integer with its sign
    // A pointer written as a real number is accepted when it is read as 5.0.
    EXPECT_EQ (Number (aModel, aSigned.modelCurve.get()), 5u);   // 5.0
    EXPECT_EQ (aSigned.preferredRepresentation, 0);
    const vi::IGESSchema_Boundary& aBoundary = As<vi::IGESSchema_Boundary> (aModel, 11);
    // After type, representation and surface the text goes on "2,1,1,0,5,,2,1,5": two curves, the
    // first (1, sense 1, no parameter curves), the second (5, empty sense, two parameter curves 1
    // and 5).
    ASSERT_EQ (aBoundary.curves.size(), 2u);
    // Here an empty value does not repeat the one before it, unlike the orientation flags of
    // shells.
    EXPECT_EQ (aBoundary.senses, (vi::IGESSchema_Vector<int32_t> { 1, 0 }));  // an empty sense is 0
    EXPECT_TRUE (aBoundary.parameterCurves[0].empty());
    EXPECT_EQ (aBoundary.parameterCurves[1].size(), 2u);
    EXPECT_TRUE (As<vi::IGESSchema_Boundary> (aModel, 13).curves.empty());
    // After the curve count of 0 come 0 back pointers and one property, 7. That is a curve on a
    // surface, so it is left out of the properties.
    EXPECT_TRUE (aModel->Find (13)->properties.empty());  // the pointer after N names no property
    const vi::IGESSchema_BoundedSurface& aBounded = As<vi::IGESSchema_BoundedSurface> (aModel, 15);
    // Null entries keep their place here too, so the third boundary is still at index 2.
    ASSERT_EQ (aBounded.boundaries.size(), 3u);
    EXPECT_EQ (Number (aModel, aBounded.boundaries[0].get()), 11u);
    EXPECT_FALSE (aBounded.boundaries[1]);                        // a line is no boundary
    EXPECT_EQ (Number (aModel, aBounded.boundaries[2].get()), 13u);
    // The outer boundary has index 0 and is there even when its pointer is 0; the list has one
    // entry more than the inner count.
    ASSERT_EQ (As<vi::IGESSchema_TrimmedSurface> (aModel, 17).boundaries.size(), 1u);
    EXPECT_FALSE (As<vi::IGESSchema_TrimmedSurface> (aModel, 17).boundaries[0]);
    const vi::IGESSchema_TrimmedSurface& aTrimmed = As<vi::IGESSchema_TrimmedSurface> (aModel, 19);
    // "3,1,2,7,9,7" is surface 3, outer flag 1, two inner boundaries, the outer 7 and the inner 9
    // and 7. The repeated 7 is kept.
    ASSERT_EQ (aTrimmed.boundaries.size(), 3u);
    EXPECT_EQ (Number (aModel, aTrimmed.boundaries[1].get()), 9u);
    EXPECT_FALSE (As<vi::IGESSchema_TrimmedSurface> (aModel, 21).boundaries[0]); // a boundary is no curve on surface
}

// The first parameter tells how the values are grouped: 1 is pairs with a common Z in front, 3 is
// points with a vector each. The form number does not decide this.
TEST (IGESReader_EntityTest, CopiousData)
{
    IGESTest::ModelPtr aModel = Read ({
        { 106, 63, "106,1,2,,1.,2.,3.,4.;" },                                // 1
        { 106, 3, "106,3,2,1.,2.,3.,0.,0.,1.,4.,5.,6.,1.,0.,0.;" },          // 3
        { 106, 2, "106,1,1,9.,1.,2.;" },                                     // 5
        { 106, 11, "106,7,2,0,1,1;" },                                       // 7
    });
    ASSERT_EQ (aModel->Size(), 3u + 1u);
    const vi::IGESSchema_CopiousData& aPairs = As<vi::IGESSchema_CopiousData> (aModel, 1);
    ASSERT_TRUE (aPairs.commonZ);
    // The empty Z is 0 and does not repeat the count 2 before it. It must still use up its place,
    // or 1. would become the Z.
    EXPECT_EQ (*aPairs.commonZ, 0.0);
    EXPECT_EQ (aPairs.coordinates.size(), 4u);
    const vi::IGESSchema_CopiousData& aSextuples = As<vi::IGESSchema_CopiousData> (aModel, 3);
    EXPECT_FALSE (aSextuples.commonZ);
    // In the file a point and its vector alternate, six numbers at a time. They are split into two
    // lists of equal length, so entry i of one belongs to entry i of the other.
    EXPECT_EQ (aSextuples.coordinates, (vi::IGESSchema_Vector<double> { 1.0, 2.0, 3.0, 4.0, 5.0, 6.0 }));
    EXPECT_EQ (aSextuples.vectors, (vi::IGESSchema_Vector<double> { 0.0, 0.0, 1.0, 1.0, 0.0, 0.0 })); // kept for writing
    const vi::IGESSchema_CopiousData& aForm2 = As<vi::IGESSchema_CopiousData> (aModel, 5);
    // The form is 2 but the first parameter is 1, so the text is read as one pair with Z = 9. The
    // form is still kept as it was.
    EXPECT_EQ (aForm2.formNumber, 2);
    EXPECT_EQ (*aForm2.commonZ, 9.0);
    EXPECT_EQ (aForm2.coordinates.size(), 2u);
    const vi::IGESSchema_CopiousData& anOther = As<vi::IGESSchema_CopiousData> (aModel, 7);
    // A first parameter of 7 names no known grouping: the entity stays in the model without
    // coordinates.
    EXPECT_TRUE (anOther.coordinates.empty());
    EXPECT_EQ (Number (aModel, anOther.nameProperty.get()), 0u);
}

// The rows pair valid pointers with ones to the wrong class, and vary the form where it decides
// which parameters exist.
TEST (IGESReader_EntityTest, PointsLinesAndSurfaces)
{
    IGESTest::ModelPtr aModel = Read ({
        THE_LINE,                                                            // 1
        { 116, 0, "116,1.,2.,3.,1;" },                                       // 3: the symbol names a line
        { 308, 0, "308,0,1HS,0;" },                                          // 5
        { 116, 0, "116,1.,2.,3.,5;" },                                       // 7
        { 123, 0, "123,0.,0.,1.;" },                                         // 9
        { 192, 0, "192,3,9,2.5,9;" },                                        // 11: a fourth value is no direction
        { 196, 1, "196,3,4.,9,9;" },                                         // 13
        { 194, 1, "194,9,3,1.,30.,0;" },                                     // 15
        { 108, 0, "108,0.,0.,1.,5.,1,1.,2.,3.,4.;" },                        // 17
        { 120, 0, "120,21,1,0.,3.14;" },                                     // 19
        { 100, 0, "100,0.,0.,0.,1.,0.,1.,0.;" },                             // 21
        { 122, 0, "122,1,4.,5.,6.;" },                                       // 23
        { 130, 0, "130,1,1,0,0,0,2.5,0.,0.,0.,0.,0.,1.,0.,1.;" },            // 25
        { 118, 1, "118,1,99,5,1;" },                                         // 27
        { 140, 0, "140,0.,0.,1.,2.,1;" },                                    // 29
        { 110, 2, "110,1.,2.,3.,4.,5.,6.;" },                                // 31
    });
    ASSERT_EQ (aModel->Size(), 16u);
    EXPECT_FALSE (As<vi::IGESSchema_Point> (aModel, 3).displaySymbol);
    EXPECT_EQ (Number (aModel, As<vi::IGESSchema_Point> (aModel, 7).displaySymbol.get()), 5u);
    const vi::IGESSchema_CylindricalSurface& aCylinder = As<vi::IGESSchema_CylindricalSurface> (aModel, 11);
    EXPECT_EQ (Number (aModel, aCylinder.location.get()), 3u);
    EXPECT_EQ (aCylinder.radius, 2.5);
    // Form 0 has no reference direction, so the last 9 is not used as one, although it names a
    // direction. The sphere in form 1 does take it.
    EXPECT_FALSE (aCylinder.referenceDirection);
    EXPECT_TRUE (aCylinder.properties.empty());
    const vi::IGESSchema_SphericalSurface& aSphere = As<vi::IGESSchema_SphericalSurface> (aModel, 13);
    EXPECT_EQ (aSphere.radius, 4.0);
    EXPECT_EQ (Number (aModel, aSphere.axis.get()), 9u);
    EXPECT_EQ (Number (aModel, aSphere.referenceDirection.get()), 9u);
    const vi::IGESSchema_ConicalSurface& aCone = As<vi::IGESSchema_ConicalSurface> (aModel, 15);
    // Location and axis are swapped in the text "9,3": the class check turns both into null, and
    // the radius and angle after them are still read in place.
    EXPECT_FALSE (aCone.location);                                     // a direction is no point
    EXPECT_FALSE (aCone.axis);                                         // a point is no direction
    EXPECT_EQ (aCone.semiAngle, 30.0);
    EXPECT_FALSE (aCone.referenceDirection);
    const vi::IGESSchema_Plane& aPlane = As<vi::IGESSchema_Plane> (aModel, 17);
    EXPECT_EQ (aPlane.coefficients[3], 5.0);
    // The text after the four coefficients is "1,1.,2.,3.,4.": the curve, the position of the
    // symbol and its size.
    EXPECT_EQ (Number (aModel, aPlane.boundingCurve.get()), 1u);         // kept in form 0 too
    EXPECT_TRUE (aPlane.properties.empty());                          // the symbol values are dropped, not pointers
    EXPECT_FALSE (As<vi::IGESSchema_SurfaceOfRevolution> (aModel, 19).axisLine); // an arc is no line
    // The generatrix is resolved although the axis before it is null; one bad pointer does not
    // spoil the others.
    EXPECT_EQ (Number (aModel, As<vi::IGESSchema_SurfaceOfRevolution> (aModel, 19).generatrix.get()), 1u);
    EXPECT_EQ (As<vi::IGESSchema_TabulatedCylinder> (aModel, 23).terminatePoint, (std::array<double, 3> { { 4.0, 5.0, 6.0 } }));
    const vi::IGESSchema_OffsetCurve& anOffset = As<vi::IGESSchema_OffsetCurve> (aModel, 25);
    EXPECT_EQ (Number (aModel, anOffset.baseCurve.get()), 1u);
    EXPECT_EQ (anOffset.distanceFlag, 1);
    // The distances are not neighbours in the file. "2.5,0.,0.,0." is the first distance, its
    // position, the second distance and its position, so places one and three are kept.
    EXPECT_EQ (anOffset.distances, (std::array<double, 2> { { 2.5, 0.0 } }));
    EXPECT_EQ (anOffset.planeNormal, (std::array<double, 3> { { 0.0, 0.0, 1.0 } }));
    EXPECT_EQ (anOffset.parameterRange, (std::array<double, 2> { { 0.0, 1.0 } }));
    const vi::IGESSchema_RuledSurface& aRuled = As<vi::IGESSchema_RuledSurface> (aModel, 27);
    EXPECT_FALSE (aRuled.secondCurve);
    // The flag is kept as read, not reduced to 0 or 1.
    EXPECT_EQ (aRuled.directionFlag, 5);
    // The base pointer is the fifth value, after the three of the direction and the distance. The
    // line it names is accepted.
    EXPECT_EQ (Number (aModel, As<vi::IGESSchema_OffsetSurface> (aModel, 29).baseSurface.get()), 1u);
    // Form 2 of a line has a reader, and the form number is kept so that it can be told from the
    // bounded segment of form 0.
    EXPECT_EQ (aModel->Find (31)->formNumber, 2);
}

} // namespace

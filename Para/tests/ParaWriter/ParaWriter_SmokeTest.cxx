/*
 * Writes a box as XT text, parses it back and counts its nodes: each of the 12 edges borders two
 * faces, which gives 24 halfedges.
 */
#include <ParaWriterTest.hxx>

#include <ParaSchema_AllTypes.hxx>

#include <BRepPrimAPI_MakeBox.hxx>

using namespace ParaWriterTest;

TEST (ParaWriter_Smoke, Box)
{
    const std::string aText = Write (ModelOf (BRepPrimAPI_MakeBox (10., 20., 30.).Shape()), false);
    ASSERT_FALSE (aText.empty());
    const std::shared_ptr<vi::ParaBase_Model> aModel = Parse (aText);
    ASSERT_TRUE (aModel);
    EXPECT_EQ (6, Count<vi::FACE> (*aModel));
    EXPECT_EQ (12, Count<vi::EDGE> (*aModel));
    EXPECT_EQ (8, Count<vi::VERTEX> (*aModel));
    EXPECT_EQ (24, Count<vi::HALFEDGE> (*aModel));
}

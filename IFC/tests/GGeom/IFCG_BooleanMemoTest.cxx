// The memo of a file's booleans: keys that tell operands apart to the last
// bit and by their place, and results handed out as copies of their own
// that later changes to the result first made leave as they were.

#include <IFCG_BooleanMemo.hxx>

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <BinTools.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <gp_Trsf.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

using namespace velto::internal;

namespace IFCG_BooleanMemoTestLocal {

std::string Bytes (const TopoDS_Shape& theShape)
{
    std::ostringstream aStream;
    BinTools::Write (theShape, aStream, true, true, BinTools_FormatVersion_CURRENT);
    return aStream.str();
}

TopoDS_Shape Moved (const TopoDS_Shape& theShape, double theDx)
{
    gp_Trsf aTrsf;
    aTrsf.SetTranslation (gp_Vec (theDx, 0., 0.));
    return theShape.Moved (TopLoc_Location (aTrsf));
}

} // namespace IFCG_BooleanMemoTestLocal

using namespace IFCG_BooleanMemoTestLocal;

// Operands equal to the last bit share a key, made again from new shapes;
// a tool a hair longer, moved, turned inside out, or another operation does
// not.
TEST (IFCG_BooleanMemoTest, KeysTellOperandsApart)
{
    const TopoDS_Shape aBody = BRepPrimAPI_MakeBox (100., 60., 40.).Shape();
    const TopoDS_Shape aTool = BRepPrimAPI_MakeBox (gp_Pnt (20., -10., 30.), 10., 80., 20.).Shape();
    const std::string  aKey = IFCG_BooleanMemo::Key (2, aBody, aTool);
    ASSERT_FALSE (aKey.empty());
    EXPECT_EQ (IFCG_BooleanMemo::Key (2, BRepPrimAPI_MakeBox (100., 60., 40.).Shape(),
                                      BRepPrimAPI_MakeBox (gp_Pnt (20., -10., 30.), 10., 80., 20.).Shape()),
               aKey);
    const struct
    {
        const char*  Name;
        int          Operator;
        TopoDS_Shape First;
        TopoDS_Shape Second;
    } aCases[] = {
        { "a tool longer by the last bit", 2, aBody, BRepPrimAPI_MakeBox (gp_Pnt (20., -10., 30.), 10., std::nextafter (80., 100.), 20.).Shape() },
        { "a tool moved", 2, aBody, Moved (aTool, 1e-9) },
        { "a body moved", 2, Moved (aBody, 500.), aTool },
        { "a tool inside out", 2, aBody, aTool.Reversed() },
        { "the operands swapped", 2, aTool, aBody },
        { "another operation", 1, aBody, aTool },
    };
    for (const auto& aCase : aCases) {
        EXPECT_NE (IFCG_BooleanMemo::Key (aCase.Operator, aCase.First, aCase.Second), aKey) << aCase.Name;
    }
}

// A stored result comes back as its bytes were when stored, in shapes of
// its own each time: a tolerance the first result's caller widens and a
// mesh it adds after stay its own. A failed operation is found as failed.
TEST (IFCG_BooleanMemoTest, FoundResultsAreCopiesAsStored)
{
    const TopoDS_Shape aBody = BRepPrimAPI_MakeBox (100., 60., 40.).Shape();
    const TopoDS_Shape aTool = BRepPrimAPI_MakeBox (gp_Pnt (20., -10., 30.), 10., 80., 20.).Shape();
    const TopoDS_Shape aCut = BRepAlgoAPI_Cut (aBody, aTool).Shape();
    ASSERT_FALSE (aCut.IsNull());
    const std::string aStoredBytes = Bytes (aCut);
    IFCG_BooleanMemo  aMemo;
    const std::string aKey = IFCG_BooleanMemo::Key (2, aBody, aTool);
    bool              isDone = false;
    TopoDS_Shape      aFound;
    EXPECT_FALSE (aMemo.Find (aKey, isDone, aFound));
    aMemo.Store (aKey, true, aCut);

    TopExp_Explorer aVertex (aCut, TopAbs_VERTEX);
    ASSERT_TRUE (aVertex.More());
    BRep_Builder().UpdateVertex (TopoDS::Vertex (aVertex.Current()), 0.5);
    BRepMesh_IncrementalMesh (aCut, 1.);
    ASSERT_NE (Bytes (aCut), aStoredBytes);

    ASSERT_TRUE (aMemo.Find (aKey, isDone, aFound));
    EXPECT_TRUE (isDone);
    EXPECT_EQ (Bytes (aFound), aStoredBytes);
    EXPECT_NE (aFound.TShape(), aCut.TShape());
    TopoDS_Shape anOther;
    ASSERT_TRUE (aMemo.Find (aKey, isDone, anOther));
    EXPECT_EQ (Bytes (anOther), aStoredBytes);
    TopTools_IndexedMapOfShape aFaces, anOtherFaces;
    TopExp::MapShapes (aFound, TopAbs_FACE, aFaces);
    TopExp::MapShapes (anOther, TopAbs_FACE, anOtherFaces);
    ASSERT_EQ (aFaces.Extent(), anOtherFaces.Extent());
    for (int i = 1; i <= aFaces.Extent(); ++i) {
        EXPECT_NE (aFaces (i).TShape(), anOtherFaces (i).TShape()) << "face " << i;
    }

    const std::string aFailedKey = IFCG_BooleanMemo::Key (2, aTool, aBody);
    aMemo.Store (aFailedKey, false, TopoDS_Shape());
    isDone = true;
    ASSERT_TRUE (aMemo.Find (aFailedKey, isDone, aFound));
    EXPECT_FALSE (isDone);
    EXPECT_TRUE (aFound.IsNull());
}

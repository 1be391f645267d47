#ifndef _ModelCheck_TestShapes_HeaderFile
#define _ModelCheck_TestShapes_HeaderFile

// Broken shapes the model-check tests share.

#include <BRepPrimAPI_MakeBox.hxx>
#include <BRep_Builder.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>

namespace ModelCheckTest {

//! A solid of a box's shell without its last face: not closed.
inline TopoDS_Solid OpenSolid (const gp_Pnt& theCorner = gp_Pnt(), double theX = 10., double theY = 20., double theZ = 30.)
{
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (theCorner, theX, theY, theZ).Shape();
    BRep_Builder       aBuilder;
    TopoDS_Shell       aShell;
    aBuilder.MakeShell (aShell);
    int aCount = 0;
    for (TopExp_Explorer anIt (aBox, TopAbs_FACE); anIt.More(); anIt.Next()) {
        if (++aCount < 6) {
            aBuilder.Add (aShell, anIt.Current());
        }
    }
    TopoDS_Solid aSolid;
    aBuilder.MakeSolid (aSolid);
    aBuilder.Add (aSolid, aShell);
    return aSolid;
}

} // namespace ModelCheckTest

#endif

/*
 * Compares the bounding-box diagonal of wires and edges with a minimal size. Both DoPerform
 * overloads settle the size to ask for and leave the measuring to one helper, which returns either
 * a size problem or the no-problem answer passed in.
 */
#include <ModelCheck_SizeTool.hxx>

#include <ModelCheck_SizeProblem.hxx>
#include <ModelCheck_ToolVisitor.hxx>

#include <BRepBndLib.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <TopExp.hxx>

#include <cmath>

namespace velto {
namespace internal {

namespace {

ModelCheck_BaseTool::ProblemPtr ModelCheck_SizeTool_Test (const TopoDS_Shape& theShape, double theSize,
                                                          const ModelCheck_BaseTool::ProblemPtr& theNone)
{
    // Written as a negation so that a NaN size also turns the test off.
    if (!(theSize > 0.)) {
        return theNone;
    }
    Bnd_Box aBox;
    // With false the box is built from the geometry, not from a triangulation that may be present.
    BRepBndLib::Add (theShape, aBox, false);
    // The box's own bounds already hold its gap (the shapes' tolerances).
    const double aSquare = aBox.IsVoid() ? 0. : aBox.SquareExtent();
    // Squares are compared, and the root is taken just for the report. A 3 x 4 x 0 box gives 25:
    // size 6 fails (36 > 25) with actual size 5, while size 5 passes.
    if (theSize * theSize > aSquare) {
        return std::make_shared<ModelCheck_SizeProblem> (theSize, std::sqrt (aSquare));
    }
    return theNone;
}

} // namespace

void ModelCheck_SizeTool::Accept (const ModelCheck_ToolVisitor& theVisitor) const
{
    theVisitor.Visit (*this);
}

ModelCheck_BaseTool::ProblemPtr ModelCheck_SizeTool::DoPerform (const TopoDS_Wire& theWire) const
{
    return ModelCheck_SizeTool_Test (theWire, myWireDiagonal, NoProblem());
}

ModelCheck_BaseTool::ProblemPtr ModelCheck_SizeTool::DoPerform (const TopoDS_Edge& theEdge) const
{
    // A degenerated edge collapses to a point in space, so its small extent is no defect.
    if (BRep_Tool::Degenerated (theEdge)) {
        return NoProblem();
    }
    double aSize = myEdgeDiagonal;
    if (!(aSize > 0.)) {
        TopoDS_Vertex aFirst, aLast;
        TopExp::Vertices (theEdge, aFirst, aLast, false);
        // Tolerances 0.01 and 0.02 ask for 0.06. A closed edge counts its one vertex twice, and an
        // edge without vertices gets 0, which turns the test off.
        aSize = 2. * (aFirst.IsNull() ? 0. : BRep_Tool::Tolerance (aFirst)) + 2. * (aLast.IsNull() ? 0. : BRep_Tool::Tolerance (aLast));
    }
    return ModelCheck_SizeTool_Test (theEdge, aSize, NoProblem());
}

} // namespace internal
} // namespace velto

#ifndef _ModelCheck_SizeTool_HeaderFile
#define _ModelCheck_SizeTool_HeaderFile

#include <ModelCheck_BaseTool.hxx>

namespace velto {
namespace internal {

//! Wires and edges whose bounding-box diagonal (tolerance gaps included) is
//! below a minimal size. A wire size not above 0 checks no wire; an edge
//! size not above 0 asks twice the sum of the edge's vertex tolerances.
class VELTO_EXPORT ModelCheck_SizeTool : public ModelCheck_BaseTool
{
public:
    ModelCheck_SizeTool (double theWireDiagonal, double theEdgeDiagonal)
        : myWireDiagonal (theWireDiagonal), myEdgeDiagonal (theEdgeDiagonal)
    {}

    double WireBBoxDiagLength() const { return myWireDiagonal; }
    double EdgeBBoxDiagLength() const { return myEdgeDiagonal; }

    void Accept (const ModelCheck_ToolVisitor& theVisitor) const override;

protected:
    using ModelCheck_BaseTool::DoPerform;

    ProblemPtr DoPerform (const TopoDS_Wire& theWire) const override;
    ProblemPtr DoPerform (const TopoDS_Edge& theEdge) const override;

private:
    double myWireDiagonal;
    double myEdgeDiagonal;
};

} // namespace internal
} // namespace velto

#endif

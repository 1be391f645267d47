/*
 * Turns the findings of a B-rep check into XML, one Visit overload per kind of problem.
 * Single-valued problems get one "details" child under the problem element, while problems with
 * several places get one "segment" or "point" child for each place, so an empty list adds nothing.
 * Child makes and attaches these elements, and the values then go in through
 * ModelData_XmlFormatHelper and ModelCheck_XmlReportText. Shapes are never written themselves: the
 * checker's FindID turns each into a number, so this must be the checker that the rest of the
 * report takes its ids from.
 */
#include <ModelCheck_XmlReportProblemVisitor.hxx>

#include <ModelCheck_ContinuityProblem.hxx>
#include <ModelCheck_IntersectionProblem.hxx>
#include <ModelCheck_OverlapProblem.hxx>
#include <ModelCheck_SizeProblem.hxx>
#include <ModelCheck_StringMaker.hxx>
#include <ModelCheck_ToleranceProblem.hxx>
#include <ModelCheck_TopologyProblem.hxx>
#include <ModelCheck_XmlReportText.hxx>

#include <TopExp_Explorer.hxx>
#include <TopoDS_Iterator.hxx>

#include <vector>

namespace velto {
namespace internal {

namespace {
typedef ModelData_XmlFormatHelper ModelCheck_XmlReportProblemVisitor_X;
typedef ModelCheck_XmlReportText  ModelCheck_XmlReportProblemVisitor_T;
} // namespace

// Creates the element through the document, because an LDOM node belongs to the document that made
// it, and appends it at once. The returned LDOM_Element refers to the node already in the tree, so
// attributes that callers set later still reach the report.
LDOM_Element ModelCheck_XmlReportProblemVisitor::Child (const char* theName) const
{
    LDOM_Element aChild = myDocument.createElement (ModelCheck_XmlReportProblemVisitor_T::Word (theName));
    myElement.appendChild (aChild);
    return aChild;
}

void ModelCheck_XmlReportProblemVisitor::Visit (const ModelCheck_ContinuityProblem& theProblem) const
{
    LDOM_Element aDetails = Child ("details");
    ModelCheck_XmlReportProblemVisitor_X::PasteTo (aDetails, ModelCheck_XmlReportProblemVisitor_T::Word ("continuity"),
                                                   ModelCheck_StringMaker::Continuity (theProblem.Continuity()));
    ModelCheck_XmlReportProblemVisitor_X::PasteTo (aDetails, ModelCheck_XmlReportProblemVisitor_T::Word ("source"),
                                                   ModelCheck_StringMaker::Geometry (theProblem.Source(), true));
}

// Writes one "segment" for each deviating stretch of the edge. The face and the stored tolerance
// belong to the whole problem and are repeated on each segment, so a reader can take a segment
// alone. The required tolerance differs by segment, being the distance measured there.
void ModelCheck_XmlReportProblemVisitor::Visit (const ModelCheck_EdgeToleranceProblem& theProblem) const
{
    // Looked up once before the loop, since the face is the same for all segments. The cast gives
    // PasteTo the same argument type on every platform, as size_t is not unsigned long everywhere,
    // for example on 64-bit Windows.
    const unsigned long aFace = static_cast<unsigned long> (myChecker.FindID (theProblem.Face()));
    for (const ModelCheck_DeviationSegment& aSegment : theProblem.Segments()) {
        LDOM_Element aChild = Child ("segment");
        ModelCheck_XmlReportProblemVisitor_X::PasteTo (aChild, ModelCheck_XmlReportProblemVisitor_T::Word ("face-id"), aFace);
        // The first parameter range of a segment lies on the 3D curve and the second on the
        // pcurve; swapping them would still compile, as both are pairs of numbers.
        ModelCheck_XmlReportProblemVisitor_T::SetRange (aChild, "curve-params", aSegment.Curve1Params().first, aSegment.Curve1Params().second);
        ModelCheck_XmlReportProblemVisitor_T::SetRange (aChild, "pcurve-params", aSegment.Curve2Params().first, aSegment.Curve2Params().second);
        ModelCheck_XmlReportProblemVisitor_X::PasteTo (aChild, ModelCheck_XmlReportProblemVisitor_T::Word ("stored-toler"), theProblem.StoredTolerance());
        ModelCheck_XmlReportProblemVisitor_X::PasteTo (aChild, ModelCheck_XmlReportProblemVisitor_T::Word ("req-toler"), aSegment.Distance());
    }
}

// Each point becomes its own "point" element, in the order the problem holds them. The view as
// gp_Pnt gives access to XYZ, which is pasted as a single "coord" value.
void ModelCheck_XmlReportProblemVisitor::Visit (const ModelCheck_IntersectionProblem& theProblem) const
{
    for (const ModelData_Point& aPoint : theProblem.Points()) {
        LDOM_Element aChild = Child ("point");
        ModelCheck_XmlReportProblemVisitor_X::PasteTo (aChild, ModelCheck_XmlReportProblemVisitor_T::Word ("coord"),
                                                       static_cast<const gp_Pnt&> (aPoint).XYZ());
    }
}

// Here Curve1Params belongs to Edge1 and Curve2Params to Edge2, so the ids and ranges must keep
// the same pairing. "req-dist" is one limit for the whole problem, while "min-dist" is the
// distance of the single segment.
void ModelCheck_XmlReportProblemVisitor::Visit (const ModelCheck_OverlapProblem& theProblem) const
{
    const unsigned long anEdge1 = static_cast<unsigned long> (myChecker.FindID (theProblem.Edge1()));
    const unsigned long anEdge2 = static_cast<unsigned long> (myChecker.FindID (theProblem.Edge2()));
    for (const ModelCheck_DeviationSegment& aSegment : theProblem.Segments()) {
        LDOM_Element aChild = Child ("segment");
        ModelCheck_XmlReportProblemVisitor_X::PasteTo (aChild, ModelCheck_XmlReportProblemVisitor_T::Word ("edge1-id"), anEdge1);
        ModelCheck_XmlReportProblemVisitor_X::PasteTo (aChild, ModelCheck_XmlReportProblemVisitor_T::Word ("edge2-id"), anEdge2);
        ModelCheck_XmlReportProblemVisitor_T::SetRange (aChild, "edge1-params", aSegment.Curve1Params().first, aSegment.Curve1Params().second);
        ModelCheck_XmlReportProblemVisitor_T::SetRange (aChild, "edge2-params", aSegment.Curve2Params().first, aSegment.Curve2Params().second);
        ModelCheck_XmlReportProblemVisitor_X::PasteTo (aChild, ModelCheck_XmlReportProblemVisitor_T::Word ("req-dist"), theProblem.ReqDistance());
        ModelCheck_XmlReportProblemVisitor_X::PasteTo (aChild, ModelCheck_XmlReportProblemVisitor_T::Word ("min-dist"), aSegment.Distance());
    }
}

void ModelCheck_XmlReportProblemVisitor::Visit (const ModelCheck_SizeProblem& theProblem) const
{
    LDOM_Element aDetails = Child ("details");
    ModelCheck_XmlReportProblemVisitor_X::PasteTo (aDetails, ModelCheck_XmlReportProblemVisitor_T::Word ("req-size"), theProblem.ReqSize());
    ModelCheck_XmlReportProblemVisitor_X::PasteTo (aDetails, ModelCheck_XmlReportProblemVisitor_T::Word ("actual-size"), theProblem.ActualSize());
}

// The reason is written in every case. Shape ids follow just for the two reasons handled below;
// any other reason ends with the reason alone.
void ModelCheck_XmlReportProblemVisitor::Visit (const ModelCheck_TopologyProblem& theProblem) const
{
    LDOM_Element aDetails = Child ("details");
    ModelCheck_XmlReportProblemVisitor_X::PasteTo (aDetails, ModelCheck_XmlReportProblemVisitor_T::Word ("reason"),
                                                   ModelCheck_StringMaker::TopoReason (theProblem.Reason(), true));
    const TopoDS_Compound& aCompound = theProblem.Compound();
    // Exploring needs a shape, so a problem without a compound stops here, with its reason already
    // in the document.
    if (aCompound.IsNull()) {
        return;
    }
    if (theProblem.Reason() == ModelCheck_TopologyProblem::CodirectionalEdges) {
        std::vector<size_t> anIds;
        // The explorer goes down through all levels and does not filter repeats, so an edge
        // reached twice gives its id twice. Edges with ids 12 and 15 come out as "12 15".
        for (TopExp_Explorer anIt (aCompound, TopAbs_EDGE); anIt.More(); anIt.Next()) {
            anIds.push_back (myChecker.FindID (anIt.Current()));
        }
        ModelCheck_XmlReportProblemVisitor_T::SetIds (aDetails, "edge-ids", anIds);
    } else if (theProblem.Reason() == ModelCheck_TopologyProblem::RepeatingSubshape) {
        TopoDS_Iterator anIt (aCompound);
        // Only the first direct child of the compound is named, as "subshape-id" holds one id. An
        // empty compound leaves the attribute out.
        if (anIt.More()) {
            ModelCheck_XmlReportProblemVisitor_X::PasteTo (aDetails, ModelCheck_XmlReportProblemVisitor_T::Word ("subshape-id"),
                                                           static_cast<unsigned long> (myChecker.FindID (anIt.Value())));
        }
    }
}

// Needs no segments, unlike the edge case: a vertex has one stored and one required tolerance, so
// a single "details" element holds both.
void ModelCheck_XmlReportProblemVisitor::Visit (const ModelCheck_VertexToleranceProblem& theProblem) const
{
    LDOM_Element aDetails = Child ("details");
    ModelCheck_XmlReportProblemVisitor_X::PasteTo (aDetails, ModelCheck_XmlReportProblemVisitor_T::Word ("stored-toler"), theProblem.StoredTolerance());
    ModelCheck_XmlReportProblemVisitor_X::PasteTo (aDetails, ModelCheck_XmlReportProblemVisitor_T::Word ("req-toler"), theProblem.ReqTolerance());
}

} // namespace internal
} // namespace velto

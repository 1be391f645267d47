#include <ModelProjector_ProjectionGeneratorCollection.hxx>

#include <ModelProjector_SmoothEdgeClassifier.hxx>

#include <BRep_Tool.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <Geom_Surface.hxx>
#include <Precision.hxx>
#include <Standard_Failure.hxx>

namespace velto {
namespace internal {

void ModelProjector_ProjectionGeneratorCollection::UpdateOutlineProjection (size_t                                   theIndex,
                                                                            const opencascade::handle<Geom2d_Curve>& theCurve)
{
    mySrcOutlines[theIndex]->SetCurve2d (theCurve);
}

ModelProjector_Curve* ModelProjector_ProjectionGeneratorCollection::SourceItem (size_t theIndex) const
{
    if (theIndex < mySrcOutlines.size()) {
        return mySrcOutlines[theIndex].get();
    }
    theIndex -= mySrcOutlines.size();
    if (theIndex < mySrcEdges.size()) {
        return mySrcEdges[theIndex].get();
    }
    theIndex -= mySrcEdges.size();
    if (theIndex < mySrcSections.size()) {
        return mySrcSections[theIndex].get();
    }
    return nullptr;
}

ModelProjector_Curve* ModelProjector_ProjectionGeneratorCollection::ProjectedItem (size_t theIndex) const
{
    if (theIndex < myPrjOutlines.size()) {
        return myPrjOutlines[theIndex].get();
    }
    theIndex -= myPrjOutlines.size();
    if (theIndex < myPrjEdges.size()) {
        return myPrjEdges[theIndex].get();
    }
    theIndex -= myPrjEdges.size();
    if (theIndex < myPrjSections.size()) {
        return myPrjSections[theIndex].get();
    }
    return nullptr;
}

opencascade::handle<Geom_Curve> ModelProjector_ProjectionGeneratorCollection::Curve (size_t theIndex) const
{
    const ModelProjector_Curve* anItem = SourceItem (theIndex);
    return anItem ? anItem->Curve() : opencascade::handle<Geom_Curve>();
}

opencascade::handle<Geom2d_Curve> ModelProjector_ProjectionGeneratorCollection::Curve2d (size_t theIndex) const
{
    const ModelProjector_Curve* anItem = SourceItem (theIndex);
    return anItem ? anItem->Curve2d() : opencascade::handle<Geom2d_Curve>();
}

opencascade::handle<Geom_Curve> ModelProjector_ProjectionGeneratorCollection::OutlineCurve (size_t theIndex) const
{
    return mySrcOutlines[theIndex]->Curve();
}

void ModelProjector_ProjectionGeneratorCollection::DuplicateItem (size_t theIndex)
{
    if (theIndex < mySrcOutlines.size()) {
        myPrjOutlines.push_back (mySrcOutlines[theIndex]);
        return;
    }
    theIndex -= mySrcOutlines.size();
    if (theIndex < mySrcEdges.size()) {
        myPrjEdges.push_back (mySrcEdges[theIndex]);
        return;
    }
    theIndex -= mySrcEdges.size();
    if (theIndex < mySrcSections.size()) {
        myPrjSections.push_back (mySrcSections[theIndex]);
    }
}

//! The kernel's trimmed curve keeps a copy of its whole basis: a silhouette
//! spline of thousands of poles cut into a hundred pieces was held a hundred
//! times over (hundreds of MB on a coil part). The piece's own basis copy is
//! cut down to the piece's span in place; parameters, values and the curve
//! types stay as they were.
static void ModelProjector_ShrinkPieceBasis (const opencascade::handle<Geom2d_Curve>& thePiece)
{
    const opencascade::handle<Geom2d_TrimmedCurve> aTrimmed = opencascade::handle<Geom2d_TrimmedCurve>::DownCast (thePiece);
    if (aTrimmed.IsNull()) {
        return;
    }
    const opencascade::handle<Geom2d_BSplineCurve> aBasis = opencascade::handle<Geom2d_BSplineCurve>::DownCast (aTrimmed->BasisCurve());
    const double                                   aFirst = aTrimmed->FirstParameter(), aLast = aTrimmed->LastParameter();
    if (aBasis.IsNull() || aBasis->NbPoles() <= 16 || !(aLast - aFirst > Precision::PConfusion())
        || (aFirst <= aBasis->FirstParameter() && aLast >= aBasis->LastParameter())) {
        return;
    }
    try {
        aBasis->Segment (aFirst, aLast);
    } catch (const Standard_Failure&) {
        // The whole basis stays: only memory is lost.
    }
}

void ModelProjector_ProjectionGeneratorCollection::DuplicateItemWithCurveUpdate (size_t theIndex,
                                                                                 const opencascade::handle<Geom2d_Curve>& theCurve)
{
    ModelProjector_ShrinkPieceBasis (theCurve);
    if (theIndex < mySrcOutlines.size()) {
        myPrjOutlines.push_back (DoCreateCurve (theCurve, *mySrcOutlines[theIndex]));
        return;
    }
    theIndex -= mySrcOutlines.size();
    if (theIndex < mySrcEdges.size()) {
        myPrjEdges.push_back (DoCreateCurve (theCurve, *mySrcEdges[theIndex]));
        return;
    }
    theIndex -= mySrcEdges.size();
    if (theIndex < mySrcSections.size()) {
        myPrjSections.push_back (DoCreateCurve (theCurve, *mySrcSections[theIndex]));
    }
}

opencascade::handle<Geom_Curve> ModelProjector_ProjectionGeneratorCollection::CurvePrj (size_t theIndex) const
{
    const ModelProjector_Curve* anItem = ProjectedItem (theIndex);
    return anItem ? anItem->Curve() : opencascade::handle<Geom_Curve>();
}

opencascade::handle<Geom2d_Curve> ModelProjector_ProjectionGeneratorCollection::Curve2dPrj (size_t theIndex) const
{
    const ModelProjector_Curve* anItem = ProjectedItem (theIndex);
    return anItem ? anItem->Curve2d() : opencascade::handle<Geom2d_Curve>();
}

double ModelProjector_ProjectionGeneratorCollection::Tolerance (size_t theIndex) const
{
    const ModelProjector_Curve* anItem = ProjectedItem (theIndex);
    return anItem ? anItem->Tolerance() : 0.0;
}

ModelProjector_Curve::Visibility ModelProjector_ProjectionGeneratorCollection::GetVisibilityStatus (size_t theIndex) const
{
    const ModelProjector_Curve* anItem = ProjectedItem (theIndex);
    return anItem ? anItem->GetVisibility() : ModelProjector_Curve::Hidden;
}

void ModelProjector_ProjectionGeneratorCollection::SetVisibilityStatus (size_t theIndex, ModelProjector_Curve::Visibility theValue)
{
    if (ModelProjector_Curve* anItem = ProjectedItem (theIndex)) {
        anItem->SetVisibility (theValue);
    }
}

bool ModelProjector_ProjectionGeneratorCollection::IsEdge (size_t theIndex) const
{
    return theIndex >= myPrjOutlines.size() && theIndex < myPrjOutlines.size() + myPrjEdges.size();
}

double ModelProjector_ProjectionGeneratorCollection::UpdateTolerance (size_t theIndex, const TopoDS_Face& theFace,
                                                                      double theTolerance) const
{
    // A ray from a silhouette grazes the silhouette's own face, and from a
    // point a hair off the exact silhouette it meets that face again close
    // by: the own face hides only far beyond, as for an edge.
    if (IsOutline (theIndex)) {
        return myPrjOutlines[theIndex]->Face().IsEqual (theFace) ? theTolerance * 100.0 : theTolerance;
    }
    if (!IsEdge (theIndex)) {
        return theTolerance;
    }
    for (const TopoDS_Face& aFace : myPrjEdges[EdgeIndex (theIndex)]->Faces()) {
        if (aFace.IsEqual (theFace)) {
            return theTolerance * 100.0;
        }
    }
    return theTolerance;
}

gp_Pnt ModelProjector_ProjectionGeneratorCollection::ComputePntOfOutlineByParam (size_t theIndex, double theParameter) const
{
    const ModelProjector_Outline&     anOutline = *myPrjOutlines[theIndex];
    const gp_Pnt2d                    aUV       = anOutline.CurveOnFace()->Value (theParameter);
    opencascade::handle<Geom_Surface> aSurface  = BRep_Tool::Surface (anOutline.Face());
    return aSurface->Value (aUV.X(), aUV.Y());
}

ModelProjector_FaceCurveMap ModelProjector_ProjectionGeneratorCollection::CreateFaceCurveMap() const
{
    ModelProjector_FaceCurveMap aMap;
    for (const auto& anEdge : myPrjEdges) {
        for (const TopoDS_Face& aFace : anEdge->Faces()) {
            aMap[aFace].push_back (anEdge->Curve2d());
        }
    }
    for (const auto& anOutline : myPrjOutlines) {
        aMap[anOutline->Face()].push_back (anOutline->Curve2d());
    }
    return aMap;
}

bool ModelProjector_ProjectionGeneratorCollection::Accept (size_t theIndex, ModelProjector_SmoothEdgeDetectionVisitor& theVisitor) const
{
    if (!IsEdge (theIndex)) {
        return false;
    }
    const ModelProjector_Edge& anEdge = *myPrjEdges[EdgeIndex (theIndex)];
    return !anEdge.IsOutline() && theVisitor.myClassifier.IsSmooth (anEdge.Edge());
}

void ModelProjector_ProjectionGeneratorCollection::Clear()
{
    mySrcOutlines.clear();
    mySrcEdges.clear();
    mySrcSections.clear();
    myPrjOutlines.clear();
    myPrjEdges.clear();
    myPrjSections.clear();
}

void ModelProjector_ProjectionGeneratorCollection::RemoveProjectedOutlines (const std::vector<bool>& theRemoved)
{
    ModelProjector_OutlineVector aKept;
    for (size_t i = 0; i < myPrjOutlines.size(); ++i) {
        if (i >= theRemoved.size() || !theRemoved[i]) {
            aKept.push_back (myPrjOutlines[i]);
        }
    }
    myPrjOutlines.swap (aKept);
}

} // namespace internal
} // namespace velto

#ifndef _ModelProjector_ProjectionGeneratorCollection_HeaderFile
#define _ModelProjector_ProjectionGeneratorCollection_HeaderFile

#include <Base_Allocator.hxx>
#include <ModelProjector_Edge.hxx>
#include <ModelProjector_Outline.hxx>
#include <ModelProjector_SectionEdge.hxx>
#include <VeltoHash.hxx>

#include <boost/smart_ptr/intrusive_ptr.hpp>
#include <gp_Pnt.hxx>

#include <unordered_map>
#include <vector>

namespace velto {
namespace internal {

struct ModelProjector_SmoothEdgeDetectionVisitor;

template <typename T>
using ModelProjector_RecordVector = std::vector<boost::intrusive_ptr<T>, Base_Allocator<boost::intrusive_ptr<T>>>;

typedef ModelProjector_RecordVector<ModelProjector_Outline>     ModelProjector_OutlineVector;
typedef ModelProjector_RecordVector<ModelProjector_Edge>        ModelProjector_EdgeVector;
typedef ModelProjector_RecordVector<ModelProjector_SectionEdge> ModelProjector_SectionEdgeVector;

typedef std::vector<opencascade::handle<Geom2d_Curve>, Base_Allocator<opencascade::handle<Geom2d_Curve>>>
  ModelProjector_Curve2dVector;

typedef std::unordered_map<TopoDS_Face, ModelProjector_Curve2dVector, VeltoHash<TopoDS_Face>, VeltoEqual<TopoDS_Face>,
                           Base_Allocator<std::pair<const TopoDS_Face, ModelProjector_Curve2dVector>>>
  ModelProjector_FaceCurveMap;

//! A new record copied from theItem (its own reference count) whose 2D curve
//! is theCurve.
template <typename T>
boost::intrusive_ptr<T> DoCreateCurve (const opencascade::handle<Geom2d_Curve>& theCurve, const T& theItem)
{
    boost::intrusive_ptr<T> aCopy (new T (theItem));
    if (aCopy->Curve2d() != theCurve) {
        aCopy->SetCurve2d (theCurve);
    }
    return aCopy;
}

//! The curve store of one exact projection. Source items (outlines, edges,
//! section edges, in that order of numbering) are the curves as projected;
//! projected items are the same after the cut at their crossings.
class VELTO_EXPORT ModelProjector_ProjectionGeneratorCollection
{
public:
    void Add (const boost::intrusive_ptr<ModelProjector_Outline>& theItem) { mySrcOutlines.push_back (theItem); }
    void Add (const boost::intrusive_ptr<ModelProjector_Edge>& theItem) { mySrcEdges.push_back (theItem); }
    void Add (const boost::intrusive_ptr<ModelProjector_SectionEdge>& theItem) { mySrcSections.push_back (theItem); }

    //! The records are shared, not copied.
    void SetOutlines (const ModelProjector_OutlineVector& theOutlines) { mySrcOutlines = theOutlines; }

    void UpdateOutlineProjection (size_t theIndex, const opencascade::handle<Geom2d_Curve>& theCurve);

    size_t NumOfCurves() const { return mySrcOutlines.size() + mySrcEdges.size() + mySrcSections.size(); }
    size_t NumOfOutlines() const { return mySrcOutlines.size(); }

    opencascade::handle<Geom_Curve>   Curve (size_t theIndex) const;
    opencascade::handle<Geom2d_Curve> Curve2d (size_t theIndex) const;
    opencascade::handle<Geom_Curve>   OutlineCurve (size_t theIndex) const;

    //! Appends the source record itself to the projected list of its kind.
    void DuplicateItem (size_t theIndex);

    //! Appends a copy of the source record whose 2D curve is theCurve.
    void DuplicateItemWithCurveUpdate (size_t theIndex, const opencascade::handle<Geom2d_Curve>& theCurve);

    size_t NumOfPrjCurves() const { return myPrjOutlines.size() + myPrjEdges.size() + myPrjSections.size(); }

    opencascade::handle<Geom_Curve>   CurvePrj (size_t theIndex) const;
    opencascade::handle<Geom2d_Curve> Curve2dPrj (size_t theIndex) const;

    //! 0.0 out of range.
    double Tolerance (size_t theIndex) const;

    //! Hidden out of range.
    ModelProjector_Curve::Visibility GetVisibilityStatus (size_t theIndex) const;
    void SetVisibilityStatus (size_t theIndex, ModelProjector_Curve::Visibility theValue);

    bool   IsOutline (size_t theIndex) const { return theIndex < myPrjOutlines.size(); }
    bool   IsEdge (size_t theIndex) const;
    size_t EdgeIndex (size_t theIndex) const { return theIndex - myPrjOutlines.size(); }

    //! theTolerance × 100 when projected item theIndex is an edge of theFace
    //! or an outline on it (same shape, location and orientation), else
    //! theTolerance.
    double UpdateTolerance (size_t theIndex, const TopoDS_Face& theFace, double theTolerance) const;

    //! The model-space point of projected outline theIndex at parameter t.
    gp_Pnt ComputePntOfOutlineByParam (size_t theIndex, double theParameter) const;

    //! Per face, the projected curves of its edges and of its outlines.
    ModelProjector_FaceCurveMap CreateFaceCurveMap() const;

    //! True only for a projected edge without the outline flag that the
    //! visitor's classifier reports smooth.
    bool Accept (size_t theIndex, ModelProjector_SmoothEdgeDetectionVisitor& theVisitor) const;

    void Clear();

    //! Takes the projected outlines flagged in theRemoved out of the projected list.
    void RemoveProjectedOutlines (const std::vector<bool>& theRemoved);

    const ModelProjector_OutlineVector&     SourceOutlines() const { return mySrcOutlines; }
    const ModelProjector_EdgeVector&        SourceEdges() const { return mySrcEdges; }
    const ModelProjector_SectionEdgeVector& SourceSectionEdges() const { return mySrcSections; }
    const ModelProjector_OutlineVector&     ProjectedOutlines() const { return myPrjOutlines; }
    ModelProjector_EdgeVector&              ProjectedEdges() { return myPrjEdges; }
    const ModelProjector_EdgeVector&        ProjectedEdges() const { return myPrjEdges; }
    const ModelProjector_SectionEdgeVector& ProjectedSectionEdges() const { return myPrjSections; }

private:
    ModelProjector_Curve* SourceItem (size_t theIndex) const;
    ModelProjector_Curve* ProjectedItem (size_t theIndex) const;

private:
    ModelProjector_OutlineVector     mySrcOutlines;
    ModelProjector_EdgeVector        mySrcEdges;
    ModelProjector_SectionEdgeVector mySrcSections;
    ModelProjector_OutlineVector     myPrjOutlines;
    ModelProjector_EdgeVector        myPrjEdges;
    ModelProjector_SectionEdgeVector myPrjSections;
};

} // namespace internal
} // namespace velto

#endif

#include <STEPModelG_PolyRepresentationProvider.hxx>

#include <STEPModelG_Helper.hxx>
#include <STEPModelG_StructuredModel.hxx>
#include <STEPG_Helper.hxx>
#include <STEPGGeom_Helper.hxx>
#include <STEP_ReaderParameters.hxx>

#include <STEPSchema_CartesianPoint.hxx>
#include <STEPSchema_Face.hxx>
#include <STEPSchema_FaceBound.hxx>
#include <STEPSchema_GeometricRepresentationItem.hxx>
#include <STEPSchema_PolyLoop.hxx>
#include <STEPSchema_StyledItem.hxx>

#include <Algo_TriangulationMerger.hxx>
#include <Base_IncrementalMeshTriangulator.hxx>
#include <Base_ProgressScope.hxx>
#include <ModelData_Appearance.hxx>
#include <ModelData_Color.hxx>
#include <ModelData_ModelImpl.hxx>
#include <ModelData_PolyRepresentation.hxx>

#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <TopoDS_Wire.hxx>

namespace velto {
namespace internal {

namespace {

//! The closed polygon of a POLY_LOOP as a wire; null when the loop is of
//! another kind or its points make no wire.
TopoDS_Wire STEPModelG_PolyRepresentationProvider_Wire (const STEPSchema_FaceBound& theBound, double theFactor)
{
    const STEPSchema_PolyLoop* aLoop = dynamic_cast<const STEPSchema_PolyLoop*> (theBound.bound.get());
    if (!aLoop) {
        return TopoDS_Wire();
    }
    BRepBuilderAPI_MakePolygon aPolygon;
    for (const boost::intrusive_ptr<STEPSchema_CartesianPoint>& aPoint : aLoop->polygon) {
        if (aPoint) {
            aPolygon.Add (STEPGGeom_Helper::ConvertPoint3D (*aPoint, theFactor));
        }
    }
    aPolygon.Close();
    return aPolygon.IsDone() ? aPolygon.Wire() : TopoDS_Wire();
}

} // namespace

void STEPModelG_PolyRepresentationProvider::Feed (ModelData_PolyRepresentation& theRep, velto::Base_ProgressStatus& theStatus) const
{
    const size_t                              aCount = myBodies.size();
    std::vector<ModelData_IndexedTriangleSet> aResults (aCount);
    Base_ProgressScope                        aScope (theStatus, -1.f);
    aScope.SetRange (0.f, static_cast<float> (aCount));
    ForEachBody (aCount, myParameters->myConcurrency, [&] (size_t i) {
        if (theStatus.WasCanceled()) {
            return;
        }
        Base_ProgressScope aBodyScope (aScope, 1.f);
        aResults[i] = ConvertBody (i, theStatus, aBodyScope);
    });
    for (const ModelData_IndexedTriangleSet& aSet : aResults) {
        if (!aSet.IsNull()) {
            theRep.Add (aSet);
        }
    }
}

ModelData_IndexedTriangleSet STEPModelG_PolyRepresentationProvider::ConvertBody (size_t                            theIndex,
                                                                                 const velto::Base_ProgressStatus& theStatus,
                                                                                 Base_ProgressScope&               theScope) const
{
    // A faceted B-rep's faces bounded otherwise are left out.
    std::vector<STEPModelG_Helper::PolyFacet> aFacets;
    if (myBodies[theIndex]) {
        STEPModelG_Helper::PolyFacets (*myBodies[theIndex], aFacets);
    }
    if (aFacets.empty()) {
        return ModelData_IndexedTriangleSet();
    }
    theScope.SetRange (0.f, static_cast<float> (aFacets.size()));
    Algo_TriangulationMerger::FaceArray aFaces;
    for (const STEPModelG_Helper::PolyFacet& aFacetRef : aFacets) {
        if (theStatus.WasCanceled()) {
            break;
        }
        Base_ProgressScope     aFacetScope (theScope, 1.f);
        const STEPSchema_Face* aFacet = aFacetRef.myFace;
        if (!aFacet->bounds.front()) {
            continue;
        }
        const TopoDS_Wire anOuter = STEPModelG_PolyRepresentationProvider_Wire (*aFacet->bounds.front(), myLengthCoefficient);
        if (anOuter.IsNull()) {
            continue;
        }
        BRepBuilderAPI_MakeFace aMaker (anOuter, true);
        if (!aMaker.IsDone()) {
            continue;
        }
        for (size_t i = 1; i < aFacet->bounds.size(); ++i) {
            if (aFacet->bounds[i]) {
                const TopoDS_Wire aHole = STEPModelG_PolyRepresentationProvider_Wire (*aFacet->bounds[i], myLengthCoefficient);
                if (!aHole.IsNull()) {
                    aMaker.Add (aHole);
                }
            }
        }
        if (!aMaker.IsDone()) {
            continue;
        }
        TopoDS_Face aFace = aMaker.Face();
        Base_IncrementalMeshTriangulator (aFace).Perform();
        if (aFacetRef.myIsReversed) {
            aFace.Reverse();
        }
        aFaces.push_back (aFace);
    }
    if (aFaces.empty()) {
        return ModelData_IndexedTriangleSet();
    }
    Algo_TriangulationMerger aMerger (aFaces);
    aMerger.Perform();
    ModelData_IndexedTriangleSet aSet = aMerger.Result();
    if (!aSet.IsNull()) {
        ConvertColor (*myBodies[theIndex], aSet);
    }
    return aSet;
}

void STEPModelG_PolyRepresentationProvider::ConvertColor (const STEPSchema_RepresentationItem& theBody,
                                                          ModelData_IndexedTriangleSet&        theSet) const
{
    if (!myParameters->myAdditionalFlag3 || !myApplyBodyColors) {
        return;
    }
    const boost::intrusive_ptr<STEPSchema_StyledItem> aStyled = myStructuredModel->StyledItem (theBody);
    ModelData_Color                                   aColor (0.f, 0.f, 0.f, 1.f);
    if (aStyled && STEPG_Helper::FindAndConvertColor (*aStyled, aColor)) {
        theSet.SetAppearance (myModel.AppearanceRepository().Insert (aColor));
    }
}

} // namespace internal
} // namespace velto

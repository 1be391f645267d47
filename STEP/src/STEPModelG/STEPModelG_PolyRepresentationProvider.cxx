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
#include <Base_Logger.hxx>
#include <Base_ModelSize.hxx>
#include <Base_ProgressScope.hxx>
#include <ModelData_Appearance.hxx>
#include <ModelData_Color.hxx>
#include <ModelData_ModelImpl.hxx>
#include <ModelData_BRepFromPolyProvider.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <P21Base_RecordNumbers.hxx>

#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom_Plane.hxx>
#include <Poly_Triangulation.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Pln.hxx>

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

namespace velto {
namespace internal {

namespace {

typedef std::vector<gp_Pnt> STEPModelG_PolyRepresentationProvider_Loop;

//! The first point of a facet beyond any model's size (or not finite),
//! and the coordinate that is.
struct STEPModelG_PolyRepresentationProvider_Beyond
{
    const STEPSchema_CartesianPoint* myPoint = nullptr;
    double                           myValue = 0.;
};

//! The points of a bound's POLY_LOOP in the order the bound runs them;
//! none when the loop is of another kind. A point beyond any model's size
//! or not finite is no geometry: theBeyond gets it, and the facet is left
//! out.
STEPModelG_PolyRepresentationProvider_Loop STEPModelG_PolyRepresentationProvider_Points (const STEPSchema_FaceBound& theBound,
                                                                                         double                      theFactor,
                                                                                         STEPModelG_PolyRepresentationProvider_Beyond& theBeyond)
{
    STEPModelG_PolyRepresentationProvider_Loop aPoints;
    const STEPSchema_PolyLoop*                 aLoop = dynamic_cast<const STEPSchema_PolyLoop*> (theBound.bound.get());
    if (!aLoop) {
        return aPoints;
    }
    for (const boost::intrusive_ptr<STEPSchema_CartesianPoint>& aPoint : aLoop->polygon) {
        if (aPoint) {
            for (const double aValue : aPoint->coordinates) {
                // Millimetres per unit of the representation.
                if (!theBeyond.myPoint && !Base_ModelSize::IsWithin (aValue * theFactor * 1e-3)) {
                    theBeyond.myPoint = aPoint.get();
                    theBeyond.myValue = aValue;
                }
            }
            aPoints.push_back (STEPGGeom_Helper::ConvertPoint3D (*aPoint, theFactor));
        }
    }
    if (!theBound.orientation) {
        std::reverse (aPoints.begin(), aPoints.end());
    }
    return aPoints;
}

//! The loop's area vector (Newell's): its direction the side the loop
//! turns counter-clockwise around, its length the area it encloses.
gp_XYZ STEPModelG_PolyRepresentationProvider_Normal (const STEPModelG_PolyRepresentationProvider_Loop& theLoop)
{
    gp_XYZ aNormal (0., 0., 0.);
    for (size_t i = 0; i < theLoop.size(); ++i) {
        aNormal += theLoop[i].XYZ().Crossed (theLoop[(i + 1) % theLoop.size()].XYZ());
    }
    return aNormal / 2.;
}

//! The closed polygon through the points; null when they make none.
TopoDS_Wire STEPModelG_PolyRepresentationProvider_Wire (const STEPModelG_PolyRepresentationProvider_Loop& theLoop)
{
    BRepBuilderAPI_MakePolygon aPolygon;
    for (const gp_Pnt& aPoint : theLoop) {
        aPolygon.Add (aPoint);
    }
    aPolygon.Close();
    return aPolygon.IsDone() ? aPolygon.Wire() : TopoDS_Wire();
}

//! The loops laid on the plane that fits them best (through their centre,
//! square to theNormal), with the way back to the file's points by
//! position; theDeviation is how far off that plane they lie.
void STEPModelG_PolyRepresentationProvider_Lay (std::vector<STEPModelG_PolyRepresentationProvider_Loop>& theLoops,
                                                const gp_Dir&                                              theNormal,
                                                std::map<std::array<double, 3>, gp_Pnt>&                   theFilePoints,
                                                double&                                                    theDeviation)
{
    gp_XYZ aCentre (0., 0., 0.);
    size_t aCount = 0;
    for (const STEPModelG_PolyRepresentationProvider_Loop& aLoop : theLoops) {
        for (const gp_Pnt& aPoint : aLoop) {
            aCentre += aPoint.XYZ();
            ++aCount;
        }
    }
    aCentre /= static_cast<double> (aCount);
    for (STEPModelG_PolyRepresentationProvider_Loop& aLoop : theLoops) {
        for (gp_Pnt& aPoint : aLoop) {
            const double anOff = (aPoint.XYZ() - aCentre).Dot (theNormal.XYZ());
            theDeviation       = std::max (theDeviation, std::abs (anOff));
            const gp_Pnt aLaid (aPoint.XYZ() - theNormal.XYZ() * anOff);
            theFilePoints[{ { aLaid.X(), aLaid.Y(), aLaid.Z() } }] = aPoint;
            aPoint = aLaid;
        }
    }
}

//! A facet as a triangulated face looking the way its outer loop turns
//! counter-clockwise around (the other way when theIsReversed), its holes
//! turned against the outer loop where a file turns them with it. A facet
//! that is not planar is triangulated laid on the plane that fits it best,
//! the triangles' corners then put back on the file's points; theDeviation
//! is how far off that plane its points lie (0 for a planar facet). Null
//! when the loops bound nothing.
TopoDS_Face STEPModelG_PolyRepresentationProvider_Facet (std::vector<STEPModelG_PolyRepresentationProvider_Loop>& theLoops,
                                                         bool                                                       theIsReversed,
                                                         double&                                                    theDeviation)
{
    theDeviation               = 0.;
    const gp_XYZ anOuterNormal = STEPModelG_PolyRepresentationProvider_Normal (theLoops.front());
    if (anOuterNormal.Modulus() <= gp::Resolution()) {
        return TopoDS_Face();
    }
    const gp_Dir aNormal (anOuterNormal);
    for (size_t i = 1; i < theLoops.size(); ++i) {
        if (STEPModelG_PolyRepresentationProvider_Normal (theLoops[i]).Dot (anOuterNormal) > 0.) {
            std::reverse (theLoops[i].begin(), theLoops[i].end());
        }
    }
    // Planar as the kernel judges the outer loop at its edges' tolerance.
    const TopoDS_Wire anOuter = STEPModelG_PolyRepresentationProvider_Wire (theLoops.front());
    if (anOuter.IsNull()) {
        return TopoDS_Face();
    }
    TopoDS_Face                             aFace;
    std::map<std::array<double, 3>, gp_Pnt> aFilePoints;
    const BRepBuilderAPI_MakeFace           aPlanar (anOuter, true);
    if (aPlanar.IsDone()) {
        aFace = aPlanar.Face();
    } else {
        STEPModelG_PolyRepresentationProvider_Lay (theLoops, aNormal, aFilePoints, theDeviation);
        const TopoDS_Wire aLaid = STEPModelG_PolyRepresentationProvider_Wire (theLoops.front());
        if (aLaid.IsNull()) {
            return TopoDS_Face();
        }
        const BRepBuilderAPI_MakeFace aLaidFace (gp_Pln (theLoops.front().front(), aNormal), aLaid, true);
        if (!aLaidFace.IsDone()) {
            return TopoDS_Face();
        }
        aFace = aLaidFace.Face();
    }
    aFace.Free (Standard_True);
    for (size_t i = 1; i < theLoops.size(); ++i) {
        const TopoDS_Wire aHole = STEPModelG_PolyRepresentationProvider_Wire (theLoops[i]);
        if (!aHole.IsNull()) {
            BRep_Builder().Add (aFace, aHole);
        }
    }
    Base_IncrementalMeshTriangulator (aFace).Perform();
    TopLoc_Location                               aLocation;
    const opencascade::handle<Poly_Triangulation> aMesh = BRep_Tool::Triangulation (aFace, aLocation);
    if (!aMesh.IsNull() && !aFilePoints.empty() && aLocation.IsIdentity()) {
        for (int i = 1; i <= aMesh->NbNodes(); ++i) {
            const gp_Pnt aNode = aMesh->Node (i);
            const auto   anIt  = aFilePoints.find ({ { aNode.X(), aNode.Y(), aNode.Z() } });
            if (anIt != aFilePoints.end()) {
                aMesh->SetNode (i, anIt->second);
            }
        }
    }
    // The kernel's plane may look either way.
    const opencascade::handle<Geom_Plane> aPlane = opencascade::handle<Geom_Plane>::DownCast (BRep_Tool::Surface (aFace, aLocation));
    if (!aPlane.IsNull()) {
        const bool isAlong   = aPlane->Pln().Axis().Direction().Dot (aNormal) > 0.;
        const bool isForward = aFace.Orientation() != TopAbs_REVERSED;
        if ((isAlong == isForward) == theIsReversed) {
            aFace.Reverse();
        }
    }
    return aFace;
}

//! theSet with theTurned triangles run the other way, their normals turned
//! with them.
ModelData_IndexedTriangleSet STEPModelG_PolyRepresentationProvider_Turn (const ModelData_IndexedTriangleSet& theSet,
                                                                         const std::vector<int>&             theTurned)
{
    const int          aNbFaces = theSet.NumberOfFaces();
    std::vector<char>  isTurned (static_cast<size_t> (aNbFaces), 0);
    for (const int aFace : theTurned) {
        isTurned[static_cast<size_t> (aFace)] = 1;
    }
    std::vector<ModelData_Point> aPoints (static_cast<size_t> (theSet.NumberOfVertices()));
    for (size_t i = 0; i < aPoints.size(); ++i) {
        aPoints[i] = theSet.Coordinate (static_cast<int> (i));
    }
    std::vector<ModelData_BaseVector<float>> aNormals;
    if (theSet.HasNormals()) {
        for (int i = 0; i < theSet.NumberOfNormals(); ++i) {
            aNormals.push_back (theSet.Normal (i));
        }
    }
    std::vector<int> aCorners, aNormalCorners;
    for (int f = 0; f < aNbFaces; ++f) {
        const int anOrder[3] = { 0, isTurned[static_cast<size_t> (f)] ? 2 : 1, isTurned[static_cast<size_t> (f)] ? 1 : 2 };
        for (const int k : anOrder) {
            aCorners.push_back (theSet.CoordinateIndex (f, k));
            if (theSet.HasNormals()) {
                if (isTurned[static_cast<size_t> (f)]) {
                    const ModelData_BaseVector<float>& aNormal = theSet.VertexNormal (f, k);
                    aNormals.emplace_back (-aNormal.X(), -aNormal.Y(), -aNormal.Z());
                    aNormalCorners.push_back (static_cast<int> (aNormals.size()) - 1);
                } else {
                    aNormalCorners.push_back (theSet.NormalIndex (f, k));
                }
            }
        }
    }
    ModelData_IndexedTriangleSet aTurned (ModelData_BaseObject::initialized {});
    aTurned.AddCoordinates (aPoints.data(), aPoints.size(), aCorners.data(), aCorners.size());
    if (theSet.HasNormals()) {
        aTurned.AddNormals (aNormals.data(), aNormals.size(), aNormalCorners.data(), aNormalCorners.size());
    }
    return aTurned;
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
    std::vector<const STEPSchema_Face*> aBent;
    double                              aDeviation = 0.;
    // Facets left out for a point beyond any model's size, and the first.
    size_t                                       aNbBeyond = 0;
    const STEPSchema_Face*                       aFirstBeyondFacet = nullptr;
    STEPModelG_PolyRepresentationProvider_Beyond aFirstBeyond;
    for (const STEPModelG_Helper::PolyFacet& aFacetRef : aFacets) {
        if (theStatus.WasCanceled()) {
            break;
        }
        Base_ProgressScope     aFacetScope (theScope, 1.f);
        const STEPSchema_Face* aFacet = aFacetRef.myFace;
        if (aFacet->bounds.empty() || !aFacet->bounds.front()) {
            continue;
        }
        // The first bound is the outer one; a further loop of too few
        // points bounds no hole.
        STEPModelG_PolyRepresentationProvider_Beyond aBeyond;
        std::vector<STEPModelG_PolyRepresentationProvider_Loop> aLoops (
          1, STEPModelG_PolyRepresentationProvider_Points (*aFacet->bounds.front(), myLengthCoefficient, aBeyond));
        if (aLoops.front().size() < 3 && !aBeyond.myPoint) {
            continue;
        }
        for (size_t i = 1; i < aFacet->bounds.size(); ++i) {
            if (aFacet->bounds[i]) {
                STEPModelG_PolyRepresentationProvider_Loop aHole =
                  STEPModelG_PolyRepresentationProvider_Points (*aFacet->bounds[i], myLengthCoefficient, aBeyond);
                if (aHole.size() >= 3) {
                    aLoops.push_back (std::move (aHole));
                }
            }
        }
        if (aBeyond.myPoint) {
            // Meshed, such a point only spoils the faces beside it (a
            // triangle of the facet reaching out of the model): the facet
            // is left out, and told.
            if (aNbBeyond++ == 0) {
                aFirstBeyondFacet = aFacet;
                aFirstBeyond      = aBeyond;
            }
            continue;
        }
        double            aFacetDeviation = 0.;
        const TopoDS_Face aFace = STEPModelG_PolyRepresentationProvider_Facet (aLoops, aFacetRef.myIsReversed, aFacetDeviation);
        if (aFace.IsNull()) {
            continue;
        }
        if (aFacetDeviation > 0.) {
            aBent.push_back (aFacet);
            aDeviation = std::max (aDeviation, aFacetDeviation);
        }
        aFaces.push_back (aFace);
    }
    if (!aBent.empty()) {
        std::string aNames;
        for (size_t i = 0; i < aBent.size() && i < 3; ++i) {
            const uint64_t aNumber = myStructuredModel && myStructuredModel->myNumbers ? myStructuredModel->myNumbers->Find (*aBent[i]) : 0;
            aNames += (i == 0 ? "" : ", ") + (aNumber > 0 ? "#" + std::to_string (aNumber) : std::string ("a face"));
        }
        if (aBent.size() > 3) {
            aNames += " and " + std::to_string (aBent.size() - 3) + " more";
        }
        VELTO_LOG_WARNING ("STEP: the polygon loops of " << aBent.size() << " face(s) (" << aNames << ") are not planar, up to "
                                                        << aDeviation << " mm off a plane: each is triangulated through its points");
    }
    if (aNbBeyond > 0) {
        const auto aNumber = [this] (const P21Schema_BaseEntity& theEntity) {
            const uint64_t aFound = myStructuredModel && myStructuredModel->myNumbers ? myStructuredModel->myNumbers->Find (theEntity) : 0;
            return aFound > 0 ? "#" + std::to_string (aFound) : std::string();
        };
        const std::string aPoint = aNumber (*aFirstBeyond.myPoint);
        const std::string aFace  = aNumber (*aFirstBeyondFacet);
        VELTO_LOG_ERROR (Base_ModelSize::Beyond ("STEP: the point " + (aPoint.empty() ? std::string() : aPoint + " ") + "(CARTESIAN_POINT) of the polygon loop of face "
                                                   + (aFace.empty() ? std::string() : aFace + " ") + "(FACE)",
                                                 "coordinate", aFirstBeyond.myValue, Base_ModelSize::FacesLost)
                         << " (" << aNbBeyond << " face(s) of the faceted body left out)");
    }
    if (aFaces.empty()) {
        return ModelData_IndexedTriangleSet();
    }
    Algo_TriangulationMerger aMerger (aFaces);
    aMerger.Perform();
    ModelData_IndexedTriangleSet aSet = aMerger.Result();
    if (aSet.IsNull()) {
        return aSet;
    }
    // The facets of a shell take one orientation, a solid's looking out of
    // it, as in the B-rep made of the same mesh (and as healing turns the
    // faces of B-rep shells): a file may list a loop the other way round.
    const std::vector<int> aTurned = ModelData_BRepFromPolyProvider::TurnedTriangles (aSet);
    if (!aTurned.empty()) {
        aSet = STEPModelG_PolyRepresentationProvider_Turn (aSet, aTurned);
    }
    ConvertColor (*myBodies[theIndex], aSet);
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

#ifndef _ProjectorTestTools_HeaderFile
#define _ProjectorTestTools_HeaderFile

#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_Factory.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_Plane.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_ProjectedModel.hxx>
#include <ModelData_ShapeConverter.hxx>

#include <BRepAdaptor_Curve.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <BRepBndLib.hxx>
#include <GCPnts_AbscissaPoint.hxx>
#include <GCPnts_UniformAbscissa.hxx>
#include <Geom2dAdaptor_Curve.hxx>
#include <Geom2d_Curve.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <Geom_Plane.hxx>
#include <HLRAlgo_Projector.hxx>
#include <HLRBRep_Algo.hxx>
#include <HLRBRep_HLRToShape.hxx>
#include <HLRBRep_PolyAlgo.hxx>
#include <HLRBRep_PolyHLRToShape.hxx>
#include <Poly_Triangulation.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <gp_Ax3.hxx>

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>
#include <tuple>
#include <vector>

namespace ProjectorTest {

//! A model with the shape as one B-rep part.
inline velto::ModelData_Model BRepModel (const TopoDS_Shape& theShape)
{
    velto::ModelData_Model aModel;
    velto::ModelData_ShapeConverter::Add (theShape, aModel, false);
    return aModel;
}

//! The shape's face triangulations (meshed if needed) as one triangle set
//! with shared vertices, so that the mesh is closed where the shape is.
inline velto::ModelData_IndexedTriangleSet MergedMesh (const TopoDS_Shape& theShape)
{
    std::map<std::tuple<double, double, double>, int> aNodes;
    std::vector<velto::ModelData_Point>               aPoints;
    std::vector<int>                                  anIndices;
    for (TopExp_Explorer anExp (theShape, TopAbs_FACE); anExp.More(); anExp.Next()) {
        const TopoDS_Face&                      aFace = TopoDS::Face (anExp.Current());
        TopLoc_Location                         aLoc;
        opencascade::handle<Poly_Triangulation> aTri = BRep_Tool::Triangulation (aFace, aLoc);
        if (aTri.IsNull()) {
            continue;
        }
        std::vector<int> aMap (static_cast<size_t> (aTri->NbNodes()) + 1);
        for (int n = 1; n <= aTri->NbNodes(); ++n) {
            const gp_Pnt aP   = aTri->Node (n).Transformed (aLoc.Transformation());
            const auto   aKey = std::make_tuple (aP.X(), aP.Y(), aP.Z());
            auto         anIt = aNodes.find (aKey);
            if (anIt == aNodes.end()) {
                anIt = aNodes.emplace (aKey, static_cast<int> (aPoints.size())).first;
                aPoints.emplace_back (aP.X(), aP.Y(), aP.Z());
            }
            aMap[static_cast<size_t> (n)] = anIt->second;
        }
        for (int t = 1; t <= aTri->NbTriangles(); ++t) {
            int aN1, aN2, aN3;
            aTri->Triangle (t).Get (aN1, aN2, aN3);
            if (aFace.Orientation() == TopAbs_REVERSED) {
                std::swap (aN2, aN3);
            }
            anIndices.push_back (aMap[static_cast<size_t> (aN1)]);
            anIndices.push_back (aMap[static_cast<size_t> (aN2)]);
            anIndices.push_back (aMap[static_cast<size_t> (aN3)]);
        }
    }
    velto::ModelData_IndexedTriangleSet aSet (velto::ModelData_BaseObject::initialized {});
    aSet.AddCoordinates (aPoints.data(), aPoints.size(), anIndices.data(), anIndices.size());
    return aSet;
}

//! A model whose one part has only the mesh.
inline velto::ModelData_Model PolyModel (const velto::ModelData_IndexedTriangleSet& theSet)
{
    velto::ModelData_Model aModel;
    aModel.AddRoot (velto::ModelData_Part (velto::ModelData_PolyRepresentation (theSet), "mesh"));
    return aModel;
}

//! A plane through the origin with normal theNormal and a fixed X axis.
inline velto::ModelData_Plane PlaneOf (const gp_Dir& theNormal)
{
    return velto::ModelData_Plane (opencascade::handle<Geom_Plane> (new Geom_Plane (gp_Ax3 (gp::Origin(), theNormal))));
}

inline double Length (const opencascade::handle<Geom2d_Curve>& theCurve)
{
    Geom2dAdaptor_Curve anAdaptor (theCurve);
    return GCPnts_AbscissaPoint::Length (anAdaptor, 1e-7);
}

inline std::vector<opencascade::handle<Geom2d_Curve>> Curves (const velto::ModelData_ProjectedModel& theModel)
{
    std::vector<opencascade::handle<Geom2d_Curve>> aCurves;
    for (velto::ModelData_ProjectedModel::CurveIterator anIt (theModel); anIt.HasNext();) {
        aCurves.push_back (anIt.Next());
    }
    return aCurves;
}

inline double TotalLength (const std::vector<opencascade::handle<Geom2d_Curve>>& theCurves)
{
    double aSum = 0.0;
    for (const auto& aCurve : theCurves) {
        aSum += Length (aCurve);
    }
    return aSum;
}

//! Points every theStep along the curves (ends included).
inline std::vector<gp_Pnt2d> Sample (const std::vector<opencascade::handle<Geom2d_Curve>>& theCurves, double theStep)
{
    std::vector<gp_Pnt2d> aPoints;
    for (const auto& aCurve : theCurves) {
        Geom2dAdaptor_Curve anAdaptor (aCurve);
        const double        aLength = GCPnts_AbscissaPoint::Length (anAdaptor, 1e-7);
        const int           aNb     = std::max (2, static_cast<int> (aLength / theStep) + 1);
        GCPnts_UniformAbscissa aSampler (anAdaptor, aNb, 1e-7);
        if (!aSampler.IsDone()) {
            continue;
        }
        for (int i = 1; i <= aSampler.NbPoints(); ++i) {
            aPoints.push_back (aCurve->Value (aSampler.Parameter (i)));
        }
    }
    return aPoints;
}

//! The drawing of an OCCT hidden-line run in our plane's (u, v) coordinates.
struct OracleDrawing
{
    std::vector<opencascade::handle<Geom2d_Curve>> myVisible;
    double                                         myVisibleLength = 0.0;
    double                                         myHiddenLength  = 0.0;
    //! Visible edges between faces that continue each other beyond tangency
    //! (the kernel lists them apart and leaves them out of its drawing).
    double myVisibleSmoothLength = 0.0;
    double myHiddenSmoothLength  = 0.0;
    //! The visible and hidden edges as polylines, one per edge.
    std::vector<std::vector<gp_Pnt2d>> myVisibleLines;
    std::vector<std::vector<gp_Pnt2d>> myHiddenLines;
    std::vector<std::vector<gp_Pnt2d>> myVisibleSmoothLines;
};

//! Our viewer looks along the plane's normal; OCCT's eye looks along −Z of
//! its frame, so the frame's Z is the reversed normal and its Y the
//! reversed plane Y.
inline HLRAlgo_Projector OracleProjector (const velto::ModelData_Plane& thePlane)
{
    const gp_Ax3 aPos = static_cast<const opencascade::handle<Geom_Plane>&> (thePlane)->Position();
    return HLRAlgo_Projector (gp_Ax2 (aPos.Location(), aPos.Direction().Reversed(), aPos.XDirection()));
}

inline void AddEdges (const TopoDS_Shape& theCompound, double& theLength, std::vector<opencascade::handle<Geom2d_Curve>>* theCurves,
                      std::vector<std::vector<gp_Pnt2d>>* theLines = nullptr)
{
    if (theCompound.IsNull()) {
        return;
    }
    for (TopExp_Explorer anExp (theCompound, TopAbs_EDGE); anExp.More(); anExp.Next()) {
        BRepAdaptor_Curve anAdaptor (TopoDS::Edge (anExp.Current()));
        theLength += GCPnts_AbscissaPoint::Length (anAdaptor, 1e-7);
        if (theLines) {
            theLines->emplace_back();
            for (int i = 0; i <= 256; ++i) {
                const gp_Pnt aP = anAdaptor.Value (anAdaptor.FirstParameter() + (anAdaptor.LastParameter() - anAdaptor.FirstParameter()) * i / 256);
                theLines->back().emplace_back (aP.X(), -aP.Y());
            }
        }
        if (theCurves) {
            // Sample the edge into a polyline in (u, v) = (x, −y).
            const int aNb = 64;
            for (int i = 0; i < aNb; ++i) {
                const double aT0 = anAdaptor.FirstParameter() + (anAdaptor.LastParameter() - anAdaptor.FirstParameter()) * i / aNb;
                const double aT1 = anAdaptor.FirstParameter() + (anAdaptor.LastParameter() - anAdaptor.FirstParameter()) * (i + 1) / aNb;
                const gp_Pnt aP0 = anAdaptor.Value (aT0), aP1 = anAdaptor.Value (aT1);
                if (aP0.Distance (aP1) > 1e-9) {
                    theCurves->push_back (new Geom2d_TrimmedCurve (
                      new Geom2d_Line (gp_Pnt2d (aP0.X(), -aP0.Y()), gp_Dir2d (aP1.X() - aP0.X(), -(aP1.Y() - aP0.Y()))), 0.0,
                      aP0.Distance (aP1)));
                }
            }
        }
    }
}

inline OracleDrawing ExactOracle (const TopoDS_Shape& theShape, const velto::ModelData_Plane& thePlane)
{
    opencascade::handle<HLRBRep_Algo> anAlgo = new HLRBRep_Algo();
    anAlgo->Add (theShape);
    anAlgo->Projector (OracleProjector (thePlane));
    anAlgo->Update();
    anAlgo->Hide();
    HLRBRep_HLRToShape aToShape (anAlgo);
    OracleDrawing      aResult;
    AddEdges (aToShape.VCompound(), aResult.myVisibleLength, &aResult.myVisible, &aResult.myVisibleLines);
    AddEdges (aToShape.Rg1LineVCompound(), aResult.myVisibleLength, &aResult.myVisible, &aResult.myVisibleLines);
    AddEdges (aToShape.OutLineVCompound(), aResult.myVisibleLength, &aResult.myVisible, &aResult.myVisibleLines);
    AddEdges (aToShape.HCompound(), aResult.myHiddenLength, nullptr, &aResult.myHiddenLines);
    AddEdges (aToShape.Rg1LineHCompound(), aResult.myHiddenLength, nullptr, &aResult.myHiddenLines);
    AddEdges (aToShape.OutLineHCompound(), aResult.myHiddenLength, nullptr, &aResult.myHiddenLines);
    AddEdges (aToShape.RgNLineVCompound(), aResult.myVisibleSmoothLength, nullptr, &aResult.myVisibleSmoothLines);
    AddEdges (aToShape.RgNLineHCompound(), aResult.myHiddenSmoothLength, nullptr);
    return aResult;
}

inline OracleDrawing PolyOracle (const TopoDS_Shape& theShape, const velto::ModelData_Plane& thePlane)
{
    opencascade::handle<HLRBRep_PolyAlgo> anAlgo = new HLRBRep_PolyAlgo();
    anAlgo->Load (theShape);
    anAlgo->Projector (OracleProjector (thePlane));
    anAlgo->Update();
    HLRBRep_PolyHLRToShape aToShape;
    aToShape.Update (anAlgo);
    OracleDrawing aResult;
    AddEdges (aToShape.VCompound(), aResult.myVisibleLength, &aResult.myVisible);
    AddEdges (aToShape.Rg1LineVCompound(), aResult.myVisibleLength, &aResult.myVisible);
    AddEdges (aToShape.OutLineVCompound(), aResult.myVisibleLength, &aResult.myVisible);
    AddEdges (aToShape.HCompound(), aResult.myHiddenLength, nullptr);
    AddEdges (aToShape.Rg1LineHCompound(), aResult.myHiddenLength, nullptr);
    AddEdges (aToShape.OutLineHCompound(), aResult.myHiddenLength, nullptr);
    return aResult;
}

typedef std::pair<gp_Pnt2d, gp_Pnt2d> Chord2d;

//! The curves as chains of short chords.
inline std::vector<Chord2d> Polyline (const std::vector<opencascade::handle<Geom2d_Curve>>& theCurves, int thePerCurve)
{
    std::vector<Chord2d> aSegments;
    for (const auto& aCurve : theCurves) {
        const double aF = aCurve->FirstParameter(), aL = aCurve->LastParameter();
        for (int i = 0; i < thePerCurve; ++i) {
            aSegments.emplace_back (aCurve->Value (aF + (aL - aF) * i / thePerCurve), aCurve->Value (aF + (aL - aF) * (i + 1) / thePerCurve));
        }
    }
    return aSegments;
}

inline double DistanceToSegment (const gp_Pnt2d& theP, const Chord2d& theS)
{
    const gp_XY  aD  = theS.second.XY() - theS.first.XY();
    const double aL2 = aD.SquareModulus();
    double       aT  = aL2 > 0.0 ? (theP.XY() - theS.first.XY()).Dot (aD) / aL2 : 0.0;
    aT               = std::min (1.0, std::max (0.0, aT));
    return theP.Distance (gp_Pnt2d (theS.first.XY() + aD * aT));
}

//! The largest distance from a chord end of theFrom to the chords of theTo.
inline double MaxDistance (const std::vector<Chord2d>& theFrom, const std::vector<Chord2d>& theTo)
{
    double aMax = 0.0;
    for (const Chord2d& aS : theFrom) {
        for (const gp_Pnt2d& aP : {aS.first, aS.second}) {
            double aMin = RealLast();
            for (const Chord2d& aT : theTo) {
                aMin = std::min (aMin, DistanceToSegment (aP, aT));
            }
            aMax = std::max (aMax, aMin);
        }
    }
    return aMax;
}

//! Each curve as a polyline, points about theStep apart along it.
inline std::vector<std::vector<gp_Pnt2d>> Polylines (const std::vector<opencascade::handle<Geom2d_Curve>>& theCurves, double theStep)
{
    std::vector<std::vector<gp_Pnt2d>> aLines;
    for (const auto& aCurve : theCurves) {
        const int    aNb = std::min (4000, std::max (16, static_cast<int> (Length (aCurve) / theStep) + 1));
        const double aF = aCurve->FirstParameter(), aL = aCurve->LastParameter();
        aLines.emplace_back();
        for (int i = 0; i <= aNb; ++i) {
            aLines.back().push_back (aCurve->Value (aF + (aL - aF) * i / aNb));
        }
    }
    return aLines;
}

//! The lines cut into pieces at most theStep long, in a grid of cells two
//! steps wide, to find the pieces near a point.
class LinePieces
{
public:
    struct Piece
    {
        Chord2d myChord;
        size_t  myLine;
        bool    myIsFirst, myIsLast; //!< the line's first or last piece
        double  myArc;               //!< the length of the line before it
    };

    LinePieces (const std::vector<std::vector<gp_Pnt2d>>& theLines, double theStep) : myCellSize (2.0 * theStep)
    {
        for (size_t l = 0; l < theLines.size(); ++l) {
            const size_t aFirst = myPieces.size();
            double       anArc  = 0.0;
            for (size_t k = 0; k + 1 < theLines[l].size(); ++k) {
                const gp_Pnt2d& aA  = theLines[l][k];
                const gp_Pnt2d& aB  = theLines[l][k + 1];
                const int       aNb = std::max (1, static_cast<int> (std::ceil (aA.Distance (aB) / theStep)));
                for (int i = 0; i < aNb; ++i) {
                    myPieces.push_back ({{gp_Pnt2d (aA.XY() + (aB.XY() - aA.XY()) * (double (i) / aNb)),
                                          gp_Pnt2d (aA.XY() + (aB.XY() - aA.XY()) * (double (i + 1) / aNb))},
                                         l, false, false, anArc});
                    anArc += aA.Distance (aB) / aNb;
                }
            }
            if (myPieces.size() > aFirst) {
                myPieces[aFirst].myIsFirst = true;
                myPieces.back().myIsLast   = true;
            }
        }
        for (size_t i = 0; i < myPieces.size(); ++i) {
            const Chord2d& aC = myPieces[i].myChord;
            for (long long x = Cell (std::min (aC.first.X(), aC.second.X())); x <= Cell (std::max (aC.first.X(), aC.second.X())); ++x) {
                for (long long y = Cell (std::min (aC.first.Y(), aC.second.Y())); y <= Cell (std::max (aC.first.Y(), aC.second.Y())); ++y) {
                    myGrid[{x, y}].push_back (i);
                }
            }
        }
    }

    const std::vector<Piece>& Pieces() const { return myPieces; }

    //! True when theAccept holds for a piece in the cells around thePoint
    //! (those within two steps of it).
    template <typename Accept>
    bool AnyNear (const gp_Pnt2d& thePoint, Accept theAccept) const
    {
        for (long long x = Cell (thePoint.X()) - 1; x <= Cell (thePoint.X()) + 1; ++x) {
            for (long long y = Cell (thePoint.Y()) - 1; y <= Cell (thePoint.Y()) + 1; ++y) {
                const auto anIt = myGrid.find ({x, y});
                if (anIt == myGrid.end()) {
                    continue;
                }
                for (size_t j : anIt->second) {
                    if (theAccept (myPieces[j])) {
                        return true;
                    }
                }
            }
        }
        return false;
    }

private:
    long long Cell (double theValue) const { return static_cast<long long> (std::floor (theValue / myCellSize)); }

    double                                                          myCellSize;
    std::vector<Piece>                                              myPieces;
    struct CellHash
    {
        size_t operator() (const std::pair<long long, long long>& theCell) const
        {
            return std::hash<long long>() (theCell.first * 1000003LL + theCell.second);
        }
    };
    std::unordered_map<std::pair<long long, long long>, std::vector<size_t>, CellHash> myGrid;
};

inline gp_Pnt2d Middle (const Chord2d& theChord)
{
    return gp_Pnt2d ((theChord.first.XY() + theChord.second.XY()) * 0.5);
}

//! The length of what the lines draw, every stretch counted once however
//! many lines run along it within theTolerance: the kernel repeats
//! silhouettes over the edges they run along, coincident edges, and edges
//! that run over themselves (a helix seen along its axis). A piece that
//! only crosses another line, or continues it beyond its end, is no
//! repeat. Each piece counts 1/n of its length, n the passes of lines
//! along it (its own included): keeping the first of the pieces that run
//! together instead made the result depend on the order and the cuts of
//! the lines where distinct lines lie closer than the tolerance, as the
//! pin bends of a fine-pitch package seen obliquely do (6.5 % apart for
//! two drawings of the same lines).
inline double DrawnOnceLength (const std::vector<std::vector<gp_Pnt2d>>& theLines, double theTolerance)
{
    const LinePieces                       aPieces (theLines, theTolerance);
    double                                 aLength = 0.0;
    std::vector<std::pair<size_t, double>> aPasses; // line and arc of each piece along it
    for (const LinePieces::Piece& aPiece : aPieces.Pieces()) {
        const gp_Pnt2d aMiddle = Middle (aPiece.myChord);
        const gp_XY    aE      = aPiece.myChord.second.XY() - aPiece.myChord.first.XY();
        const double   aLen    = aE.Modulus();
        if (aLen <= 0.0) {
            continue;
        }
        aPasses.clear();
        aPieces.AnyNear (aMiddle, [&] (const LinePieces::Piece& theOther) {
            const gp_XY  aD  = theOther.myChord.second.XY() - theOther.myChord.first.XY();
            const double aL2 = aD.SquareModulus();
            if (aL2 <= 0.0 || std::abs (aD.Crossed (aE)) > 0.2 * std::sqrt (aL2) * aLen) {
                return false;
            }
            const gp_XY  aToMiddle = aMiddle.XY() - theOther.myChord.first.XY();
            const double aT        = aToMiddle.Dot (aD) / aL2;
            if (aT >= 0.0 && aT <= 1.0 && std::abs (aD.Crossed (aToMiddle)) <= theTolerance * std::sqrt (aL2)) {
                aPasses.emplace_back (theOther.myLine, theOther.myArc);
            }
            return false;
        });
        // Neighbouring pieces of one line along the piece are one pass.
        std::sort (aPasses.begin(), aPasses.end());
        size_t aNbPasses = 0;
        for (size_t i = 0; i < aPasses.size(); ++i) {
            if (i == 0 || aPasses[i].first != aPasses[i - 1].first || aPasses[i].second - aPasses[i - 1].second > 2.0 * theTolerance) {
                ++aNbPasses;
            }
        }
        aLength += aLen / static_cast<double> (std::max<size_t> (1, aNbPasses));
    }
    return aLength;
}

//! The length of theFrom farther than theTolerance from every piece of
//! theTo (cut with the same tolerance).
inline double FarLength (const std::vector<std::vector<gp_Pnt2d>>& theFrom, const LinePieces& theTo, double theTolerance)
{
    const LinePieces aFrom (theFrom, theTolerance);
    double           aLength = 0.0;
    for (const LinePieces::Piece& aPiece : aFrom.Pieces()) {
        const gp_Pnt2d aMiddle = Middle (aPiece.myChord);
        if (!theTo.AnyNear (aMiddle, [&] (const LinePieces::Piece& theOther) {
                return DistanceToSegment (aMiddle, theOther.myChord) <= theTolerance;
            })) {
            aLength += aPiece.myChord.first.Distance (aPiece.myChord.second);
        }
    }
    return aLength;
}

//! The length of theFrom farther than theTolerance from every line of theTo.
inline double FarLength (const std::vector<std::vector<gp_Pnt2d>>& theFrom, const std::vector<std::vector<gp_Pnt2d>>& theTo,
                         double theTolerance)
{
    return FarLength (theFrom, LinePieces (theTo, theTolerance), theTolerance);
}

inline double ModelSize (const TopoDS_Shape& theShape)
{
    Bnd_Box aBox;
    BRepBndLib::Add (theShape, aBox);
    return std::sqrt (aBox.SquareExtent());
}

} // namespace ProjectorTest

#endif
